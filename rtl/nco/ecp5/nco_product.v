// nco_product (../nco_product.v) for Lattice ECP5: p = a * b, 4 enabled edges after them, from
// one MULT18X18D with its input, pipeline and output registers in use (3 edges), and a register in
// fabric after it, so that no path leaves the block between its factors and its product.
// Simulating it needs a model of the block (the tests take tests/hdl/MULT18X18D.v, of this
// configuration).
module nco_product (
    input wire clk,
    input wire ce,
    input wire signed [15:0] a,
    input wire [14:0] b,
    output reg signed [31:0] p
);
    wire [17:0] a_x = {{2{a[15]}}, a};
    wire [17:0] b_x = {3'd0, b};
    wire [35:0] z;
    MULT18X18D #(
        .REG_INPUTA_CLK("CLK0"),
        .REG_INPUTB_CLK("CLK0"),
        .REG_PIPELINE_CLK("CLK0"),
        .REG_OUTPUT_CLK("CLK0"),
        .GSR("DISABLED"),
        .RESETMODE("SYNC")
    ) dsp (
        .A0(a_x[0]), .A1(a_x[1]), .A2(a_x[2]), .A3(a_x[3]), .A4(a_x[4]), .A5(a_x[5]), .A6(a_x[6]), .A7(a_x[7]), .A8(a_x[8]), .A9(a_x[9]), .A10(a_x[10]), .A11(a_x[11]), .A12(a_x[12]), .A13(a_x[13]), .A14(a_x[14]), .A15(a_x[15]), .A16(a_x[16]), .A17(a_x[17]),
        .B0(b_x[0]), .B1(b_x[1]), .B2(b_x[2]), .B3(b_x[3]), .B4(b_x[4]), .B5(b_x[5]), .B6(b_x[6]), .B7(b_x[7]), .B8(b_x[8]), .B9(b_x[9]), .B10(b_x[10]), .B11(b_x[11]), .B12(b_x[12]), .B13(b_x[13]), .B14(b_x[14]), .B15(b_x[15]), .B16(b_x[16]), .B17(b_x[17]),
        .C0(1'b0), .C1(1'b0), .C2(1'b0), .C3(1'b0), .C4(1'b0), .C5(1'b0), .C6(1'b0), .C7(1'b0), .C8(1'b0), .C9(1'b0), .C10(1'b0), .C11(1'b0), .C12(1'b0), .C13(1'b0), .C14(1'b0), .C15(1'b0), .C16(1'b0), .C17(1'b0),
        .SIGNEDA(1'b1), .SIGNEDB(1'b0), .SOURCEA(1'b0), .SOURCEB(1'b0),
        .CLK0(clk), .CLK1(1'b0), .CLK2(1'b0), .CLK3(1'b0),
        .CE0(ce), .CE1(1'b0), .CE2(1'b0), .CE3(1'b0),
        .RST0(1'b0), .RST1(1'b0), .RST2(1'b0), .RST3(1'b0),
        .P0(z[0]), .P1(z[1]), .P2(z[2]), .P3(z[3]), .P4(z[4]), .P5(z[5]), .P6(z[6]), .P7(z[7]), .P8(z[8]), .P9(z[9]), .P10(z[10]), .P11(z[11]), .P12(z[12]), .P13(z[13]), .P14(z[14]), .P15(z[15]), .P16(z[16]), .P17(z[17]), .P18(z[18]), .P19(z[19]), .P20(z[20]), .P21(z[21]), .P22(z[22]), .P23(z[23]), .P24(z[24]), .P25(z[25]), .P26(z[26]), .P27(z[27]), .P28(z[28]), .P29(z[29]), .P30(z[30]), .P31(z[31]), .P32(z[32]), .P33(z[33]), .P34(z[34]), .P35(z[35])
    );
    wire [3:0] unused_z_high = z[35:32];
    always @(posedge clk) if (ce) p <= z[31:0];
endmodule
