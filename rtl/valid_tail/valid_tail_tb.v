`timescale 1ns / 1ps
// valid_tail against a model of its header, for LATENCY 3 and 7, over 4000 edges of random rst,
// ce and d: valid rises at the LATENCY-th enabled edge after a reset edge and stays up until the
// next; q is d of the edge before it while valid is high, 0 while it is low; nothing moves at an
// edge with ce low. Ends with PASS or FAIL.
module valid_tail_tb;
    reg clk = 1'b0;
    initial forever #5 clk = ~clk;
    reg rst = 1'b1, ce = 1'b1;
    reg [11:0] d = 12'd0;
    wire valid3, valid7;
    wire [11:0] q3, q7;
    valid_tail #(
        .LATENCY(3),
        .W(12)
    ) three (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .d(d),
        .valid(valid3),
        .q(q3)
    );
    valid_tail #(
        .LATENCY(7),
        .W(12)
    ) seven (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .d(d),
        .valid(valid7),
        .q(q7)
    );

    // The model: enabled edges since the last reset edge (edge 0), capped; what valid and q hold.
    integer since = 0, failures = 0, n;
    reg [31:0] r;
    wire unused_r = &{1'b0, r[22:12]};
    reg want_valid3 = 1'b0, want_valid7 = 1'b0;
    reg [11:0] want3 = 12'd0, want7 = 12'd0;
    initial begin
        for (n = 0; n < 4000; n = n + 1) begin
            @(negedge clk);
            r = $urandom;
            rst = n < 2 || r[31:25] == 7'd0;
            ce = r[24:23] != 2'd0;
            d = r[11:0];
            @(posedge clk);
            if (rst) since = 0;
            else if (ce && since < 1000) since = since + 1;
            if (rst || ce) begin
                {want_valid3, want3} = since >= 3 ? {1'b1, d} : 13'd0;
                {want_valid7, want7} = since >= 7 ? {1'b1, d} : 13'd0;
            end
            #1;
            if ({valid3, q3, valid7, q7} !== {want_valid3, want3, want_valid7, want7}) begin
                if (failures < 5)
                    $display("FAIL: edge %0d: valid, q %b %h and %b %h, not %b %h and %b %h", n, valid3, q3,
                             valid7, q7, want_valid3, want3, want_valid7, want7);
                failures = failures + 1;
            end
        end
        if (failures == 0) $display("PASS: valid and q as the model, LATENCY 3 and 7, 4000 edges");
        else $display("FAIL: %0d edges", failures);
        $finish;
    end
endmodule
