// The phase of nco with DSP = 1: dds_phase's sum, accumulator + phase_offset, in two iCE40
// SB_MAC16 blocks used as 32-bit adders, with the registers they have in use, so that no path
// inside a block is longer than one add. The first is the accumulator: its input registers take
// phase_inc, and its output register adds them at every step, or is loaded with 0 at the step
// after a reset. The second, nco_add, adds phase_offset to it, and its sum is registered twice
// more in fabric, on its way from the blocks at the part's edge. A step is an edge with ce or rst
// high (a reset edge counts as an enabled edge here, as in dds_phase): phase is accumulator +
// phase_offset as they stood 5 steps earlier, with the phase of a reset edge phase_offset. The
// blocks' places are parameters, by default those nco gives them. Simulation needs the
// SB_MAC16 model of Yosys's ice40/cells_sim.v.
module nco_phase_mac #(
    // The blocks' places, as nextpnr names them: by default the UP5K's where nco puts them; an
    // empty one stops elaboration.
    parameter ACCUMULATOR_BEL = "X25/Y23/mac16_0",
    parameter ADDER_BEL = "X25/Y15/mac16_0"
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output wire [31:0] phase
);
    if (ACCUMULATOR_BEL == "") begin : check_ACCUMULATOR_BEL
        nco_phase_mac_ACCUMULATOR_BEL_must_name_a_place stop ();
    end
    if (ADDER_BEL == "") begin : check_ADDER_BEL
        nco_phase_mac_ADDER_BEL_must_name_a_place stop ();
    end
    wire step = ce || rst;
    // after_reset: the step before was a reset, so the accumulator starts from 0 at this one,
    // whatever its input registers took at the reset. offset: phase_offset, 2 steps late.
    reg after_reset;
    reg [31:0] offset_a, offset_b;
    always @(posedge clk)
        if (step) {after_reset, offset_b, offset_a} <= {rst, offset_a, phase_offset};
    wire [31:0] acc;
    wire [2:0] unused_acc;
    (* BEL = ACCUMULATOR_BEL *)
    SB_MAC16 #(
        .C_REG(1'b0),
        .A_REG(1'b1),
        .B_REG(1'b1),
        .D_REG(1'b0),
        .TOPOUTPUT_SELECT(2'd1),  // the output register
        .TOPADDSUB_LOWERINPUT(2'd0),  // A, phase_inc's upper half
        .TOPADDSUB_UPPERINPUT(1'b0),  // plus the output register itself
        .TOPADDSUB_CARRYSELECT(2'd2),  // with the lower half's carry
        .BOTOUTPUT_SELECT(2'd1),
        .BOTADDSUB_LOWERINPUT(2'd0),  // B, phase_inc's lower half
        .BOTADDSUB_UPPERINPUT(1'b0),
        .BOTADDSUB_CARRYSELECT(2'd0),
        .MODE_8x8(1'b1),  // no product is used
        .A_SIGNED(1'b0),
        .B_SIGNED(1'b0)
    ) accumulator (
        .CLK(clk),
        .CE(step),
        .C(16'd0),  // what a load puts in the output register
        .A(phase_inc[31:16]),
        .B(phase_inc[15:0]),
        .D(16'd0),
        .AHOLD(1'b0),
        .BHOLD(1'b0),
        .CHOLD(1'b0),
        .DHOLD(1'b0),
        .IRSTTOP(1'b0),
        .IRSTBOT(1'b0),
        .ORSTTOP(1'b0),
        .ORSTBOT(1'b0),
        .OLOADTOP(after_reset),
        .OLOADBOT(after_reset),
        .ADDSUBTOP(1'b0),
        .ADDSUBBOT(1'b0),
        .OHOLDTOP(1'b0),
        .OHOLDBOT(1'b0),
        .CI(1'b0),
        .ACCUMCI(1'b0),
        .SIGNEXTIN(1'b0),
        .O(acc),
        .CO(unused_acc[0]),
        .ACCUMCO(unused_acc[1]),
        .SIGNEXTOUT(unused_acc[2])
    );
    wire [31:0] sum;
    nco_add #(
        .BEL(ADDER_BEL)
    ) add (
        .clk(clk),
        .ce (step),
        .a  (acc),
        .b  (offset_b),
        .o  (sum)
    );
    reg [31:0] phase_a, phase_b;
    always @(posedge clk) if (step) {phase_b, phase_a} <= {phase_a, sum};
    assign phase = phase_b;
endmodule
