// A second-order sigma-delta DAC: a one-bit stream on out whose mean is (1 + 3/4 sample / 32768) / 2,
// with its quantization noise shaped by (1 - z^-1)^2, pushed up towards f_clk, where an RC
// low-pass takes it off. The loop takes sample at 3/4, the headroom it needs to stay stable over
// the whole 16-bit range: the loudest tone swings 3/4 of the rails. The quantizer's input carries
// 13 bits of an LFSR's noise, shaped as its error is, which breaks up the idle tones a constant
// sample would give. sample 0 (as while a design's valid is low) is a steady half, mid-scale,
// with no click. sample is taken one edge before the loop uses it.
module sigma_delta (
    input wire clk,
    input wire rst,
    input wire signed [15:0] sample,
    output reg out
);
    // The loop in LSBs of sample, the output's levels at +-2^15. With u the sample at 3/4 and d the
    // dither, each edge quantizes w + d, where w = u - 2 e1 + e2, and the error it keeps is
    // e = (out ? 2^15 : -2^15) - w; e1 and e2 are the last two errors. 22 bits hold them at any
    // input (full-scale steps take them to about 2^20). The terms of u are registered a step ahead (up_u:
    // 2^15 - u; ud: u + d), so that an edge's path is two adds deep: t = e2 - 2 e1, then w + d =
    // ud + t beside the error it may keep, up_u - t, or 2^16 less.
    reg signed [21:0] e1, e2;
    reg signed [21:0] up_u, ud;
    reg [15:0] lfsr;  // x^16 + x^14 + x^13 + x^11 + 1, never 0
    // u = sample / 2 + sample / 4, each rounded down. In both terms bits 15 and 14 are the sign, so
    // only bits 13 down are added: bit 14 of u is that add's carry and bit 15 the sign. (An add
    // of the sign to itself would put one net on two inputs of a LUT, which nextpnr for the iCE40
    // may fail to route.)
    wire [14:0] u_low = {1'b0, sample[14:1]} + {1'b0, sample[15], sample[14:2]};
    wire signed [21:0] u = {{7{sample[15]}}, u_low};
    wire unused_sample_low = sample[0];  // below 3/4 of an LSB
    wire signed [21:0] dither = {9'd0, lfsr[12:0]} - 22'sd4096;
    wire [2:0] unused_lfsr = lfsr[15:13];
    wire signed [21:0] t = e2 - (e1 <<< 1);
    wire signed [21:0] wd = ud + t;
    wire v = wd >= 22'sd0;
    wire signed [21:0] e_up = up_u - t;  // beside wd, not after it
    wire [5:0] down_top = e_up[21:16] - 6'd1;  // -2^15 - w = e_up - 2^16
    always @(posedge clk) begin
        if (rst) begin
            {out, e1, e2} <= 45'd0;
            up_u <= 22'sd32768;
            ud <= 22'sd0;
            lfsr <= 16'hACE1;
        end else begin
            out <= v;
            e1 <= v ? e_up : {down_top, e_up[15:0]};
            e2 <= e1;
            up_u <= 22'sd32768 - u;
            ud <= u + dither;
            lfsr <= {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
        end
    end
endmodule
