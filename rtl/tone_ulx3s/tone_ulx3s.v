// A tone on the ULX3S (ECP5, LFE5U-85F-6BG381C as shipped, or the 12F, 25F or 45F): tone_core.v
// with the quadrature NCO example at the board's 25 MHz oscillator, no PLL, its sine and cosine
// each into a 4-bit sigma-delta DAC (sigma_delta_ladder.v) driving one of the board's resistor
// ladders at the 3.5 mm jack: the sine on the left channel (audio_l), the cosine on the right
// (audio_r). Its frequency and volume are set over the FT231X's serial port (115200 baud, 8N1) by
// the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0 to v16, ?), or the note
// stepped by the button F1 (btn[1], read every 2^16 edges, 2.6 ms): f_out = phase_inc * 25 MHz /
// 2^32, 440 Hz (phase_inc 75591) at v6 from power-up. led[0] is the NCO's valid; the other LEDs
// stay off.
module tone_ulx3s (
    input wire clk_25mhz,
    input wire ftdi_txd,  // the host's transmit: the FPGA receives
    output wire ftdi_rxd,
    input wire [1:1] btn,  // F1, pressed high
    output wire [3:0] audio_l,
    output wire [3:0] audio_r,
    output wire [7:0] led
);
    tone_core #(.CLK_HZ(25_000_000), .OSC(1), .CHANNELS(2), .DAC_W(4), .BUTTON(1), .TICK_W(16)) core (
        .clk(clk_25mhz), .rst_in(1'b0), .rx(ftdi_txd), .tx(ftdi_rxd), .btn_n(!btn[1]),
        .out0(audio_l), .out1(audio_r), .valid(led[0])
    );
    assign led[7:1] = 7'd0;
endmodule
