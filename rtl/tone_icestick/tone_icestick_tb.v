`timescale 1ns / 1ps
// The iCEstick's tone design, RTL or read back from its bitstream, at 12 MHz: the green LED (valid)
// on and the red ones off after power-up, then the command lines of tone_bench.vh, with the one
// DAC pin measured. Ends with PASS or FAIL.
module tone_icestick_tb;
    localparam real CLK_HZ = 12.0e6;
    localparam integer PINS = 1;
    localparam integer DAC_W = 1;

    reg clk = 1'b0;
    reg rx = 1'b1;
    wire tx, dac, led_green;
    wire dac_cos = 1'b0;
    wire [3:0] red;
    tone_icestick board (
        .clk(clk),
        .rx(rx),
        .tx(tx),
        .dac(dac),
        .led_red1(red[0]),
        .led_red2(red[1]),
        .led_red3(red[2]),
        .led_red4(red[3]),
        .led_green(led_green)
    );

`include "tone/tone_bench.vh"

    initial begin
        #(2e5);
        check(led_green, "valid (the green LED) not high 0.2 ms after power-up");
        check(red == 4'd0, "a red LED on");
        if ($test$plusargs("lines")) user_lines;
        else if ($test$plusargs("short")) short_commands;
        else commands;
        finish_bench;
    end
endmodule
