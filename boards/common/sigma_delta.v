// A second-order sigma-delta DAC: a one-bit stream on out whose mean is
// (1 + 3/4 sample / 32768) / 2, with its quantization noise shaped by (1 - z^-1)^2, pushed up
// towards f_clk, where an RC low-pass takes it off. The loop takes sample at 3/4, the headroom it
// needs to stay stable over the whole 16-bit range: the loudest tone swings 3/4 of the rails. The
// quantizer's input carries 13 bits of an LFSR's noise, shaped as its error is, which breaks up
// the idle tones a constant sample would give. sample 0 (as while a design's valid is low) is a
// steady half, mid-scale, with no click. sample is taken at an edge and reaches out three edges
// later.
module sigma_delta (
    input wire clk,
    input wire rst,
    input wire signed [15:0] sample,
    output reg out
);
    // The loop in LSBs of sample, the output's levels y = +-2^15: two integrators, each fed back
    // from the output, a = a + u - y and b = b + a - 2 y (a's value before the edge), and the
    // quantizer y = +2^15 where b + d >= 0, d the dither. b is kept with its dither in it,
    // j = b + d, so that the quantizer is j's sign bit: j = j + a - 2 y + (d' - d), with d' - d
    // taken a step ahead. u - y and (d' - d) - 2 y need no add: y = +-2^15 only sets their top
    // bits. 22 bits hold a and j at any input.
    reg signed [21:0] a, j;
    reg [15:0] u;  // sample at 3/4
    reg [15:0] step;  // d' - d, from -8191 to 8191
    reg [15:0] lfsr;  // x^16 + x^14 + x^13 + x^11 + 1, never 0
    wire [15:0] lfsr_next = {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
    wire [2:0] unused_lfsr = lfsr[15:13];
    // sample / 2 + sample / 4, each rounded down. In both terms bits 15 and 14 are the sign, so
    // only bits 13 down are added: bit 14 of u is that add's carry and bit 15 the sign. (An add
    // of the sign to itself would put one net on two inputs of a LUT, which nextpnr for the iCE40
    // may fail to route.)
    wire [14:0] u_low = {1'b0, sample[14:1]} + {1'b0, sample[15], sample[14:2]};
    wire unused_sample_low = sample[0];  // below 3/4 of an LSB
    wire up = !j[21];  // y = +2^15
    // u - y: u + 2^15 (offset binary, 0 to 2^16) less 2^16 where y is up; the same for the step.
    wire signed [21:0] u_less = {{6{up}}, ~u[15], u[14:0]};
    wire signed [21:0] step_less = {{5{up}}, ~step[15], step};
    always @(posedge clk) begin
        if (rst) begin
            {out, a, j, u, step} <= 77'd0;
            lfsr <= 16'hACE1;
        end else begin
            out <= up;
            a <= a + u_less;
            j <= j + a + step_less;
            u <= {sample[15], u_low};
            lfsr <= lfsr_next;
            step <= {3'b000, lfsr_next[12:0]} - {3'b000, lfsr[12:0]};
        end
    end
endmodule
