`timescale 1ns / 1ps
// byte_word against a model of its header over 3000 edges of random data, sel, write and load:
// word is the staged word as it stood before each edge with load high, and holds otherwise.
// Ends with PASS or FAIL.
module byte_word_tb;
    reg clk = 1'b0;
    initial forever #5 clk = ~clk;
    reg [7:0] data = 8'd0;
    reg [1:0] sel = 2'd0;
    reg write = 1'b0, load = 1'b0;
    wire [31:0] word;
    byte_word dut (
        .clk(clk),
        .data(data),
        .sel(sel),
        .write(write),
        .load(load),
        .word(word)
    );

    reg [31:0] staged = 32'd0, want = 32'd0;
    reg loaded = 1'b0;
    reg [31:0] r;
    wire unused_r = &{1'b0, r[31:16], r[12:11]};
    integer n, failures = 0;
    initial begin
        // Every byte written first, so that the model and the design start from the same word.
        for (n = 0; n < 4; n = n + 1) begin
            @(negedge clk) {data, sel, write} = {8'd0, n[1:0], 1'b1};
        end
        for (n = 0; n < 3000; n = n + 1) begin
            @(negedge clk);
            r = $urandom;
            {data, sel, write} = r[10:0];
            load = r[15:13] == 3'd0;
            @(posedge clk);
            if (load) begin
                want = staged;
                loaded = 1'b1;
            end
            if (write) staged[8*sel+:8] = data;
            #1;
            if (loaded && word !== want) begin
                if (failures < 5) $display("FAIL: edge %0d: word %h, not %h", n, word, want);
                failures = failures + 1;
            end
        end
        if (failures == 0) $display("PASS: the word loaded whole, 3000 edges of random bytes");
        else $display("FAIL: %0d edges", failures);
        $finish;
    end
endmodule
