`timescale 1ns / 1ps
// The Tang Nano 9K's tone design, RTL or its routed netlist, at 27 MHz: led_n[0] (valid) on and
// the other LEDs off after power-up, then the command lines of tone_bench.vh, with the one DAC pin
// measured; then a press of S1, bouncing, which must step to the next tone, and S2 held, which
// must hold the DAC at mid-scale while held (no pop) and bring back 440 Hz at v6. Ends with PASS
// or FAIL.
module tone_tangnano9k_tb;
    localparam real CLK_HZ = 27.0e6;
    localparam integer PINS = 1;
    localparam integer DAC_W = 1;

    reg clk = 1'b0;
    reg rx = 1'b1;
    reg pressed = 1'b0;  // the button that steps the notes
    reg s2_n = 1'b1;
    wire tx, dac;
    wire dac_cos = 1'b0;
    wire [5:0] led_n;
    tone_tangnano9k board (
        .clk(clk),
        .uart_rx(rx),
        .uart_tx(tx),
        .s1_n(!pressed),
        .s2_n(s2_n),
        .dac(dac),
        .led_n(led_n)
    );

`define TONE_BUTTON
`include "tone/tone_bench.vh"
`undef TONE_BUTTON

    initial begin
        #(2e5);
        check(led_n == 6'b111110, "led_n[0] (valid) not the only LED on 0.2 ms after power-up");
        if ($test$plusargs("lines")) user_lines;
        else if ($test$plusargs("short")) short_commands;
        else begin
            commands;
            press_next_note(8e6);
            // S2 held for 1 ms: the DAC at mid-scale while it is held (a 50 % stream: no pop), then
            // the power-up tone and volume again, once the filter has settled.
            s2_n = 1'b0;
            silence(8e5);
            s2_n = 1'b1;
            #(2e5);  // the filter's own settling
            measure(3.4e6, note_inc(4, 10), 6);
        end
        finish_bench;
    end
endmodule
