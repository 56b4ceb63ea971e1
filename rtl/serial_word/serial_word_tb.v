`timescale 1ns / 1ps
// serial_word: 32 bits shifted in at sdi, most significant first, are the word taken at the next
// edge with load high, and the word holds between loads.
module serial_word_tb;
    reg clk = 1'b0;
    reg sdi = 1'b0, load = 1'b0;
    wire [31:0] word;
    serial_word dut (
        .clk (clk),
        .sdi (sdi),
        .load(load),
        .word(word)
    );

    integer failures = 0, w, b;
    reg [31:0] words[0:3];
    reg [31:0] held_word;
    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask
    initial begin
        words[0] = 32'h00000000;
        words[1] = 32'hFFFFFFFF;
        words[2] = 32'h8000_0001;
        words[3] = 32'h1B4E_8203;
        for (w = 0; w < 4; w = w + 1) begin
            held_word = word;
            for (b = 31; b >= 0; b = b - 1) begin
                sdi = words[w][b];
                edge_;
                if (w > 0 && word !== held_word) failures = failures + 1;
            end
            sdi = 1'b0;
            load = 1'b1;
            edge_;
            load = 1'b0;
            $display("shifted in %h, loaded %h", words[w], word);
            if (word !== words[w]) failures = failures + 1;
        end
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
