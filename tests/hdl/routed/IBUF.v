// Gowin's input buffer, as nextpnr-himbaechel-gowin leaves it in a routed netlist.
module IBUF (
    input  I,
    output O
);
    assign O = I;
endmodule
