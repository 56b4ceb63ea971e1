// A tone on the Tang Nano 9K (Gowin GW1NR-LV9QN88PC6/I5): tone_core.v with the DDS example at the
// board's 27 MHz oscillator, no PLL, one second-order sigma-delta DAC on header pin 25 (bank 2,
// 3.3 V). Its frequency and volume are set over the board's USB serial port (115200 baud, 8N1) by
// the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0 to v16, ?), or the note
// stepped by S1 (read every 2^16 edges, 2.4 ms); S2 held restarts the design: f_out = phase_inc *
// 27 MHz / 2^32, 440 Hz (phase_inc 69992) at v6, as from power-up. led_n[0] (active low, as all
// six) is the DDS's valid; the others stay off.
module tone_tangnano9k (
    input wire clk,
    input wire uart_rx,
    output wire uart_tx,
    input wire s1_n,
    input wire s2_n,
    output wire dac,
    output wire [5:0] led_n
);
    wire valid, unused_out1;
    tone_core #(.CLK_HZ(27_000_000), .OSC(0), .BUTTON(1), .TICK_W(16)) core (
        .clk(clk), .rst_in(!s2_n), .rx(uart_rx), .tx(uart_tx), .btn_n(s1_n),
        .out0(dac), .out1(unused_out1), .valid(valid)
    );
    assign led_n = ~{5'd0, valid};
endmodule
