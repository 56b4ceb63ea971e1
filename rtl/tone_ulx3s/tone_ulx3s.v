// A tone on the ULX3S (ECP5, LFE5U-85F-6BG381C as shipped, or the 12F, 25F or 45F): the
// quadrature NCO example at the board's 25 MHz oscillator, no PLL, sine and cosine each at the
// volume set (tone_volume.v) into a 4-bit sigma-delta DAC (sigma_delta_ladder.v) driving one of
// the board's resistor ladders at the 3.5 mm jack: the sine on the left channel (audio_l), the
// cosine on the right (audio_r). Its frequency and volume are set over the FT231X's serial port
// (115200 baud, 8N1) by the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0 to
// v16, ?), through tone_serial.v, or the note stepped by the button F1 (btn[1], tone_button.v):
// f_out = phase_inc * 25 MHz / 2^32, 440 Hz (phase_inc 75591) at v6 from power-up. led[0] is
// the NCO's valid; the other LEDs stay off.
module tone_ulx3s (
    input wire clk_25mhz,
    input wire ftdi_txd,  // the host's transmit: the FPGA receives
    output wire ftdi_rxd,
    input wire [1:1] btn,  // F1, pressed high
    output wire [3:0] audio_l,
    output wire [3:0] audio_r,
    output wire [7:0] led
);
    localparam CLK_HZ = 25_000_000;
    wire clk = clk_25mhz;

    wire rst;
    power_on_reset por (
        .clk(clk),
        .rst(rst)
    );

    // The button read every 2^16 edges, 2.6 ms.
    wire set;
    wire [7:0] set_note;
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_button #(
        .TICK_W(16)
    ) button (
        .clk(clk),
        .rst(rst),
        .btn_n(!btn[1]),
        .set(set),
        .note(set_note)
    );
    tone_serial #(
        .CLK_HZ(CLK_HZ),
        .BAUD  (115_200)
    ) serial (
        .clk(clk),
        .rst(rst),
        .rx(ftdi_txd),
        .tx(ftdi_rxd),
        .set(set),
        .set_note(set_note),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // nco_basic, the products in fabric: ce high, a new sample at every edge for the DACs, and no
    // offset.
    wire valid;
    wire [15:0] sine, cosine;
    nco_basic osc (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
    wire [15:0] sine_out, cosine_out;
    tone_volume sine_volume (
        .clk(clk),
        .sample(sine),
        .volume(volume),
        .out(sine_out)
    );
    tone_volume cosine_volume (
        .clk(clk),
        .sample(cosine),
        .volume(volume),
        .out(cosine_out)
    );
    sigma_delta_ladder left (
        .clk(clk),
        .rst(rst),
        .sample(sine_out),
        .out(audio_l)
    );
    sigma_delta_ladder right (
        .clk(clk),
        .rst(rst),
        .sample(cosine_out),
        .out(audio_r)
    );

    assign led = {7'd0, valid};
endmodule
