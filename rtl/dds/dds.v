// Full-wave direct digital synthesis on sine_rom, the quarter-sine table.
//
// A 32-bit phase accumulator adds phase_inc at every enabled edge of clk, so the output frequency
// is phase_inc * f_ce / 2^32, f_ce the rate of edges with ce high (a phase_inc of 2^31 or more is
// a negative frequency). phase_offset is added to the accumulated phase; it is sampled with
// phase_inc at the same edge and takes the same latency, so a step of it steps the phase (PSK),
// and two instances at offsets 0 and 2^30 give sine and cosine. The top 12 bits of that phase,
// p, pick one of 4096 points of a period: quarter q = p[11:10], index i = p[9:0]. The ROM holds
// w[0..1023], phases 0 up to just below pi/2; the peak w[1024] is not stored. The other quarters
// follow by symmetry:
//
//   q = 0:  w[i]
//   q = 1:  w[1024 - i], and the peak 32767 at i = 0
//   q = 2: -w[i]
//   q = 3: -w[1024 - i], and -32767 at i = 0
//
// Mirroring with ~i (1023 - i) would shift quarters 1 and 3 by one point.
// sample spans -32767..32767.
//
// DITHER = 1 adds a pseudo-random number below the 12 bits of p before they are taken (12 bits
// of a 16-bit LFSR, against bits 19..8 of the phase), so p is the point below the phase or the
// one above it, in proportion to how near each is: the truncation spurs spread into noise.
// DITHER = 0 (the default) takes p as it is. SEED (1 to 65535, default 0xACE1) is the LFSR's state
// after a reset: give two dithered instances that run side by side, an I/Q pair, seeds of their
// own, so that they do not dither alike.
//
// Latency: LATENCY enabled edges, for every phase_inc: 32 / PHASE_W + 8, 2 more with DITHER = 1,
// so 16, or 18 dithered, at the default PHASE_W of 4. The phase
// reached at one enabled edge (counting phase_inc and phase_offset as sampled at that edge) is the
// sample after the LATENCY-th enabled edge from it. ce: at an edge with ce low (and rst low) no
// register of the design moves, and valid and sample hold; the ROM's output register reloads the
// word it holds. rst is synchronous and active high, acts at any edge whatever ce, and must be
// asserted once after power-up: at an edge with rst high the accumulator becomes 0 and every
// stage is cleared (the ROM's output register excepted); the edge counts as an enabled edge, with
// phase_offset sampled, so its phase is phase_offset. valid is low from that edge until its sample
// comes out, LATENCY enabled edges after it, and high from then until the next reset; sample is 0
// while valid is low. With ce high, rst high at edge 0 and low from edge 1 on, the sample after
// edge LATENCY is the word of phase_offset, with valid high, after the next edge that of
// phase_offset + phase_inc, and so on. To use the design without the enable and the offset, tie
// ce to 1 and phase_offset to 0.
//
// Every stage is registered, and the accumulator's carries are pipelined in slices of PHASE_W
// bits (rtl/dds_phase/dds_phase.v; dds.f lists the files): 4 by default, so that the logic
// around the ROM stays close to the speed of the ROM itself. PHASE_W is 1, 2, 4, 8, 16 or 32; a
// design with a slow clock, as the boards' 12 MHz, takes 32 and saves the slices' delay lines.
module dds #(
    parameter DITHER = 0,
    parameter SEED = 16'hACE1,
    parameter PHASE_W = 4
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output wire valid,
    output wire signed [15:0] sample
);
    // Enabled edges from phase_inc to sample, stage by stage: the phase (dds_phase's 32 / PHASE_W),
    // the dither's sum, the ROM address, the ROM, and its word through the sign to the output.
    localparam PHASE_EDGES = 32 / PHASE_W;
    localparam DITHER_EDGES = DITHER != 0 ? 2 : 0;
    localparam ADDRESS_EDGES = 3;
    localparam ROM_EDGES = 1;
    localparam OUTPUT_EDGES = 4;
    localparam LATENCY = PHASE_EDGES + DITHER_EDGES + ADDRESS_EDGES + ROM_EDGES + OUTPUT_EDGES;

    if (DITHER != 0 && DITHER != 1) begin : check
        dds_DITHER_must_be_0_or_1 stop ();
    end
    // The LFSR never leaves 0, so a seed of 0 would not dither at all.
    if (SEED < 1 || SEED > 65535) begin : check_seed
        dds_SEED_must_be_1_to_65535 stop ();
    end
    localparam [15:0] SEED_STATE = SEED[15:0];

    // The phase, PHASE_EDGES late.
    wire [31:0] phase;
    dds_phase #(
        .W(PHASE_W)
    ) acc (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .phase(phase)
    );

    // p: the top 12 bits of the phase, or of the phase and the dither, which takes 2 edges more.
    wire [11:0] p;
    if (DITHER != 0) begin : dithered
        reg [15:0] lfsr;  // x^16 + x^14 + x^13 + x^11 + 1, never 0
        reg carry;
        reg [11:0] p_a, p_b;
        reg [11:0] unused_low;
        always @(posedge clk) begin
            if (rst) begin
                lfsr <= SEED_STATE;
                {carry, p_a, p_b} <= 25'd0;
            end else if (ce) begin
                lfsr <= {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
                {carry, unused_low} <= {1'b0, phase[19:8]} + {1'b0, lfsr[11:0]};
                p_a <= phase[31:20];
                p_b <= p_a + {11'd0, carry};
            end
        end
        assign p = p_b;
        wire [7:0] unused_phase_low = phase[7:0];
    end else begin : plain
        assign p = phase[31:20];
        wire [19:0] unused_phase_low = phase[19:0];
    end

    // The ROM address: i in quarters 0 and 2, 1024 - i (as ten bits, -i) in quarters 1 and 3,
    // both as (i ^ m) + m with m = q[0], the negation's +1 in two adds side by side, of 3 and 7
    // bits: the upper adds the carry of the lower, (q[0] and i[2:0] = 0), found the stage before.
    // Each flag that a stage takes is a test of 4 bits at most, one LUT of an iCE40: the peak
    // (quarter 1 or 3 at i = 0) is three such tests, put together a stage later.
    reg [9:0] x_a;
    reg [1:0] q_a;
    reg carry_a, peak_lo_a, peak_mid_a, peak_hi_a;
    reg [9:0] addr_b;
    reg peak_b, minus_b;  // peak: quarter 1 or 3 at i = 0; minus: quarters 2 and 3
    always @(posedge clk) begin
        if (rst) begin
            {x_a, q_a, carry_a, peak_lo_a, peak_mid_a, peak_hi_a, addr_b, peak_b, minus_b} <= 28'd0;
        end else if (ce) begin
            x_a <= p[9:0] ^ {10{p[10]}};
            q_a <= p[11:10];
            carry_a <= p[10] && p[2:0] == 3'd0;
            peak_lo_a <= p[3:0] == 4'd0;
            peak_mid_a <= p[7:4] == 4'd0;
            peak_hi_a <= p[10] && p[9:8] == 2'd0;
            addr_b <= {x_a[9:3] + {6'd0, carry_a}, x_a[2:0] + {2'd0, q_a[0]}};
            peak_b <= peak_lo_a && peak_mid_a && peak_hi_a;
            minus_b <= q_a[1];
        end
    end

    // The ROM takes its address from a register of its own, addr, which the placer can put beside
    // it, apart from the adds. At the peak the add gives 0 (1024 as ten bits), and addr is 1023,
    // whose word is the peak 32767 too. The ROM registers its output: word is w[addr] one edge
    // later. It has no enable, so at an edge with ce low it is given the address it was given at
    // the last enabled edge, and its word holds. At a reset edge it is given addr whatever ce;
    // what it holds then is not shown. (Taking rst into the choice keeps the choice and
    // addr_last's own hold apart, so that synthesis does not make them one LUT in a loop.)
    reg [9:0] addr, addr_last;
    always @(posedge clk) begin
        if (rst) addr <= 10'd0;
        else if (ce) addr <= addr_b | {10{peak_b}};
        if (ce) addr_last <= addr;
    end
    wire [15:0] word;
    sine_rom rom (
        .clk (clk),
        .addr(ce || rst ? addr : addr_last),
        .dout(word)
    );

    // The ROM's output goes straight into a register, as in a plain registered ROM. Negation is
    // two's complement in two steps: invert in stage f, add one in the last stage, in two 8-bit
    // adds side by side: the upper byte adds the carry of the lower, (minus and a low byte of 0),
    // found in stage g from two tests of a nibble made in stage f.
    reg minus_c, minus_d, minus_e, minus_f, minus_g, carry_g;
    reg [1:0] zero_f;  // nibbles 0 and 1 of the word are 0
    reg [15:0] word_e, ones_f, ones_g;
    always @(posedge clk) begin
        if (rst) begin
            {minus_c, minus_d, minus_e, minus_f, minus_g, carry_g, zero_f, word_e, ones_f, ones_g} <= 56'd0;
        end else if (ce) begin
            {minus_c, minus_d, minus_e} <= {minus_b, minus_c, minus_d};
            word_e <= word;
            minus_f <= minus_e;
            ones_f <= word_e ^ {16{minus_e}};
            zero_f <= {word_e[7:4] == 4'd0, word_e[3:0] == 4'd0};
            ones_g <= ones_f;
            minus_g <= minus_f;
            carry_g <= minus_f && &zero_f;
        end
    end

    // valid, and the output register, 0 until valid rises (rtl/valid_tail/valid_tail.v).
    valid_tail #(
        .LATENCY(LATENCY),
        .W(16)
    ) tail (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .d({ones_g[15:8] + {7'd0, carry_g}, ones_g[7:0] + {7'd0, minus_g}}),
        .valid(valid),
        .q(sample)
    );
endmodule
