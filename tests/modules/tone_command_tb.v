`timescale 1ns / 1ps
// tone_command, fed bytes as uart_rx gives them and answering into a transmitter that is busy for
// 7 edges a character: each line of the table below, ended by CR, LF or CR LF, must give its answer
// and leave phase_inc and the volume as the table says; an empty line gives nothing; set takes
// set_word as if it had been typed; a reset brings back INITIAL and VOLUME.
module tone_command_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg rx_strobe = 1'b0;
    reg [7:0] rx_data = 8'd0;
    reg set = 1'b0;
    reg [31:0] set_word = 32'd0;
    reg tx_busy = 1'b0;
    wire send;
    wire [7:0] send_data;
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_command #(
        .INITIAL(32'h0002672A),
        .VOLUME (5'd6)
    ) dut (
        .clk(clk),
        .rst(rst),
        .rx_strobe(rx_strobe),
        .rx_data(rx_data),
        .set(set),
        .set_word(set_word),
        .tx_busy(tx_busy),
        .send(send),
        .send_data(send_data),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // The transmitter: takes a character at an edge with send high, when not busy, and is busy
    // for 7 edges; a send while busy is a fault.
    reg [8*16-1:0] heard = 0;
    integer busy_left = 0, overruns = 0;
    always @(posedge clk) begin
        if (send && busy_left != 0) overruns <= overruns + 1;
        if (send && busy_left == 0) begin
            heard <= {heard[8*15-1:0], send_data};
            busy_left <= 7;
        end else if (busy_left != 0) busy_left <= busy_left - 1;
    end
    always @(*) tx_busy = busy_left != 0;

    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask
    task settle;  // edges enough for any answer to go out
        integer k;
        for (k = 0; k < 200; k = k + 1) edge_;
    endtask
    // type_(TEXT): the bytes of TEXT (up to 16, NULs skipped), each a strobe 3 edges apart.
    task type_(input [8*16-1:0] text);
        integer c;
        for (c = 15; c >= 0; c = c - 1)
            if (text[8*c+:8] != 8'd0) begin
                rx_data = text[8*c+:8];
                rx_strobe = 1'b1;
                edge_;
                rx_strobe = 1'b0;
                edge_;
                edge_;
            end
    endtask

    integer failures = 0;
    // line(TEXT, ANSWER, PHASE, VOLUME): TEXT typed; ANSWER heard, and phase_inc PHASE and the
    // volume VOLUME after it.
    task line(input [8*16-1:0] text, input [8*16-1:0] answer, input [31:0] phase, input [4:0] vol);
        begin
            heard = 0;
            type_(text);
            settle;
            if (heard !== answer || phase_inc !== phase || volume !== vol) begin
                $display("FAIL: typed \"%0s\": heard \"%0s\", phase_inc %h, v%0d; want \"%0s\", %h, v%0d",
                         text, heard, phase_inc, volume, answer, phase, vol);
                failures = failures + 1;
            end else $display("typed \"%0s\": \"%0s\", phase_inc %h, v%0d", text, heard, phase_inc, volume);
        end
    endtask

    initial begin
        edge_;
        rst = 1'b0;
        if (phase_inc !== 32'h0002672A) failures = failures + 1;
        if (volume !== 5'd6) failures = failures + 1;
        line(128'({"1b4e82", 8'h0d}), 128'({"001B4E82", 8'h0d, 8'h0a}), 32'h001B4E82, 5'd6);
        line(128'({"00369D03", 8'h0a}), 128'({"00369D03", 8'h0d, 8'h0a}), 32'h00369D03, 5'd6);
        line(128'({"aBcDeF", 8'h0d, 8'h0a}), 128'({"00ABCDEF", 8'h0d, 8'h0a}), 32'h00ABCDEF, 5'd6);
        line(128'({"123456789", 8'h0d}), 128'({"23456789", 8'h0d, 8'h0a}), 32'h23456789, 5'd6);
        line(128'({"f 440", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h23456789, 5'd6);
        line(128'({"G", 8'h0a}), 128'({"?", 8'h0d, 8'h0a}), 32'h23456789, 5'd6);
        line(128'({"0", 8'h0d, 8'h0a}), 128'({"00000000", 8'h0d, 8'h0a}), 32'h00000000, 5'd6);
        line(128'({8'h0d}), 128'd0, 32'h00000000, 5'd6);
        line(128'({8'h0a}), 128'd0, 32'h00000000, 5'd6);
        // volumes: in range with 1 or 2 digits and either case; out of range, empty, a hex
        // letter, a v later in the line, 3 digits: refused, the volume unchanged
        line(128'({"v16", 8'h0d}), 128'({"v16", 8'h0d, 8'h0a}), 32'h00000000, 5'd16);
        line(128'({"V3", 8'h0d, 8'h0a}), 128'({"v3", 8'h0d, 8'h0a}), 32'h00000000, 5'd3);
        line(128'({"v09", 8'h0a}), 128'({"v9", 8'h0d, 8'h0a}), 32'h00000000, 5'd9);
        line(128'({"v10", 8'h0d}), 128'({"v10", 8'h0d, 8'h0a}), 32'h00000000, 5'd10);
        line(128'({"v0", 8'h0d}), 128'({"v0", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"v17", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"v", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"va", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"1v", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"v012", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        line(128'({"vv1", 8'h0d}), 128'({"?", 8'h0d, 8'h0a}), 32'h00000000, 5'd0);
        // set, as the button gives it
        heard = 0;
        set_word = 32'hFEDCBA98;
        set = 1'b1;
        edge_;
        set = 1'b0;
        settle;
        if (heard !== 128'({"FEDCBA98", 8'h0d, 8'h0a}) || phase_inc !== 32'hFEDCBA98) begin
            $display("FAIL: set gave \"%0s\", phase_inc %h", heard, phase_inc);
            failures = failures + 1;
        end
        rst = 1'b1;
        edge_;
        rst = 1'b0;
        if (phase_inc !== 32'h0002672A || volume !== 5'd6) begin
            $display("FAIL: phase_inc %h, v%0d after a reset", phase_inc, volume);
            failures = failures + 1;
        end
        if (overruns != 0) failures = failures + 1;
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
