// nco_product (../nco_product.v) for Lattice Nexus: p = a * b, 3 enabled edges after them, in one
// MULTADDSUB18X18 with its input, pipeline and output registers in use, so that no path leaves
// the block between the factors and the product. The block's adder adds 0 (C, loaded at every
// edge). Simulating it needs the block's model, Yosys's nexus/cells_sim.v.
module nco_product (
    input wire clk,
    input wire ce,
    input wire signed [15:0] a,
    input wire [14:0] b,
    output wire signed [31:0] p
);
    wire [53:0] z;
    MULTADDSUB18X18 #(
        .REGINPUTA("REGISTER"),
        .REGINPUTB("REGISTER"),
        .REGINPUTC("BYPASS"),
        .REGADDSUB("BYPASS"),
        .REGLOADC("BYPASS"),
        .REGLOADC2("BYPASS"),
        .REGCIN("BYPASS"),
        .REGPIPELINE("REGISTER"),
        .REGOUTPUT("REGISTER"),
        .GSR("DISABLED"),
        .RESETMODE("SYNC")
    ) dsp (
        .A({{2{a[15]}}, a}),
        .B({3'd0, b}),
        .C(54'd0),
        .CLK(clk),
        .CEA(ce),
        .RSTA(1'b0),
        .CEB(ce),
        .RSTB(1'b0),
        .CEC(ce),
        .RSTC(1'b0),
        .SIGNED(1'b1),
        .RSTPIPE(1'b0),
        .CEPIPE(ce),
        .RSTCTRL(1'b0),
        .CECTRL(ce),
        .RSTCIN(1'b0),
        .CECIN(ce),
        .LOADC(1'b1),
        .ADDSUB(1'b0),
        .Z(z),
        .RSTOUT(1'b0),
        .CEOUT(ce),
        .CIN(1'b0)
    );
    assign p = z[31:0];
    wire [21:0] unused_z_high = z[53:32];
endmodule
