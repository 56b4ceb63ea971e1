// p = a * b, for a signed a and an unsigned b, 3 enabled edges (ce high) after them, registered as
// a part's multiplier block registers a product: the factors, the product (the block's pipeline
// register), and the product again (its output register); at an edge with ce low nothing moves.
// nco's DSP = 2 build takes its two products from it, written as * for a synthesis that maps it to
// the part's multipliers (ECP5, Gowin). On Nexus, whose synthesis leaves the factors' registers in
// fabric, nexus/nco_product.v is this module on the block's own registers (nco_nexus.f lists it).
module nco_product (
    input wire clk,
    input wire ce,
    input wire signed [15:0] a,
    input wire [14:0] b,
    output reg signed [31:0] p
);
    reg signed [15:0] a_r;
    reg [14:0] b_r;
    reg signed [31:0] m;
    always @(posedge clk) begin
        if (ce) begin
            a_r <= a;
            b_r <= b;
            m <= a_r * $signed({1'b0, b_r});
            p <= m;
        end
    end
endmodule
