// Quadrature numerically controlled oscillator on sine_rom: sine and cosine of a 32-bit phase,
// corrected to first order between the table's points. Built from nco_mul.v beside it, the phase
// accumulator examples/common/dds_phase.v (nco.f lists them), and two instances of the generated
// sine_rom.
//
// The phase advances by phase_inc at every enabled edge (ce high): f_out = phase_inc * f_ce / 2^32,
// and a phase_inc of 2^31 or more is a negative frequency. phase_offset is added to it, sampled
// with phase_inc at the same edge, and the correction sees all of its 32 bits. The top 12 bits p
// of that phase pick a point of the table as in dds (quarter q = p[11:10], index i = p[9:0],
// w[1024 - i] in quarters 1 and 3, the peak 32767 at i = 0 there), for the sine at p and for the
// cosine at p + 1024. So one ROM reads w[i] and the other w[1024 - i], and between them they hold
// both. The 20 bits below p are the fraction d of a table step (2*pi/4096 radians) that the table
// leaves out; with S and C the words at p and p + 1024:
//
//   sine   = S + d * (2*pi/4096) * C      (sin(a + e) ~ sin a + e cos a)
//   cosine = C - d * (2*pi/4096) * S      (cos(a + e) ~ cos a - e sin a)
//
// each rounded once to the nearest whole number and held to -32767..32767. The correction is at
// most 50.3 LSB; the second-order term left out is under 0.04 LSB. In integers: m = floor(d15 *
// 25736 / 2^15) with d15 = phase[19:5] (25736 = 2*pi/4096 * 2^24, rounded), and
// sine = floor((S * 2^24 + C * m + 2^23) / 2^24), cosine likewise with -S * m.
//
// Latency: LATENCY enabled edges, 27, or 16 with DSP = 1, for every phase_inc: the phase reached
// at one enabled edge (counting phase_inc and phase_offset as sampled at that edge) is the sample
// after the LATENCY-th enabled edge from it. ce: at an edge with ce low (and rst low) no register
// moves, and valid and the outputs hold; the ROMs' output registers reload the words they hold.
// rst is synchronous and active high, acts at any edge whatever ce, and must be asserted once
// after power-up: at an edge with rst high the phase accumulator (every stage of dds_phase) and the
// output stage are cleared, and the phase of that edge is phase_offset. The stages in between are
// not cleared; what they hold never shows, because valid is low from that edge until its samples
// come out, LATENCY enabled edges after it, and sine and cosine are 0 while valid is low. Tie ce to
// 1 and phase_offset to 0 to use the design without them.
//
// DSP = 0 (the default) builds the products by shift and add, one short adder a stage, for any
// fabric; DSP = 1 builds them in three iCE40 SB_MAC16 blocks that nco_mac.v instantiates. Both
// give the same samples. Synthesize the DSP build without synth_ice40 -dsp: the blocks are
// instantiated, and Yosys 0.71's ice40_dsp pass ties their clocks to 0.
module nco #(
    parameter DSP = 0
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output reg valid,
    output reg signed [15:0] sine,
    output reg signed [15:0] cosine
);
    // Enabled edges from phase_inc to the outputs, stage by stage: the phase (dds_phase's 32 / 8),
    // S and C (the addresses, the ROMs, their words, the signs in two steps), the products and the
    // rounded sums (two SB_MAC16 stages of nco_mac's 4 and two short sums, or nco_mul's 15 + 1 and
    // one sum), and the output stage.
    localparam PHASE_EDGES = 32 / 8;
    localparam WORD_EDGES = 5;
    localparam SUM_EDGES = DSP != 0 ? 4 + 2 : 15 + 1 + 1;
    localparam LATENCY = PHASE_EDGES + WORD_EDGES + SUM_EDGES + 1;

    if (DSP != 0 && DSP != 1) begin : check
        nco_DSP_must_be_0_or_1 stop ();
    end

    // The phase, 4 edges late; its 5 lowest bits are below what the correction needs.
    wire [11:0] p;
    wire [14:0] d15;
    wire [4:0] unused_phase_low;
    dds_phase acc (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .phase({p, d15, unused_phase_low})
    );

    // m = floor(d15 * 25736 / 2^15), d as a fraction of a step times 2*pi/4096 * 2^24, beside the
    // ROMs: in fabric 3 edges after the phase (m_c), then 2 edges more to meet S and C; in a DSP
    // block 5 edges after it.
    wire [14:0] m_c;
    if (DSP != 0) begin : m_product
        // One SB_MAC16, registered throughout: d15 * 25736 4 edges after the phase, m one after.
        wire [31:0] product;
        reg [14:0] m_q;
        nco_mac #(
            .A_SIGNED(0)
        ) mac_m (
            .clk(clk),
            .ce(ce),
            .a(16'd25736),
            .b({1'b0, d15}),
            .o(product)
        );
        wire [14:0] unused_product_low = product[14:0];
        wire [1:0] unused_product_high = product[31:30];
        always @(posedge clk) if (ce) m_q <= product[29:15];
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
    // m, 5 edges after the phase, beside S and C.
    wire [14:0] m;
    if (DSP != 0) begin : m_ready
        assign m = m_c;
    end else begin : m_wait
        reg [14:0] m_a, m_b;
        always @(posedge clk) if (ce) {m_b, m_a} <= {m_a, m_c};
        assign m = m_b;
    end

    // The two ROM addresses, i and 1024 - i (as ten bits, -i), and the flags for the choice.
    reg [9:0] addr_i, addr_neg_i;
    reg [1:0] q_a, q_c, q_d;
    reg zero_a, zero_c, zero_d;
    always @(posedge clk) if (ce) begin
        addr_i <= p[9:0];
        addr_neg_i <= -p[9:0];
        q_a <= p[11:10];
        zero_a <= p[9:0] == 10'd0;
        {q_c, zero_c} <= {q_a, zero_a};
        {q_d, zero_d} <= {q_c, zero_c};
    end
    // w[i] and w[1024 - i], one edge after the addresses. The ROMs have no enable, so at an edge
    // with ce low each is given the address it was given at the last enabled edge, and its word
    // holds.
    reg [9:0] addr_i_last, addr_neg_i_last;
    always @(posedge clk) if (ce) {addr_i_last, addr_neg_i_last} <= {addr_i, addr_neg_i};
    wire [15:0] word_i, word_neg_i;
    sine_rom rom_i (
        .clk (clk),
        .addr(ce ? addr_i : addr_i_last),
        .dout(word_i)
    );
    sine_rom rom_neg_i (
        .clk (clk),
        .addr(ce ? addr_neg_i : addr_neg_i_last),
        .dout(word_neg_i)
    );

    // S at p and C at p + 1024: the magnitudes, then the signs. Quarter q + 1 of the cosine is odd
    // when q is even, so each takes the word that the other does not. The cosine's correction is
    // -S * m, so -S is what goes on.
    // Negation is two's complement in two steps: invert in stage e, add one in stage f.
    reg [15:0] word_i_d, word_neg_i_d, ones_neg_s, ones_c;
    reg one_neg_s, one_c;
    reg signed [15:0] neg_s_f, c_f;
    wire [15:0] mag_s = q_d[0] ? (zero_d ? 16'd32767 : word_neg_i_d) : word_i_d;
    wire [15:0] mag_c = q_d[0] ? word_i_d : (zero_d ? 16'd32767 : word_neg_i_d);
    wire minus_s = q_d[1], minus_c = q_d[1] ^ q_d[0];
    always @(posedge clk) if (ce) begin
        word_i_d <= word_i;
        word_neg_i_d <= word_neg_i;
        ones_neg_s <= mag_s ^ {16{!minus_s}};
        one_neg_s <= !minus_s;
        ones_c <= mag_c ^ {16{minus_c}};
        one_c <= minus_c;
        neg_s_f <= ones_neg_s + {15'd0, one_neg_s};
        c_f <= ones_c + {15'd0, one_c};
    end

    // The products and the rounded sums: sine_x and cosine_x, 17 bits, LATENCY - 1 edges after the
    // phase. Rounded once: floor((S * 2^24 + C * m + 2^23) / 2^24) for the sine, the cosine likewise
    // with C and -S. The rounded sum can reach 32768 (a word's rounding and the correction
    // added), so it keeps 17 bits.
    wire [16:0] sine_x, cosine_x;
    // The high 9 bits of x + r: x's high byte, sign-extended, plus the low byte's carry, minus r's
    // sign (r's high bits, all of them its sign).
    function [8:0] high_sum(input [7:0] high, input carry, input sign);
        high_sum = {high[7], high} + {{8{sign && !carry}}, carry ^ sign};
    endfunction
    if (DSP != 0) begin : mac
        // C * m + 2^23 and -S * m + 2^23 in two SB_MAC16, 4 edges; their top 8 bits are the
        // rounded corrections, added to S and C, which wait for them, in two stages.
        wire [31:0] sine_p, cosine_p;
        nco_mac #(
            .A_SIGNED(1),
            .ADD(32'h00800000)
        ) mac_sine (
            .clk(clk),
            .ce(ce),
            .a(c_f),
            .b({1'b0, m}),
            .o(sine_p)
        );
        nco_mac #(
            .A_SIGNED(1),
            .ADD(32'h00800000)
        ) mac_cosine (
            .clk(clk),
            .ce(ce),
            .a(neg_s_f),
            .b({1'b0, m}),
            .o(cosine_p)
        );
        wire [23:0] unused_low = sine_p[23:0] ^ cosine_p[23:0];
        // S from -S while the products run: inverted, then one added, each a stage of its own.
        reg [15:0] ones_s, s_w, s_c, s_d, c_a, c_b, c_c, c_d;
        always @(posedge clk) if (ce) begin
            ones_s <= ~neg_s_f;
            s_w <= ones_s + 16'd1;
            {s_d, s_c} <= {s_c, s_w};
            {c_d, c_c, c_b, c_a} <= {c_c, c_b, c_a, c_f};
        end
        // x + r, x 16 bits and r the 8-bit correction, both signed, in two short sums: the low
        // byte with its carry, then the high byte with that carry and r's sign.
        reg [8:0] sine_low, cosine_low;
        reg [7:0] sine_high, cosine_high;
        reg sine_sign, cosine_sign;
        reg [16:0] sine_sum, cosine_sum;
        always @(posedge clk) if (ce) begin
            sine_low <= {1'b0, s_d[7:0]} + {1'b0, sine_p[31:24]};
            sine_high <= s_d[15:8];
            sine_sign <= sine_p[31];
            cosine_low <= {1'b0, c_d[7:0]} + {1'b0, cosine_p[31:24]};
            cosine_high <= c_d[15:8];
            cosine_sign <= cosine_p[31];
            sine_sum <= {high_sum(sine_high, sine_low[8], sine_sign), sine_low[7:0]};
            cosine_sum <= {high_sum(cosine_high, cosine_low[8], cosine_sign), cosine_low[7:0]};
        end
        assign sine_x = sine_sum;
        assign cosine_x = cosine_sum;
    end else begin : fabric
        // floor(C * m / 2^15) with C, and floor(-S * m / 2^15) with -S, both 16 edges later, by
        // shift and add; then floor((S * 2^9 + 2^8 + floor(C * m / 2^15)) / 2^9), which is the
        // rounded sum above. S * 2^9 + 2^8 is formed an edge ahead, from -S, for the negation.
        wire signed [15:0] cm, neg_sm, c_out, neg_s_ahead, unused_c_ahead, unused_neg_s_out;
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
        reg signed [25:0] sine_base, sine_sum, cosine_sum;
        always @(posedge clk) if (ce) begin
            sine_base <= 26'sd256 - {neg_s_ahead[15], neg_s_ahead, 9'd0};
            sine_sum <= sine_base + {{10{cm[15]}}, cm};
            cosine_sum <= {c_out[15], c_out, 9'd256} + {{10{neg_sm[15]}}, neg_sm};
        end
        wire [8:0] unused_sine_low = sine_sum[8:0], unused_cosine_low = cosine_sum[8:0];
        assign sine_x = sine_sum[25:9];
        assign cosine_x = cosine_sum[25:9];
    end

    // x held to +-32767. x lies in -32768..32768, so the two cases to catch are x[16:15] = 01
    // (32768) and x = -32768; no comparison of the whole of x is needed.
    function signed [15:0] held(input [16:0] x);
        if (!x[16] && x[15]) held = 16'sd32767;
        else if (x[16] && x[15] && x[14:0] == 15'd0) held = -16'sd32767;
        else held = x[15:0];
    endfunction

    // valid: a line of LATENCY - 1 stages that a 1 runs through from the reset on; ready, its last
    // stage, rises one edge ahead of valid, so that what clears the outputs comes straight from a
    // register. The outputs are 0 until then.
    reg [LATENCY-2:0] since_reset;
    wire ready = since_reset[LATENCY-2];
    always @(posedge clk) begin
        if (rst) begin
            since_reset <= {LATENCY - 1{1'b0}};
            valid <= 1'b0;
            sine <= 16'sd0;
            cosine <= 16'sd0;
        end else if (ce) begin
            since_reset <= {since_reset[LATENCY-3:0], 1'b1};
            valid <= ready;
            sine <= held(sine_x) & {16{ready}};
            cosine <= held(cosine_x) & {16{ready}};
        end
    end
endmodule
