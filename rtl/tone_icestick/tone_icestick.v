// A tone on the iCEstick (iCE40 HX1K-TQ144): tone_core.v with the DDS example at the board's
// 12 MHz clock, one second-order sigma-delta DAC on PMOD J2 pin 1, no button. Its frequency and
// volume are set over the USB serial port (115200 baud, 8N1) by the lines of tone_command.v (Hz, a
// note, x and phase_inc in hex, v0 to v16, ?): f_out = phase_inc * 12 MHz / 2^32; it plays 440 Hz
// (phase_inc 157482) at v6 from power-up. The green LED is the DDS's valid; the red LEDs stay off.
// (Scalar LED ports: a netlist read back from the bitstream names each pin on its own.)
module tone_icestick (
    input wire clk,
    input wire rx,
    output wire tx,
    output wire dac,
    output wire led_red1,
    output wire led_red2,
    output wire led_red3,
    output wire led_red4,
    output wire led_green
);
    wire unused_out1;
    tone_core #(.CLK_HZ(12_000_000), .OSC(0)) core (
        .clk(clk), .rst_in(1'b0), .rx(rx), .tx(tx), .btn_n(1'b1),
        .out0(dac), .out1(unused_out1), .valid(led_green)
    );
    assign {led_red1, led_red2, led_red3, led_red4} = 4'b0000;
endmodule
