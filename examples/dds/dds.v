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
// edge from it. rst is synchronous and active high: at an edge with rst high the phase becomes 0,
// and the edge after it adds phase_inc again. So with rst high at edge 0 and low from edge 1 on,
// the sample after edge 9 is the word of phase 0, after edge 10 that of phase_inc, and so on.
// The samples after edges 1 to 8 still come from before the reset; do not use them.
//
// Every stage is registered, and the accumulator's carries are pipelined, so that the logic
// around the ROM stays close to the speed of the ROM itself.
module dds (
    input wire clk,
    input wire rst,
    input wire [31:0] phase_inc,
    output reg signed [15:0] sample
);
    // Phase accumulator in four 8-bit slices with pipelined carries. Slice n adds byte n of
    // phase_inc, delayed n edges, and the carry that slice n-1 produced on the edge before, so it
    // holds byte n of the phase as it stood n edges earlier. rst clears the whole pipeline.
    reg [7:0] inc1, inc2a, inc2, inc3a, inc3b, inc3;  // byte n of phase_inc, n edges late
    reg [7:0] acc0, acc1, acc2, acc3;  // byte n of the phase, n edges late
    reg c0, c1, c2;  // carry out of slices 0, 1 and 2
    reg [3:0] acc2_hi;  // acc2[7:4] one edge later, in step with acc3
    always @(posedge clk) begin
        if (rst) begin
            {inc1, inc2a, inc2, inc3a, inc3b, inc3} <= 48'd0;
            {c0, acc0, c1, acc1, c2, acc2, acc3} <= 35'd0;
        end else begin
            inc1 <= phase_inc[15:8];
            {inc2, inc2a} <= {inc2a, phase_inc[23:16]};
            {inc3, inc3b, inc3a} <= {inc3b, inc3a, phase_inc[31:24]};
            {c0, acc0} <= {1'b0, acc0} + {1'b0, phase_inc[7:0]};
            {c1, acc1} <= {1'b0, acc1} + {1'b0, inc1} + {8'd0, c0};
            {c2, acc2} <= {1'b0, acc2} + {1'b0, inc2} + {8'd0, c1};
            acc3 <= acc3 + inc3 + {7'd0, c2};
        end
        acc2_hi <= acc2[7:4];
    end
    wire [11:0] p = {acc3, acc2_hi};  // acc[31:20], 3 edges late

    // The ROM address: i in quarters 0 and 2, 1024 - i (as ten bits, -i) in quarters 1 and 3.
    // The negation has a stage of its own, the choice between i and -i the stage after it.
    reg [9:0] i_a, neg_i_a;
    reg [1:0] q_a;
    reg zero_a;
    always @(posedge clk) begin
        i_a <= p[9:0];
        neg_i_a <= -p[9:0];
        q_a <= p[11:10];
        zero_a <= p[9:0] == 10'd0;
    end

    reg [9:0] addr;
    reg peak_b, minus_b;  // peak: quarter 1 or 3 at i = 0; minus: quarters 2 and 3
    always @(posedge clk) begin
        addr <= q_a[0] ? neg_i_a : i_a;
        peak_b <= q_a[0] && zero_a;
        minus_b <= q_a[1];
    end

    // The ROM registers its output: word is w[addr] one edge later.
    wire [15:0] word;
    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(word)
    );
    reg peak_c, minus_c;
    always @(posedge clk) begin
        peak_c <= peak_b;
        minus_c <= minus_b;
    end

    // The ROM's output goes straight into a register, as in a plain registered ROM.
    reg [15:0] word_d;
    reg peak_d, minus_d;
    always @(posedge clk) begin
        word_d <= word;
        peak_d <= peak_c;
        minus_d <= minus_c;
    end

    // Negation as two's complement in two steps: invert here, add one in the last stage.
    reg [15:0] ones_e;
    reg minus_e;
    always @(posedge clk) begin
        ones_e <= (peak_d ? 16'd32767 : word_d) ^ {16{minus_d}};
        minus_e <= minus_d;
    end

    always @(posedge clk) sample <= $signed(ones_e + {15'd0, minus_e});
endmodule
