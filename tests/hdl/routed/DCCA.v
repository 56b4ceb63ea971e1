// ECP5's clock buffer onto the global network, as nextpnr-ecp5 leaves it in a routed netlist (its
// CE unconnected, which the part reads as 1).
module DCCA (
    input CLKI,
    input CE,
    output CLKO
);
    assign CLKO = CLKI;
    // The pins this model does not read.
    wire unused = &{CE};
endmodule
