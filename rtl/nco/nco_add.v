// o = a + b, 32 bits, 2 enabled edges after a and b, in one iCE40 SB_MAC16 used as an adder: its
// input registers, and its output register after the adder. The iCE40 build of nco (DSP = 1)
// reads this file. Simulation needs the SB_MAC16 model of Yosys's ice40/cells_sim.v.
module nco_add #(
    // The block's place, as nextpnr names it: by default the UP5K's where nco puts the sine's
    // sum; an empty one stops elaboration.
    parameter BEL = "X0/Y15/mac16_0"
) (
    input wire clk,
    input wire ce,
    input wire [31:0] a,
    input wire [31:0] b,
    output wire [31:0] o
);
    if (BEL == "") begin : check_BEL
        nco_add_BEL_must_name_a_place stop ();
    end
    wire unused_co, unused_accumco, unused_signextout;
    (* BEL = BEL *)
    SB_MAC16 #(
        .C_REG(1'b1),
        .A_REG(1'b1),
        .B_REG(1'b1),
        .D_REG(1'b1),
        .TOPOUTPUT_SELECT(2'd1),  // the output register
        .TOPADDSUB_LOWERINPUT(2'd0),  // A, a's upper half
        .TOPADDSUB_UPPERINPUT(1'b1),  // plus C, b's
        .TOPADDSUB_CARRYSELECT(2'd2),  // with the lower half's carry
        .BOTOUTPUT_SELECT(2'd1),
        .BOTADDSUB_LOWERINPUT(2'd0),  // B, a's lower half
        .BOTADDSUB_UPPERINPUT(1'b1),  // plus D, b's
        .BOTADDSUB_CARRYSELECT(2'd0),
        .MODE_8x8(1'b1),  // no product is used
        .A_SIGNED(1'b0),
        .B_SIGNED(1'b0)
    ) mac (
        .CLK(clk),
        .CE(ce),
        .C(b[31:16]),
        .A(a[31:16]),
        .B(a[15:0]),
        .D(b[15:0]),
        .AHOLD(1'b0),
        .BHOLD(1'b0),
        .CHOLD(1'b0),
        .DHOLD(1'b0),
        .IRSTTOP(1'b0),
        .IRSTBOT(1'b0),
        .ORSTTOP(1'b0),
        .ORSTBOT(1'b0),
        .OLOADTOP(1'b0),
        .OLOADBOT(1'b0),
        .ADDSUBTOP(1'b0),
        .ADDSUBBOT(1'b0),
        .OHOLDTOP(1'b0),
        .OHOLDBOT(1'b0),
        .CI(1'b0),
        .ACCUMCI(1'b0),
        .SIGNEXTIN(1'b0),
        .O(o),
        .CO(unused_co),
        .ACCUMCO(unused_accumco),
        .SIGNEXTOUT(unused_signextout)
    );
endmodule
