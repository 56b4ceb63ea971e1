// The constant 1 of a routed Gowin netlist.
module GOWIN_VCC (
    output V
);
    assign V = 1'b1;
endmodule
