// A tone on the iCEBreaker (iCE40 UP5K-SG48): tone_core.v with the quadrature NCO example at the
// board's 12 MHz clock, its sine and cosine each into a second-order sigma-delta DAC on PMOD 1A
// pins 1 and 2. Its frequency and volume are set over the USB serial port (115200 baud, 8N1) by
// the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0 to v16, ?), or the note
// stepped by the button (tone_button.v): f_out = phase_inc * 12 MHz / 2^32, 440 Hz (phase_inc
// 157482) at v6 from power-up. The green LED is the NCO's valid; the red LED stays off.
module tone_icebreaker (
    input wire clk,
    input wire rx,
    output wire tx,
    input wire btn_n,
    output wire dac,
    output wire dac_cos,
    output wire led_red_n,
    output wire led_green_n
);
    wire valid;
    tone_core #(.CLK_HZ(12_000_000), .OSC(1), .CHANNELS(2), .BUTTON(1)) core (
        .clk(clk), .rst_in(1'b0), .rx(rx), .tx(tx), .btn_n(btn_n),
        .out0(dac), .out1(dac_cos), .valid(valid)
    );
    assign led_red_n = 1'b1;
    assign led_green_n = !valid;
endmodule
