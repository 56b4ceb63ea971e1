`timescale 1ns / 1ps
// nco_add against what its header says, on Yosys's SB_MAC16 model: o = a + b mod 2^32 through 2
// registers: the operands that an enabled edge samples show after the next enabled edge. Random
// operands at every edge (every fourth with a carry through all 32 bits), random ce.
module nco_add_tb;
    reg clk = 1'b0, ce = 1'b1;
    reg [31:0] a = 32'd0, b = 32'd0;
    wire [31:0] o;
    nco_add #(
        .BEL("X0/Y5/mac16_0")
    ) add (
        .clk(clk),
        .ce (ce),
        .a  (a),
        .b  (b),
        .o  (o)
    );
    reg [31:0] want[0:1];  // a + b of the last two enabled edges, 0 the newest
    integer n, steps = 0, failures = 0, checked = 0;
    initial begin
        for (n = 0; n < 20000; n = n + 1) begin
            a = $random;
            b = n % 4 == 0 ? -a + n % 3 : $random;
            ce = ($random & 3) != 0;
            #5 clk = 1'b1;
            if (ce) begin
                want[1] = want[0];
                want[0] = a + b;
                steps = steps + 1;
            end
            #1;
            if (steps > 2) begin
                checked = checked + 1;
                if (o !== want[1]) failures = failures + 1;
            end
            #4 clk = 1'b0;
        end
        if (failures == 0 && checked > 10000) $display("PASS: %0d sums as the header gives them", checked);
        else $display("FAIL: %0d of %0d sums differ", failures, checked);
        $finish;
    end
endmodule
