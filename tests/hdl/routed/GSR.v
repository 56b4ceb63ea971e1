// Gowin's global set/reset, as a routed netlist has it: GSRI low resets every flip-flop. The ROM's
// netlist ties it high; a simulation that sees it low fails.
module GSR (
    input GSRI
);
    always @(GSRI)
        if (GSRI !== 1'b1) begin
            $display("FAIL: GSR: GSRI is not held high");
            $finish;
        end
endmodule
