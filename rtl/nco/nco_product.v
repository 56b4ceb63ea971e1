// p = a * b, for a signed a and an unsigned b, 4 enabled edges (ce high) after them; at an edge
// with ce low nothing moves. nco's DSP = 2 build takes its two products from it. Written as * with
// the factors registered and the product after it registered three times, for a synthesis that
// maps it to the part's multipliers (Gowin) and their registers. ECP5's and Nexus's synthesis
// leave the factors' registers in fabric: ecp5/nco_product.v is this module on a MULT18X18D with
// its own registers (nco_ecp5.f lists it in place of this), and nexus/nco_product.v on 9 x 9
// blocks, as Nexus's 18 x 18 multiplier is slower than its block RAM (nco_nexus.f).
module nco_product (
    input wire clk,
    input wire ce,
    input wire signed [15:0] a,
    input wire [14:0] b,
    output reg signed [31:0] p
);
    reg signed [15:0] a_r;
    reg [14:0] b_r;
    reg signed [31:0] m, m_r;
    always @(posedge clk) begin
        if (ce) begin
            a_r <= a;
            b_r <= b;
            m <= a_r * $signed({1'b0, b_r});
            m_r <= m;
            p <= m_r;
        end
    end
endmodule
