`timescale 1ns / 1ps
// tone_core as no board takes it: the NCO's sine alone (CHANNELS = 1) into a 4-bit ladder, no
// button, at a clock of 1 MHz, so that a period of 440 Hz is 2273 edges. valid rises within
// 15 + 27 edges of power-up and 2 + 27 of rst_in's release, and falls within three edges of rst_in
// held high; the unplayed channel holds 0 and tx stays idle while the ladder's code moves over
// many of its 16 values. Ends with PASS or FAIL.
module tone_core_tb;
    reg clk = 1'b0;
    initial forever #5 clk = ~clk;
    reg rst_in = 1'b0;
    wire tx, valid;
    wire [3:0] out0, out1;
    tone_core #(
        .CLK_HZ(1_000_000),
        .OSC(1),
        .CHANNELS(1),
        .DAC_W(4)
    ) dut (
        .clk(clk),
        .rst_in(rst_in),
        .rx(1'b1),
        .tx(tx),
        .btn_n(1'b1),
        .out0(out0),
        .out1(out1),
        .valid(valid)
    );

    integer failures = 0, n, codes;
    reg [15:0] seen;
    task check(input ok, input [8*64-1:0] what);
        if (!ok) begin
            $display("FAIL: %0s", what);
            failures = failures + 1;
        end
    endtask
    // edges_to_valid(MOST): waits for valid, at most MOST edges; checks it came.
    task edges_to_valid(input integer most, input [8*64-1:0] what);
        begin
            for (n = 0; n < most && valid !== 1'b1; n = n + 1) @(posedge clk) #1;
            check(valid === 1'b1, what);
        end
    endtask

    initial begin
        @(posedge clk) #1;
        edges_to_valid(15 + 27 + 1, "valid not up within 15 + 27 edges of power-up");
        seen = 16'd0;
        repeat (4000) begin
            @(posedge clk) #1;
            seen[out0] = 1'b1;
            check(out1 === 4'd0, "the unplayed channel is not 0");
            check(tx === 1'b1, "tx not idle with no line sent");
        end
        codes = 0;
        for (n = 0; n < 16; n = n + 1) codes = codes + {31'd0, seen[n]};
        check(codes >= 8, "the ladder's code took fewer than 8 values in 4000 edges");
        // rst_in: two flip-flops into clk's domain, then the NCO's reset.
        @(negedge clk) rst_in = 1'b1;
        repeat (3) @(posedge clk);
        #1 check(valid === 1'b0, "valid still up three edges after rst_in rose");
        repeat (10) @(posedge clk);
        @(negedge clk) rst_in = 1'b0;
        edges_to_valid(2 + 27 + 1, "valid not up within 2 + 27 edges of rst_in's release");
        if (failures == 0) $display("PASS: valid after reset and rst_in, one channel, the ladder's codes");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
