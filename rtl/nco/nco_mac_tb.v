`timescale 1ns / 1ps
// nco_mac against what its header says, on Yosys's SB_MAC16 model: o = a * b + {c, d} mod 2^32, a
// signed (and unsigned) and b unsigned, through 4 registers: the operands that an enabled edge
// samples show after the 3rd enabled edge after it. Random operands at every edge, random ce.
module nco_mac_tb;
    reg clk = 1'b0, ce = 1'b1;
    reg [15:0] a = 16'd0, b = 16'd0, c = 16'd0, d = 16'd0;
    wire [31:0] o_signed, o_unsigned;
    nco_mac #(
        .A_SIGNED(1),
        .BEL("X0/Y5/mac16_0")
    ) mac_signed (
        .clk(clk),
        .ce(ce),
        .a(a),
        .b(b),
        .c(c),
        .d(d),
        .o(o_signed)
    );
    nco_mac #(
        .A_SIGNED(0),
        .BEL("X0/Y10/mac16_0")
    ) mac_unsigned (
        .clk(clk),
        .ce(ce),
        .a(a),
        .b(b),
        .c(c),
        .d(d),
        .o(o_unsigned)
    );
    // What each gives, from the operands of the last enabled edges, 0 the newest.
    reg [31:0] want_signed[0:3], want_unsigned[0:3];
    integer n, k, steps = 0, failures = 0, checked = 0;
    initial begin
        for (n = 0; n < 20000; n = n + 1) begin
            {a, b, c, d} = {$random, $random};
            if (n % 7 == 0) {a, b} = {16'h8000, 16'hffff};  // the extremes
            ce = ($random & 3) != 0;
            #5 clk = 1'b1;
            if (ce) begin
                for (k = 3; k > 0; k = k - 1) begin
                    want_signed[k] = want_signed[k-1];
                    want_unsigned[k] = want_unsigned[k-1];
                end
                want_signed[0] = $signed({{16{a[15]}}, a}) * $signed({16'd0, b}) + {c, d};
                want_unsigned[0] = {16'd0, a} * {16'd0, b} + {c, d};
                steps = steps + 1;
            end
            #1;
            if (steps > 5) begin
                checked = checked + 1;
                if (o_signed !== want_signed[3] || o_unsigned !== want_unsigned[3])
                    failures = failures + 1;
            end
            #4 clk = 1'b0;
        end
        if (failures == 0 && checked > 10000) $display("PASS: %0d edges as its header gives them", checked);
        else $display("FAIL: %0d of %0d edges differ", failures, checked);
        $finish;
    end
endmodule
