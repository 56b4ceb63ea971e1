// The constant 0 of a routed Gowin netlist.
module GOWIN_GND (
    output G
);
    assign G = 1'b0;
endmodule
