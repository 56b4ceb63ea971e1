`timescale 1ns / 1ps
// power_on_reset: rst high at exactly the first 15 edges after configuration, then low for good.
module power_on_reset_tb;
    reg clk = 1'b0;
    wire rst;
    power_on_reset dut (
        .clk(clk),
        .rst(rst)
    );

    integer n, held = 0, again = 0;
    initial begin
        for (n = 0; n < 200; n = n + 1) begin
            #5;  // rst as the design's registers take it at the coming edge
            if (rst && n == held) held = held + 1;
            else if (rst) again = again + 1;
            clk = 1'b1;
            #5 clk = 1'b0;
        end
        $display("rst held for %0d edges, high at %0d edges after that", held, again);
        if (held == 15 && again == 0) $display("PASS");
        else $display("FAIL");
        $finish;
    end
endmodule
