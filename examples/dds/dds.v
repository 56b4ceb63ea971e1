// Full-wave direct digital synthesis on sine_rom, the quarter-sine table.
//
// A 32-bit phase accumulator adds phase_inc on every rising edge of clk, so the output frequency
// is phase_inc * f_clk / 2^32 (a phase_inc of 2^31 or more is a negative frequency). The top 12
// bits of the phase, p = acc[31:20], pick one of 4096 points of a period: quarter q = p[11:10],
// index i = p[9:0]. The ROM holds w[0..1023], phases 0 up to just below pi/2; the peak w[1024]
// is not stored. The other quarters follow by symmetry:
//
//   q = 0:  w[i]
//   q = 1:  w[1024 - i], and the peak 32767 at i = 0
//   q = 2: -w[i]
//   q = 3: -w[1024 - i], and -32767 at i = 0
//
// Mirroring with ~i (1023 - i) would shift quarters 1 and 3 by one point.
// sample spans -32767..32767.
//
// Latency: 9 rising edges, for every phase_inc. The phase that the accumulator reaches at one
// rising edge of clk (counting phase_inc as sampled at that edge) is the sample after the ninth
// edge from it. rst is synchronous and active high, and must be asserted once after power-up: at
// an edge with rst high the phase becomes 0 and every stage is cleared (the ROM's own output
// register excepted), and the edge after it adds phase_inc again. valid is low from that edge
// until the sample of phase 0 comes out, 9 edges after it, and high from then until the next
// reset; sample is 0 while valid is low. So with rst high at edge 0 and low from edge 1 on, the
// sample after edge 9 is the word of phase 0, with valid high, after edge 10 that of phase_inc,
// and so on.
//
// Every stage is registered, and the accumulator's carries are pipelined (dds_phase.v in
// examples/common; dds.f lists the files), so that the logic around the ROM stays close to the
// speed of the ROM itself.
module dds (
    input wire clk,
    input wire rst,
    input wire [31:0] phase_inc,
    output reg valid,
    output reg signed [15:0] sample
);
    // The phase, 3 edges late. Its low 20 bits are not needed here.
    wire [11:0] p;
    wire [19:0] unused_phase_low;
    dds_phase acc (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .phase({p, unused_phase_low})
    );

    // The ROM address: i in quarters 0 and 2, 1024 - i (as ten bits, -i) in quarters 1 and 3.
    // The negation has a stage of its own, the choice between i and -i the stage after it.
    reg [9:0] i_a, neg_i_a;
    reg [1:0] q_a;
    reg zero_a;
    reg [9:0] addr;
    reg peak_b, minus_b;  // peak: quarter 1 or 3 at i = 0; minus: quarters 2 and 3
    always @(posedge clk) begin
        if (rst) begin
            {i_a, neg_i_a, q_a, zero_a, addr, peak_b, minus_b} <= 35'd0;
        end else begin
            i_a <= p[9:0];
            neg_i_a <= -p[9:0];
            q_a <= p[11:10];
            zero_a <= p[9:0] == 10'd0;
            addr <= q_a[0] ? neg_i_a : i_a;
            peak_b <= q_a[0] && zero_a;
            minus_b <= q_a[1];
        end
    end

    // The ROM registers its output: word is w[addr] one edge later.
    wire [15:0] word;
    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(word)
    );

    // The ROM's output goes straight into a register, as in a plain registered ROM. Negation is
    // two's complement in two steps: invert in stage e, add one in the last stage.
    reg peak_c, minus_c, peak_d, minus_d, minus_e;
    reg [15:0] word_d, ones_e;
    always @(posedge clk) begin
        if (rst) begin
            {peak_c, minus_c, peak_d, minus_d, minus_e, word_d, ones_e} <= 37'd0;
        end else begin
            {peak_c, minus_c} <= {peak_b, minus_b};
            {peak_d, minus_d} <= {peak_c, minus_c};
            word_d <= word;
            ones_e <= (peak_d ? 16'd32767 : word_d) ^ {16{minus_d}};
            minus_e <= minus_d;
        end
    end

    // valid: the edges since the reset, up to the latency; ready one edge ahead of it, so that
    // what clears the output comes straight from a register. The last stage is 0 until then.
    reg [2:0] edges;
    reg ready;
    always @(posedge clk) begin
        if (rst) begin
            edges <= 3'd0;
            {ready, valid} <= 2'b00;
            sample <= 16'sd0;
        end else begin
            if (edges != 3'd7) edges <= edges + 3'd1;
            ready <= ready || edges == 3'd7;
            valid <= ready;
            sample <= $signed(ones_e + {15'd0, minus_e}) & {16{ready}};
        end
    end
endmodule
