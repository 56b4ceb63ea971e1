`timescale 1ns / 1ps
// The iCEBreaker's tone design, RTL or read back from its bitstream, at 12 MHz: the green LED
// (valid) on and the red one off after power-up, then the command lines of tone_bench.vh, with
// both DAC pins measured and the cosine a quarter period ahead of the sine; then a press of the
// button, bouncing, which must step to the next tone. Ends with PASS or FAIL.
module tone_icebreaker_tb;
    localparam real CLK_HZ = 12.0e6;
    localparam integer PINS = 2;
    localparam integer DAC_W = 1;

    reg clk = 1'b0;
    reg rx = 1'b1;
    reg pressed = 1'b0;  // the button that steps the notes
    wire tx, dac, dac_cos, led_red_n, led_green_n;
    tone_icebreaker board (
        .clk(clk),
        .rx(rx),
        .tx(tx),
        .btn_n(!pressed),
        .dac(dac),
        .dac_cos(dac_cos),
        .led_red_n(led_red_n),
        .led_green_n(led_green_n)
    );

`define TONE_BUTTON
`include "tone/tone_bench.vh"
`undef TONE_BUTTON

    initial begin
        #(2e5);
        check(!led_green_n, "valid (the green LED) not high 0.2 ms after power-up");
        check(led_red_n, "the red LED on");
        if ($test$plusargs("lines")) user_lines;
        else if ($test$plusargs("short")) short_commands;
        else begin
            commands;
            press_next_note(5e6);
        end
        finish_bench;
    end
endmodule
