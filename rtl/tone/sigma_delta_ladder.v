// A second-order sigma-delta DAC for a resistor ladder of 4 bits (out[3] its MSB): a code of 0 to
// 15 on out at every edge, whose mean is (7.5 + 5.5 sample / 32768) / 15 of the rails, with its
// quantization noise shaped by (1 - z^-1)^2 as sigma_delta.v's one bit is, pushed up towards f_clk
// where an RC low-pass takes it off. The loop takes sample between codes 2 and 13: the noise
// shaping adds up to 2 codes either side of the quantizer's input, so the 11/15 of the rails that
// remain are the loudest tone's swing (-2.69 dB of a sine that swings the rails). The same one-pole
// low-pass as sigma_delta.v's comes first, so that no input overloads the loop; should one drive
// an integrator past its bound all the same, both restart from mid-scale rather than wrap. 14 bits of an
// LFSR, 1/8 of a code either way, are added at the quantizer, shaped with its error, against the
// idle tones of a constant. sample 0 is a steady mid-scale, codes 7 and 8 in turn.
module sigma_delta_ladder (
    input wire clk,
    input wire rst,
    input wire signed [15:0] sample,
    output reg [3:0] out
);
    // The low-pass, as in sigma_delta.v: p holds x = sample + 2^15 with 4 bits below its LSB.
    wire [15:0] x = {~sample[15], sample[14:0]};
    reg [19:0] p;
    wire [16:0] toward = {1'b0, x} - {1'b0, p[19:4]};
    wire [19:0] p_next = p + {{3{toward[16]}}, toward};
    wire signed [15:0] s = {~p[19], p[18:4]};
    wire [3:0] unused_p = p[3:0];

    // The loop in units of 2^-16 of a code: its input u = 7.5 codes + 11 s, from 2 to 13 codes;
    // y = 2^16 times the code on out; two integrators, a = a + u - y and j = j + a - 2 y, and the
    // code nearest j + d, d the dither, held to 0 ... 15. a stays near 2 u and j near u, within
    // 2^22 and 2^21: a sum past either bound restarts both from mid-scale, where a reset sets them.
    reg signed [23:0] a;
    reg signed [22:0] j;
    reg [19:0] u;
    reg [15:0] lfsr;  // x^16 + x^14 + x^13 + x^11 + 1, never 0
    wire [15:0] lfsr_next = {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
    wire [1:0] unused_lfsr = lfsr[15:14];
    wire signed [22:0] dither = {{9{1'b0}}, lfsr[13:0]} - 23'sd8192;
    // The code nearest j + d: (j + d + 2^15) / 2^16 rounded down, held to 0 ... 15.
    wire signed [22:0] level = j + dither + 23'sd32768;
    wire [3:0] code = level[22] ? 4'd0 : level[21:20] != 2'b00 ? 4'd15 : level[19:16];
    wire [15:0] unused_level = level[15:0];
    wire signed [23:0] y = {4'b0000, code, 16'd0};
    wire signed [19:0] eleven = {s[15], s, 3'b000} + {{3{s[15]}}, s, 1'b0} + {{4{s[15]}}, s};
    wire signed [24:0] a_sum = {a[23], a} + {5'd0, u} - {y[23], y};
    wire signed [24:0] j_sum = {{2{j[22]}}, j} + {a[23], a} - {y, 1'b0};
    // Past 2^23 (a) or 2^22 (j), either way: the bits above the bound are not all the sign.
    wire over = a_sum[24:23] != {2{a_sum[24]}} || j_sum[24:22] != {3{j_sum[24]}};
    always @(posedge clk) begin
        if (rst) begin
            out <= 4'd8;
            p <= 20'h8000f;  // mid-scale, settled
            u <= 20'd491520;
            lfsr <= 16'hACE1;
        end else begin
            out <= code;
            p <= p_next;
            u <= 20'd491520 + eleven;
            lfsr <= lfsr_next;
        end
        if (rst || over) begin
            a <= 24'sd983040;  // 2 u at mid-scale
            j <= 23'sd491520;  // u
        end else begin
            a <= a_sum[23:0];
            j <= j_sum[22:0];
        end
    end
endmodule
