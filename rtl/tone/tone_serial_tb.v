`timescale 1ns / 1ps
// tone_serial at CLK_HZ 1 MHz and BAUD 100000 (10 clocks a bit, from its parameters): after the
// reset phase_inc is A4 at that clock (440 * 2^32 / CLK_HZ, within 1), and at 25 and 27 MHz in two
// more instances; a line sent on rx at that baud rate sets phase_inc, and its answer comes back on
// tx at the same rate.
module tone_serial_tb;
    localparam real CLK_NS = 1000.0;
    localparam real BIT_NS = 1.0e9 / 100000.0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg rx = 1'b1;
    wire tx;
    wire [31:0] phase_inc;
    wire [4:0] unused_volume;
    tone_serial #(
        .CLK_HZ(1_000_000),
        .BAUD  (100_000)
    ) dut (
        .clk(clk),
        .rst(rst),
        .rx(rx),
        .tx(tx),
        .set(1'b0),
        .set_note(8'd0),
        .phase_inc(phase_inc),
        .volume(unused_volume)
    );
    initial forever #(CLK_NS / 2) clk = ~clk;
    // The power-up tone at the new boards' clocks.
    wire [31:0] inc_25, inc_27;
    wire [4:0] unused_volume_25, unused_volume_27;
    wire unused_tx_25, unused_tx_27;
    tone_serial #(
        .CLK_HZ(25_000_000)
    ) at_25 (
        .clk(clk),
        .rst(rst),
        .rx(1'b1),
        .tx(unused_tx_25),
        .set(1'b0),
        .set_note(8'd0),
        .phase_inc(inc_25),
        .volume(unused_volume_25)
    );
    tone_serial #(
        .CLK_HZ(27_000_000)
    ) at_27 (
        .clk(clk),
        .rst(rst),
        .rx(1'b1),
        .tx(unused_tx_27),
        .set(1'b0),
        .set_note(8'd0),
        .phase_inc(inc_27),
        .volume(unused_volume_27)
    );
    integer failures = 0;
    task a4(input [31:0] inc, input real clk_hz);
        real want;
        begin
            want = 440.0 * 4294967296.0 / clk_hz;
            $display("power-up at %.0f Hz: phase_inc %0d, 440 Hz is %.2f", clk_hz, inc, want);
            if (inc < want - 1.0 || inc > want + 1.0) failures = failures + 1;
        end
    endtask

    // tx read as a UART at BIT_NS: each byte into heard.
    reg [8*10-1:0] heard = 0;  // the last 10 bytes
    reg [7:0] ch;
    integer i;
    initial forever begin
        @(negedge tx);
        #(BIT_NS * 1.5);
        for (i = 0; i < 8; i = i + 1) begin
            ch[i] = tx;
            #(BIT_NS);
        end
        if (tx) heard = {heard[8*9-1:0], ch};
    end
    task send_line(input [8*16-1:0] text);
        integer c, b;
        for (c = 15; c >= 0; c = c - 1)
            if (text[8*c+:8] != 8'd0) begin
                rx = 1'b0;
                #(BIT_NS);
                for (b = 0; b < 8; b = b + 1) begin
                    rx = text[8*c+b];
                    #(BIT_NS);
                end
                rx = 1'b1;
                #(BIT_NS);
            end
    endtask

    initial begin
        #(3 * CLK_NS) rst = 1'b0;
        #(CLK_NS);
        a4(phase_inc, 1.0e6);
        a4(inc_25, 25.0e6);
        a4(inc_27, 27.0e6);
        send_line(128'({"x2a", 8'h0d}));
        #(12 * 10 * BIT_NS);
        $display("heard \"%0s\", phase_inc %h", heard[8*10-1:16], phase_inc);
        if (failures == 0 && heard === {"0000002A", 8'h0d, 8'h0a} && phase_inc === 32'h2A) $display("PASS");
        else $display("FAIL");
        $finish;
    end
endmodule
