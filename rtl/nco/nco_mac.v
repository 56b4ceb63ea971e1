// o = a * b + {c, d}, 4 enabled edges after a, b, c and d, in one iCE40 SB_MAC16 with every
// register it has in use: the input registers, the 8 x 8 partial products, the 32-bit product, and
// the output register after the adder that adds {c, d}. So no path inside the block is longer than
// one product or one add. a is signed (A_SIGNED) or not; b is unsigned. The block's C and D reach
// its adder one register after its input registers, where the product has three, so c and d wait
// two edges in fabric first (for constants, no registers are left). The iCE40 build of nco (DSP = 1)
// reads this file; the fabric build does not. Simulation needs the SB_MAC16 model of Yosys's
// ice40/cells_sim.v.
module nco_mac #(
    parameter A_SIGNED = 1,
    // The block's place, as nextpnr names it: by default the UP5K's where nco puts the sine's
    // product; an empty one stops elaboration.
    parameter BEL = "X0/Y10/mac16_0"
) (
    input wire clk,
    input wire ce,
    input wire [15:0] a,
    input wire [15:0] b,
    input wire [15:0] c,
    input wire [15:0] d,
    output wire [31:0] o
);
    if (BEL == "") begin : check_BEL
        nco_mac_BEL_must_name_a_place stop ();
    end
    reg [31:0] cd_a, cd_b;
    always @(posedge clk) if (ce) {cd_b, cd_a} <= {cd_a, c, d};
    wire unused_co, unused_accumco, unused_signextout;
    (* BEL = BEL *)
    SB_MAC16 #(
        .C_REG(1'b1),
        .A_REG(1'b1),
        .B_REG(1'b1),
        .D_REG(1'b1),
        .TOP_8x8_MULT_REG(1'b1),
        .BOT_8x8_MULT_REG(1'b1),
        .PIPELINE_16x16_MULT_REG1(1'b1),
        .PIPELINE_16x16_MULT_REG2(1'b1),
        .TOPOUTPUT_SELECT(2'd1),  // the output register
        .TOPADDSUB_LOWERINPUT(2'd2),  // the product's upper half
        .TOPADDSUB_UPPERINPUT(1'b1),  // plus C
        .TOPADDSUB_CARRYSELECT(2'd2),  // with the lower half's carry
        .BOTOUTPUT_SELECT(2'd1),
        .BOTADDSUB_LOWERINPUT(2'd2),  // the product's lower half
        .BOTADDSUB_UPPERINPUT(1'b1),  // plus D
        .BOTADDSUB_CARRYSELECT(2'd0),
        .MODE_8x8(1'b0),
        .A_SIGNED(A_SIGNED[0]),
        .B_SIGNED(1'b0)
    ) mac (
        .CLK(clk),
        .CE(ce),
        .C(cd_b[31:16]),
        .A(a),
        .B(b),
        .D(cd_b[15:0]),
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
