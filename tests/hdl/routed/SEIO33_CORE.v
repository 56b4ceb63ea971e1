// Nexus's 3.3 V I/O as nextpnr-nexus leaves it in a routed netlist: the pad B driven from I unless
// T is high, and read on O. T and I are taken through their MUX parameters, which pass them or
// replace them (0, 1).
module SEIO33_CORE (
    inout B,
    input I,
    input T,
    input I3CRESEN,
    input I3CWKPU,
    output O
);
    parameter IMUX = "I";
    parameter TMUX = "T";
    wire i = IMUX == "0" ? 1'b0 : IMUX == "1" ? 1'b1 : I;
    wire t = TMUX == "0" ? 1'b0 : TMUX == "1" ? 1'b1 : T;
    assign B = t ? 1'bz : i;
    assign O = B;
    // The pins this model does not read.
    wire unused = &{I3CRESEN, I3CWKPU};
endmodule
