// Quadrature numerically controlled oscillator on sine_rom: sine and cosine of a 32-bit phase,
// corrected to first order between the table's points. Built from nco_mul.v and sine_fine.v
// beside it, the phase accumulator rtl/dds_phase/dds_phase.v (nco.f lists them), and two
// instances of the generated sine_rom.
//
// The phase advances by phase_inc at every enabled edge (ce high): f_out = phase_inc * f_ce / 2^32,
// and a phase_inc of 2^31 or more is a negative frequency. phase_offset is added to it, sampled
// with phase_inc at the same edge, and the correction sees all of its 32 bits. The top 12 bits p
// of that phase pick a point of the table as in dds (quarter q = p[11:10], index i = p[9:0],
// w[1024 - i] in quarters 1 and 3, the peak 32767 at i = 0 there), for the sine at p and for the
// cosine at p + 1024. So one ROM reads the sine's word and the other the cosine's: between them,
// w[i] and w[1024 - i]. The 20 bits below p are the fraction d of a table step (2*pi/4096 radians) that the table
// leaves out; with S and C the words at p and p + 1024:
//
//   sine   = S + d * (2*pi/4096) * C      (sin(a + e) ~ sin a + e cos a)
//   cosine = C - d * (2*pi/4096) * S      (cos(a + e) ~ cos a - e sin a)
//
// each rounded once to the nearest whole number and held to -32767..32767. The correction is at
// most 50.3 LSB; the second-order term left out is under 0.04 LSB. In integers: m = floor(d15 *
// 25736 / 2^15) with d15 = phase[19:5] (25736 = 2*pi/4096 * 2^24, rounded), and
// sine = floor((S * 2^24 + C * m + R_S) / 2^24), cosine likewise with -S * m and R_C.
//
// The words are the sine rounded to whole numbers, and with FINE = 1 (the default) that rounding
// is put back: sine_fine holds, for each word w[a], u[a] = min(15, floor(16 * (32767 * sin(2 * pi
// * a / 4096) - w[a]) + 8)), read beside the word at the same address, and R = 2^19 * (2 * f + 1)
// with f = u for a word of quarter 0 or 1 and 15 - u for one of quarter 2 or 3 (the peak, read at
// address 0, takes u[0] = 8). So the word stands for w + (2 * f - 15) / 32, within 1/32 LSB of the
// sine, and the one rounding left is the output's. With FINE = 0, R = 2^23, the rounding alone,
// and sine_fine is not read: two block RAMs fewer, and the table's rounding in every sample.
//
// Latency: LATENCY enabled edges, 27, 24 with DSP = 1, or 15 with DSP = 2, for every phase_inc: the
// phase reached at one enabled edge (counting phase_inc and phase_offset as sampled at that edge) is the sample
// after the LATENCY-th enabled edge from it. ce: at an edge with ce low (and rst low) no register
// moves, and valid and the outputs hold; the ROMs' output registers reload the words they hold.
// rst is synchronous and active high, acts at any edge whatever ce, and must be asserted once
// after power-up: at an edge with rst high the phase accumulator (every stage of dds_phase, or
// nco_phase_mac's accumulator) and the output stage are cleared, and the phase of that edge is phase_offset. The stages in between are
// not cleared; what they hold never shows, because valid is low from that edge until its samples
// come out, LATENCY enabled edges after it, and sine and cosine are 0 while valid is low. Tie ce to
// 1 and phase_offset to 0 to use the design without them.
//
// DSP = 0 (the default) builds the products by shift and add, one short adder a stage, for any
// fabric; DSP = 1, for the iCE40 UP5K, builds them and the phase in seven of its eight SB_MAC16
// blocks (nco_mac.v, nco_add.v and nco_phase_mac.v, which nco_dsp.f adds), each at a place of its
// own that a BEL attribute gives nextpnr, so that no seed leaves a signal crossing the part
// between two registers; DSP = 2
// takes them from nco_product.v, written as * for a family whose synthesis maps that to its
// multipliers (Gowin; ECP5 and Nexus too, with the factors in fabric), or from the blocks with
// their own registers: ECP5's MULT18X18D (ecp5/nco_product.v, which nco_ecp5.f lists in place of
// it) or Nexus's 9 x 9 blocks (nexus/nco_product.v, in nco_nexus.f). All give the same samples.
// Synthesize the DSP build without synth_ice40 -dsp: the blocks are instantiated, and Yosys
// 0.71's ice40_dsp pass ties their clocks to 0.
module nco #(
    parameter DSP  = 0,
    parameter FINE = 1
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output wire valid,
    output wire signed [15:0] sine,
    output wire signed [15:0] cosine
);
    // Enabled edges from phase_inc to the outputs, stage by stage: the phase (dds_phase's 32 / W, or
    // nco_phase_mac's 5), S and C as ones' complements (the addresses in 2 or 1, the ROMs, their
    // words, the signs), then the products and the rounded sums (3 beside m, nco_mac's 4, r's
    // register, nco_add's 2, x's register and the 2 of the tests for the held values; or a stage
    // for the negation's sum, nco_mul's 15 + 1 or nco_product's 4, and one sum), and the output
    // stage.
    localparam PHASE_W = 8;
    localparam PHASE_EDGES = DSP == 1 ? 5 : 32 / PHASE_W;
    localparam WORD_EDGES = (DSP == 1 ? 2 : 1) + 3;
    localparam SUM_EDGES = DSP == 1 ? 3 + 4 + 1 + 2 + 1 + 2 : DSP == 2 ? 1 + 4 + 1 : 1 + 15 + 1 + 1;
    localparam LATENCY = PHASE_EDGES + WORD_EDGES + SUM_EDGES + 1;

    if (DSP < 0 || DSP > 2) begin : check
        nco_DSP_must_be_0_1_or_2 stop ();
    end
    if (FINE < 0 || FINE > 1) begin : check_fine
        nco_FINE_must_be_0_or_1 stop ();
    end

    // The phase, PHASE_EDGES late: in 8-bit slices of the fabric, or for the DSP build, whose part
    // is slower, in two SB_MAC16 blocks at the UP5K's right edge. Its 5 lowest bits are below what
    // the correction needs.
    wire [11:0] p;
    wire [14:0] d15;
    wire [4:0] unused_phase_low;
    if (DSP == 1) begin : phase_mac
        nco_phase_mac #(
            .ACCUMULATOR_BEL("X25/Y23/mac16_0"),
            .ADDER_BEL("X25/Y15/mac16_0")
        ) phase_sum (
            .clk(clk),
            .rst(rst),
            .ce(ce),
            .phase_inc(phase_inc),
            .phase_offset(phase_offset),
            .phase({p, d15, unused_phase_low})
        );
    end else begin : phase_fabric
        dds_phase #(
            .W(PHASE_W)
        ) acc (
            .clk(clk),
            .rst(rst),
            .ce(ce),
            .phase_inc(phase_inc),
            .phase_offset(phase_offset),
            .phase({p, d15, unused_phase_low})
        );
    end

    // m = floor(d15 * 25736 / 2^15), d as a fraction of a step times 2*pi/4096 * 2^24, beside the
    // ROMs: in fabric 3 edges after the phase (m_c), then 2 edges more to meet S and C; in a DSP
    // block 8 edges after it, where S and C wait 3 edges for it.
    wire [14:0] m_c;
    if (DSP == 1) begin : m_product
        // d15 registered once more in fabric on its way to the block, then one SB_MAC16,
        // registered throughout: d15 * 25736 4 edges later, and m registered three times in
        // fabric on its way to the products, which stand at the other edge of the part.
        wire [31:0] product;
        reg [14:0] d15_r, m_a, m_b, m_q;
        always @(posedge clk) if (ce) {m_q, m_b, m_a, d15_r} <= {m_b, m_a, product[29:15], d15};
        nco_mac #(
            .A_SIGNED(0),
            .BEL("X0/Y15/mac16_0")
        ) mac_m (
            .clk(clk),
            .ce(ce),
            .a(16'd25736),
            .b({1'b0, d15_r}),
            .c(16'd0),
            .d(16'd0),
            .o(product)
        );
        wire [14:0] unused_product_low = product[14:0];
        wire [1:0] unused_product_high = product[31:30];
        assign m_c = m_q;
    end else begin : m_sums
        // The constant 25736 = 2^14 + 2^13 + 2^10 + 2^7 + 2^3 in three short sums: d15 * 3 and
        // d15 * 9, then (d15 * 3) * 2^6 + d15 * 9, then that * 2^4 + d15, which is
        // d15 * 25736 / 2^3.
        reg [16:0] d3;
        reg [18:0] d9;
        reg [14:0] d_a, d_b;
        reg [23:0] y;
        reg [27:0] z;
        wire [11:0] unused_z_low = z[11:0];
        wire unused_z_high = z[27];
        always @(posedge clk) if (ce) begin
            d3 <= {2'd0, d15} + {1'b0, d15, 1'b0};
            d9 <= {4'd0, d15} + {1'b0, d15, 3'd0};
            d_a <= d15;
            y <= {1'b0, d3, 6'd0} + {5'd0, d9};
            d_b <= d_a;
            z <= {y, 4'd0} + {13'd0, d_b};
        end
        assign m_c = z[26:12];
    end
    // m, 5 edges after the phase, beside S and C (8 with DSP = 1, where S and C wait 3 more).
    wire [14:0] m;
    if (DSP == 1) begin : m_ready
        assign m = m_c;
    end else begin : m_wait
        reg [14:0] m_a, m_b;
        always @(posedge clk) if (ce) {m_b, m_a} <= {m_a, m_c};
        assign m = m_b;
    end

    // The ROM addresses. S's magnitude is w[i] in quarters 0 and 2 and w[1024 - i] in 1 and 3;
    // quarter q + 1 of the cosine is odd when q is even, so C's is the other. So rom_s reads
    // (i ^ m) + m with m = q[0], and rom_c the same with m = !q[0] (1024 - i as ten bits, -i). In
    // one stage for the fabric build; in two for the DSP build, whose rounded sums take fewer
    // edges and whose part is slower: the +m in a 3-bit and a 7-bit add side by side, the upper
    // adding the carry of the lower (m and i[2:0] = 0), found the stage before, as are the parts
    // of the test for i = 0.
    reg [9:0] addr_s, addr_c;
    reg [1:0] q_a, q_c;
    reg zero_a, zero_c;
    if (DSP == 1) begin : address_in_two
        reg [9:0] x_s, x_c;
        reg [1:0] q_n;
        reg [2:0] zero_n;
        reg flip_s, flip_c, carry_s, carry_c, unused_s, unused_c;
        always @(posedge clk) if (ce) begin
            {x_s, flip_s} <= {p[9:0] ^ {10{p[10]}}, p[10]};
            {x_c, flip_c} <= {p[9:0] ^ {10{!p[10]}}, !p[10]};
            carry_s <= p[10] && p[2:0] == 3'd0;
            carry_c <= !p[10] && p[2:0] == 3'd0;
            q_n <= p[11:10];
            zero_n <= {p[9:7] == 3'd0, p[6:3] == 4'd0, p[2:0] == 3'd0};
            {addr_s[9:3], addr_s[2:0], unused_s} <=
                {x_s[9:3] + {6'd0, carry_s}, {x_s[2:0], flip_s} + 4'd1};
            {addr_c[9:3], addr_c[2:0], unused_c} <=
                {x_c[9:3] + {6'd0, carry_c}, {x_c[2:0], flip_c} + 4'd1};
            {q_a, zero_a} <= {q_n, &zero_n};
        end
    end else begin : address_in_one
        always @(posedge clk) if (ce) begin
            addr_s <= p[10] ? -p[9:0] : p[9:0];
            addr_c <= p[10] ? p[9:0] : -p[9:0];
            {q_a, zero_a} <= {p[11:10], p[9:0] == 10'd0};
        end
    end
    // The words, one edge after the addresses. The ROMs have no enable, so at an edge with ce low
    // each is given the address it was given at the last enabled edge, and its word holds.
    reg [9:0] addr_s_last, addr_c_last;
    always @(posedge clk) if (ce) {addr_s_last, addr_c_last} <= {addr_s, addr_c};
    wire [15:0] word_s, word_c;
    sine_rom rom_s (
        .clk (clk),
        .addr(ce ? addr_s : addr_s_last),
        .dout(word_s)
    );
    sine_rom rom_c (
        .clk (clk),
        .addr(ce ? addr_c : addr_c_last),
        .dout(word_c)
    );
    // With FINE = 1, u of each word beside it, from sine_fine: the word stands for
    // w + (2 * u - 15) / 32 of the sine's magnitude. With FINE = 0 nothing is read, and the sums
    // below take 2^23 for their rounding alone.
    wire [3:0] fine_s, fine_c;
    if (FINE == 1) begin : fine
        sine_fine fine_rom_s (
            .clk (clk),
            .addr(ce ? addr_s : addr_s_last),
            .dout(fine_s)
        );
        sine_fine fine_rom_c (
            .clk (clk),
            .addr(ce ? addr_c : addr_c_last),
            .dout(fine_c)
        );
    end else begin : coarse
        assign fine_s = 4'd0;
        assign fine_c = 4'd0;
    end

    // S at p and C at p + 1024: the magnitudes, then the signs. At i = 0 one of them is the peak
    // 32767, where its ROM reads w[0] = 0, so the peak is ORed in. The cosine's correction is
    // -S * m, so -S is what goes on. Each is held as its ones' complement and a carry, ones + one,
    // 5 edges after the phase with DSP = 1 and 4 with DSP = 0.
    // u goes on with the sign of its word, as f = u ^ sign: (2 * f - 15) / 32 of an LSB is what
    // the signed word leaves out, so the rounding's 2^23 in the sums becomes 2^19 * (2 * f + 1).
    reg [15:0] word_s_d, word_c_d, ones_neg_s, ones_c;
    reg [3:0] fine_s_d, fine_c_d, f_s, f_c;
    reg one_neg_s, one_c, peak_s, peak_c, minus_s, minus_c;
    always @(posedge clk) if (ce) begin
        {q_c, zero_c} <= {q_a, zero_a};
        word_s_d <= word_s;
        word_c_d <= word_c;
        {fine_s_d, fine_c_d} <= {fine_s, fine_c};
        f_s <= fine_s_d ^ {4{minus_s}};
        f_c <= fine_c_d ^ {4{minus_c}};
        peak_s <= zero_c && q_c[0];
        peak_c <= zero_c && !q_c[0];
        minus_s <= q_c[1];
        minus_c <= q_c[1] ^ q_c[0];
        ones_neg_s <= (word_s_d | {1'b0, {15{peak_s}}}) ^ {16{!minus_s}};
        one_neg_s <= !minus_s;
        ones_c <= (word_c_d | {1'b0, {15{peak_c}}}) ^ {16{minus_c}};
        one_c <= minus_c;
    end

    // The products and the rounded sums, LATENCY - 1 edges after the phase: sine_h and cosine_h,
    // floor((S * 2^24 + C * m + 2^23) / 2^24) for the sine, the cosine likewise with C and -S,
    // held to +-32767. The rounded sum x can reach 32768 (a word's rounding and the correction
    // added), so it has 17 bits; it lies in -32768..32768, so the two cases to hold are x[16:15] =
    // 01 (32768) and x = -32768.
    wire [15:0] sine_h, cosine_h;
    function signed [15:0] held(input [16:0] x);
        if (!x[16] && x[15]) held = 16'sd32767;
        else if (x[16] && x[15] && x[14:0] == 15'd0) held = -16'sd32767;
        else held = x[15:0];
    endfunction
    if (DSP == 1) begin : mac
        // Sum 0 is the sine, S + C * m, sum 1 the cosine, C + (-S) * m, each in two SB_MAC16
        // blocks with every register of theirs in use: the sine's at the UP5K's left edge, the
        // cosine's at its right (the BEL of each), and a register of the fabric on the way of each
        // signal between a block and another or the fabric. First the product, 4 edges in nco_mac:
        // with the factor as ones + one, ones * m + (one ? m : 0), that second term at the block's
        // adder with the rounding 2^23 (or 2^19 * (2 * f + 1)), so that no carry chain negates
        // anything, and with the base's one there too, as 2^24. The top byte of the block's sum is
        // the rounded correction r, plus that one. Registered in fabric, r is added to the base's
        // ones in nco_add, 2 edges; its sum x, registered in fabric, is tested for the two values
        // to hold, by tests of at most 4 bits put together an edge later.
        genvar ch;
        for (ch = 0; ch < 2; ch = ch + 1) begin : sum
            // The factor, C or -S as ones + one, its one held as its complement (so that it
            // clears the block's D straight from a register), the rounding with the base's one,
            // and the base's ones: 3 edges on, to meet m.
            wire [15:0] factor_now = ch == 0 ? ones_c : ones_neg_s;
            wire zero_now = ch == 0 ? !one_c : !one_neg_s;
            wire [15:0] rounding_now = {7'd0, ch == 0 ? !one_neg_s : one_c,
                                        FINE == 1 ? {ch == 0 ? f_s : f_c, 4'b1000} : 8'h80};
            wire [15:0] base_now = ch == 0 ? ~ones_neg_s : ones_c;
            localparam WAIT = 49;
            reg [3*WAIT-1:0] wait_line;
            always @(posedge clk)
                if (ce) wait_line <= {wait_line[2*WAIT-1:0], factor_now, zero_now, rounding_now, base_now};
            wire [15:0] factor, rounding, base;
            wire factor_zero;
            assign {factor, factor_zero, rounding, base} = wait_line[3*WAIT-1-:WAIT];
            wire [31:0] product;
            nco_mac #(
                .A_SIGNED(1),
                .BEL(ch == 0 ? "X0/Y10/mac16_0" : "X25/Y10/mac16_0")
            ) mac (
                .clk(clk),
                .ce(ce),
                .a(factor),
                .b({1'b0, m}),
                .c(rounding),
                .d(factor_zero ? 16'd0 : {1'b0, m}),
                .o(product)
            );
            wire [23:0] unused_low = product[23:0];
            // The base, 5 edges on: 4 beside the block, 1 beside r's register.
            reg [16*4-1:0] base_line;
            reg [15:0] base_r;
            reg [7:0] r;
            always @(posedge clk) if (ce) begin
                base_line <= {base_line[16*3-1:0], base};
                base_r <= base_line[16*4-1-:16];
                r <= product[31:24];
            end
            wire [31:0] x_sum;
            nco_add #(
                .BEL(ch == 0 ? "X0/Y5/mac16_0" : "X25/Y5/mac16_0")
            ) add (
                .clk(clk),
                .ce (ce),
                .a  ({{16{base_r[15]}}, base_r}),
                .b  ({{24{r[7]}}, r}),
                .o  (x_sum)
            );
            wire [14:0] unused_sum_high = x_sum[31:17];
            // x, and whether it is 32768 or -32768. x lies in -32768..32768, so 32768 is the one x
            // with x[16:15] = 01, and -32768 the one negative x with x[14:0] = 0.
            reg [16:0] x;
            reg [15:0] x_r, x_rr;
            reg [3:0] low_zero;
            reg top_max, at_max, at_min;
            always @(posedge clk) if (ce) begin
                x <= x_sum[16:0];
                x_r <= x[15:0];
                top_max <= !x[16] && x[15];
                low_zero <= {x[16] && x[14:12] == 3'd0, x[11:8] == 4'd0, x[7:4] == 4'd0, x[3:0] == 4'd0};
                x_rr <= x_r;
                at_max <= top_max;
                at_min <= &low_zero;
            end
            wire [15:0] h = at_max ? 16'h7fff : at_min ? 16'h8001 : x_rr;
        end
        assign sine_h = sum[0].h;
        assign cosine_h = sum[1].h;
    end else begin : fabric
        // C and -S as sums, ones + one, 5 edges after the phase, beside m.
        reg signed [15:0] neg_s_f, c_f;
        reg [3:0] f_s_f, f_c_f;
        always @(posedge clk) if (ce) begin
            neg_s_f <= ones_neg_s + {15'd0, one_neg_s};
            c_f <= ones_c + {15'd0, one_c};
            {f_s_f, f_c_f} <= {f_s, f_c};
        end
        // floor(C * m / 2^15) with C, and floor(-S * m / 2^15) with -S: by shift and add, 16 edges
        // later (DSP = 0), or in nco_product, 4 edges later, for the part's multipliers (DSP = 2); then
        // floor((S * 2^9 + 2^8 + floor(C * m / 2^15)) / 2^9), which is the rounded sum above.
        // S * 2^9 + 2^8 is formed an edge ahead, from -S, for the negation.
        wire signed [15:0] cm, neg_sm, c_out, neg_s_ahead;
        if (DSP == 2) begin : inferred
            // In nco_product, 4 edges, registered where the families' DSP blocks have registers.
            // C goes alongside, and -S one edge ahead.
            wire [31:0] cm_p, neg_sm_p;
            reg signed [15:0] c_a, c_b, c_c, c_d, neg_s_a, neg_s_b, neg_s_c;
            always @(posedge clk)
                if (ce) {c_a, c_b, c_c, c_d, neg_s_a, neg_s_b, neg_s_c} <= {c_f, c_a, c_b, c_c, neg_s_f, neg_s_a, neg_s_b};
            nco_product product_sine (
                .clk(clk),
                .ce (ce),
                .a  (c_f),
                .b  (m),
                .p  (cm_p)
            );
            nco_product product_cosine (
                .clk(clk),
                .ce (ce),
                .a  (neg_s_f),
                .b  (m),
                .p  (neg_sm_p)
            );
            wire [14:0] unused_p_low = cm_p[14:0] ^ neg_sm_p[14:0];
            wire unused_p_high = cm_p[31] ^ neg_sm_p[31];
            assign cm = cm_p[30:15];
            assign neg_sm = neg_sm_p[30:15];
            assign c_out = c_d;
            assign neg_s_ahead = neg_s_c;
        end else begin : shift_add
            wire signed [15:0] unused_c_ahead, unused_neg_s_out;
            nco_mul #(
                .WA(16),
                .WB(15)
            ) mul_sine (
                .clk(clk),
                .ce(ce),
                .a(c_f),
                .b(m),
                .p(cm),
                .a_out(c_out),
                .a_ahead(unused_c_ahead)
            );
            nco_mul #(
                .WA(16),
                .WB(15)
            ) mul_cosine (
                .clk(clk),
                .ce(ce),
                .a(neg_s_f),
                .b(m),
                .p(neg_sm),
                .a_out(unused_neg_s_out),
                .a_ahead(neg_s_ahead)
            );
        end
        // The low 9 bits of the sums' bases: the rounding 2^8, with FINE = 1 plus the word's
        // (2 * f - 15) * 2^4, which is f * 2^5 + 2^4; f waits beside -S and C.
        localparam AHEAD = DSP == 2 ? 3 : 15;
        reg [4*AHEAD-1:0] f_s_line;
        reg [4*(AHEAD+1)-1:0] f_c_line;
        always @(posedge clk) if (ce) {f_s_line, f_c_line} <= {f_s_line[4*AHEAD-5:0], f_s_f, f_c_line[4*AHEAD-1:0], f_c_f};
        wire [8:0] low_s = FINE == 1 ? {f_s_line[4*AHEAD-1-:4], 5'b10000} : 9'd256;
        wire [8:0] low_c = FINE == 1 ? {f_c_line[4*(AHEAD+1)-1-:4], 5'b10000} : 9'd256;
        reg signed [25:0] sine_base, sine_sum, cosine_sum;
        always @(posedge clk) if (ce) begin
            sine_base <= {-{neg_s_ahead[15], neg_s_ahead}, low_s};
            sine_sum <= sine_base + {{10{cm[15]}}, cm};
            cosine_sum <= {c_out[15], c_out, low_c} + {{10{neg_sm[15]}}, neg_sm};
        end
        wire [8:0] unused_sine_low = sine_sum[8:0], unused_cosine_low = cosine_sum[8:0];
        assign sine_h = held(sine_sum[25:9]);
        assign cosine_h = held(cosine_sum[25:9]);
    end

    // valid, and the output registers, 0 until valid rises (rtl/valid_tail/valid_tail.v).
    valid_tail #(
        .LATENCY(LATENCY),
        .W(32)
    ) tail (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .d({sine_h, cosine_h}),
        .valid(valid),
        .q({sine, cosine})
    );
endmodule
