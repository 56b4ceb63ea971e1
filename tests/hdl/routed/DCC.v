// Nexus's clock buffer onto the global network, as nextpnr-nexus leaves it in a routed netlist.
module DCC (
    input CLKI,
    input CE,
    output CLKO
);
    assign CLKO = CLKI;
    // The pins this model does not read.
    wire unused = &{CE};
endmodule
