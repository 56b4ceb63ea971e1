// Gowin's global clock buffer, as nextpnr-himbaechel-gowin leaves it in a routed netlist.
module BUFG (
    input  I,
    output O
);
    assign O = I;
endmodule
