// Gowin's ALU as nextpnr-himbaechel-gowin leaves it in a routed netlist, its unconnected inputs
// reading 0 (routed.py ties none of them). Its LUT, over {I3, I2, I1, I0}, gives the sum's half
// s with I2 high, which nextpnr ties to VCC, and the carry's c with I2 low: the sum is s ^ CIN, the
// carry out CIN where s is 1, else c. The LUT is RAW_ALU_LUT's low 16 bits where nextpnr writes
// one (an operand it made a constant and disconnected), else that of ALU_MODE: ADD (0), SUB (1)
// or ADDSUB (2, I3 high to add), s the operands' sum bit and c I0. nextpnr's chain heads are
// ONE2C, whose carry out is 1, and C2L, whose carry out is 0 (also the spare cells at a chain's
// end). Another mode stops the simulation with FAIL.
module ALU (
    input I0,
    input I1,
    input I2,
    input I3,
    input CIN,
    output SUM,
    output COUT
);
    parameter ALU_MODE = 0;
    parameter [31:0] RAW_ALU_LUT = 32'hffffffff;  // none: nextpnr's have a low half only
    localparam ONE2C = ALU_MODE == "ONE2C", C2L = ALU_MODE == "C2L", RAW = RAW_ALU_LUT != 32'hffffffff;

    initial
        if (!ONE2C && !C2L && ALU_MODE != 0 && ALU_MODE != 1 && ALU_MODE != 2) begin
            $display("FAIL: ALU: a mode this model does not have");
            $finish;
        end
    reg s, c;
    always @(*) begin
        if (ONE2C) {s, c} = 2'b01;
        else if (C2L) {s, c} = 2'b00;
        else if (RAW) {s, c} = {RAW_ALU_LUT[{1'b0, I3, I2, I1, I0}], RAW_ALU_LUT[{1'b0, I3, 1'b0, I1, I0}]};
        else if (ALU_MODE == 0 || ALU_MODE == 2 && I3) {s, c} = {I0 ^ I1, I0};
        else {s, c} = {I0 ^ ~I1, I0};
    end
    assign SUM = s ^ CIN;
    assign COUT = s ? CIN : c;
endmodule
