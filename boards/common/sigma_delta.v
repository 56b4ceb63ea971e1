// A first-order sigma-delta DAC: a one-bit stream on out whose mean is (sample + 32768) / 65536,
// with its quantization noise pushed up towards f_clk, where an RC low-pass takes it off. sample
// 0 (as while a design's valid is low) is a steady half, mid-scale, with no click.
module sigma_delta (
    input wire clk,
    input wire rst,
    input wire signed [15:0] sample,
    output reg out
);
    reg [15:0] acc;
    // sample as offset binary, 0..65535
    wire [15:0] level = {~sample[15], sample[14:0]};
    always @(posedge clk) begin
        if (rst) {out, acc} <= 17'd0;
        else {out, acc} <= {1'b0, acc} + {1'b0, level};
    end
endmodule
