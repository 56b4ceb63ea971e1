`timescale 1ns / 1ps
// The ULX3S's tone design, RTL or its routed netlist, at 25 MHz: led[0] (valid) on and the other
// LEDs off after power-up, then the command lines of tone_bench.vh, with both ladders measured
// and the cosine (right) a quarter period ahead of the sine (left); then a press of F1, bouncing,
// which must step to the next tone. Ends with PASS or FAIL.
module tone_ulx3s_tb;
    localparam real CLK_HZ = 25.0e6;
    localparam integer PINS = 2;
    localparam integer DAC_W = 4;

    reg clk = 1'b0;
    reg rx = 1'b1;
    reg pressed = 1'b0;  // the button that steps the notes
    wire tx;
    wire [3:0] dac, dac_cos;
    wire [7:0] led;
    tone_ulx3s board (
        .clk_25mhz(clk),
        .ftdi_txd(rx),
        .ftdi_rxd(tx),
        .btn(pressed),
        .audio_l(dac),
        .audio_r(dac_cos),
        .led(led)
    );

`define TONE_BUTTON
`include "tone/tone_bench.vh"
`undef TONE_BUTTON

    initial begin
        #(2e5);
        check(led == 8'd1, "led[0] (valid) not the only LED on 0.2 ms after power-up");
        if ($test$plusargs("lines")) user_lines;
        else if ($test$plusargs("short")) short_commands;
        else begin
            commands;
            press_next_note(8e6);
        end
        finish_bench;
    end
endmodule
