// Gowin's output buffer, as nextpnr-himbaechel-gowin leaves it in a routed netlist, with the
// ports it gives the bottom row's pins (tied to constants there, no part of the data path).
module OBUF (
    input  I,
    input  BOTTOM_IO_PORT_A,
    input  BOTTOM_IO_PORT_B,
    output O
);
    assign O = I;
    // The pins this model does not read.
    wire unused = &{BOTTOM_IO_PORT_A, BOTTOM_IO_PORT_B};
endmodule
