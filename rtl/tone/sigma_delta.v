// A second-order sigma-delta DAC: a one-bit stream on out whose mean is
// (1 + 11/16 sample / 32768) / 2, with its quantization noise shaped by (1 - z^-1)^2, pushed up
// towards f_clk, where an RC low-pass takes it off. The loop takes sample at 11/16, the headroom
// it needs to stay stable over the whole 16-bit range: the loudest tone swings 11/16 of the
// rails. Before the loop, a one-pole low-pass at f_clk / (2 pi 16) (119 kHz at
// 12 MHz, 0.12 dB down at 20 kHz) takes off what the loop cannot follow, so that no input, however
// fast, overloads it; should one ever drive an integrator past its bound all the same, both
// integrators restart from 0 rather than wrap. The quantizer's input carries 13 bits of an LFSR's
// noise, shaped as its error is, which breaks up most of the idle tones a constant sample would
// give (not those near 64 and near the rails: boards.md).
// sample 0 (as while a design's valid is low) is a steady half, mid-scale, with no click; so is
// the stream while rst is held (out toggles), so that a reset moves nothing a filter passes.
module sigma_delta (
    input wire clk,
    input wire rst,
    input wire signed [15:0] sample,
    output reg out
);
    // All in offset binary: x = sample + 2^15, from 0 to 2^16 - 1. The low-pass p holds x with 4
    // bits below its LSB, p += (16 x + 15 - p) / 16 rounded down, which is x less p's top 16
    // bits: for a constant x it settles in 16 x + 1 ... 16 x + 15, so that its top 16 bits are x
    // itself.
    wire [15:0] x = {~sample[15], sample[14:0]};
    reg [19:0] p;
    wire [16:0] toward = {1'b0, x} - {1'b0, p[19:4]};
    wire [19:0] p_next = p + {{3{toward[16]}}, toward};
    // The loop's input, offset binary: 11/16 of p's top bits, and 2^15 (1 - 11/16) = 10240, so
    // that mid-scale stays mid-scale: (11 xf + 163840) / 16 rounded down, which is 2^15 more
    // than (8 + 2 + 1) s / 16 rounded down, s = xf - 2^15 signed (2^15 only flips the top bit).
    wire signed [15:0] s = {~p[19], p[18:4]};
    wire signed [19:0] eleven = {s[15], s, 3'b000} + {{3{s[15]}}, s, 1'b0} + {{4{s[15]}}, s};
    wire [3:0] unused_eleven = eleven[3:0];

    // The loop in LSBs of the loop's input, the output's levels y = +-2^15: two integrators,
    // each fed back from the output, a = a + u - y and b = b + a - 2 y (a's value before the
    // edge), and the quantizer y = +2^15 where b + d >= 0, d the dither. b is kept with its dither
    // in it, j = b + d, so that the quantizer is j's sign bit: j = j + a - 2 y + (d' - d), with
    // d' - d taken a step ahead. u - y and (d' - d) - 2 y need no add: y = +-2^15 only sets their
    // top bits. a stays within +-2^18 and j within +-2^20: a sum past either bound restarts both
    // from 0 (no input the tests play reaches it), so 20 bits hold every sum of a, 22 every sum
    // of j, and nothing wraps.
    reg signed [19:0] a;
    reg signed [20:0] j;
    reg [15:0] u;  // offset binary
    reg [15:0] step;  // d' - d, from -8191 to 8191
    reg [15:0] lfsr;  // x^16 + x^14 + x^13 + x^11 + 1, never 0
    wire [15:0] lfsr_next = {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
    wire [2:0] unused_lfsr = lfsr[15:13];
    wire up = !j[20];  // y = +2^15
    // u - y: u (offset binary, 0 to 2^16) less 2^16 where y is up; the same for the step.
    wire signed [19:0] u_less = {{4{up}}, u};
    wire signed [21:0] step_less = {{5{up}}, ~step[15], step};
    wire signed [19:0] a_sum = a + u_less;
    wire signed [21:0] j_sum = {j[20], j} + {{2{a[19]}}, a} + step_less;
    // Past +-2^18 (a) or +-2^20 (j): the bits above the bound are not all the sign.
    wire over = a_sum[19:18] != {2{a_sum[19]}} || j_sum[21:20] != {2{j_sum[21]}};
    always @(posedge clk) begin
        if (rst) begin
            out <= !out;  // a 50 % stream while held: mid-scale, no step at a reset
            step <= 16'd0;
            p <= 20'h8000f;  // mid-scale, settled
            u <= 16'h8000;
            lfsr <= 16'hACE1;
        end else begin
            out <= up;
            p <= p_next;
            u <= {~eleven[19], eleven[18:4]};
            lfsr <= lfsr_next;
            step <= {3'b000, lfsr_next[12:0]} - {3'b000, lfsr[12:0]};
        end
        if (rst || over) begin
            a <= 20'sd0;
            j <= 21'sd0;
        end else begin
            a <= a_sum;
            j <= j_sum[20:0];
        end
    end
endmodule
