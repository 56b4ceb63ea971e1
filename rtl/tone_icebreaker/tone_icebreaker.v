// A tone on the iCEBreaker (iCE40 UP5K-SG48): the quadrature NCO example at the board's 12 MHz
// clock, sine and cosine each at the volume set (tone_volume.v) into a second-order sigma-delta
// DAC, on PMOD 1A pins 1 and 2. Its frequency and volume are set over the USB serial port (115200
// baud, 8N1) by the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0 to v16, ?),
// through tone_serial.v, or the note stepped by the button (tone_button.v): f_out = phase_inc *
// 12 MHz / 2^32, 440 Hz (phase_inc 157482) at v6 from power-up. The green LED is the NCO's valid;
// the red LED stays off.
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
    localparam CLK_HZ = 12_000_000;

    wire rst;
    power_on_reset por (
        .clk(clk),
        .rst(rst)
    );

    wire set;
    wire [7:0] set_note;
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_button button (
        .clk(clk),
        .rst(rst),
        .btn_n(btn_n),
        .set(set),
        .note(set_note)
    );
    tone_serial #(
        .CLK_HZ(CLK_HZ),
        .BAUD  (115_200)
    ) serial (
        .clk(clk),
        .rst(rst),
        .rx(rx),
        .tx(tx),
        .set(set),
        .set_note(set_note),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // The products in fabric (DSP = 0): the bitstream's DSP tiles cannot be read back into a
    // netlist to simulate, and at 12 MHz the fabric build has room to spare. nco_basic: ce high, a
    // new sample at every edge (the DACs' streams have no images of a lower sample rate to
    // filter), and no offset.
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
    sigma_delta sine_dac (
        .clk(clk),
        .rst(rst),
        .sample(sine_out),
        .out(dac)
    );
    sigma_delta cosine_dac (
        .clk(clk),
        .rst(rst),
        .sample(cosine_out),
        .out(dac_cos)
    );

    assign led_red_n = 1'b1;
    assign led_green_n = !valid;
endmodule
