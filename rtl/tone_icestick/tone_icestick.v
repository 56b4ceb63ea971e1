// A tone on the iCEstick (iCE40 HX1K-TQ144): the DDS example at the board's 12 MHz clock, at the
// volume set (tone_volume.v), into a second-order sigma-delta DAC on PMOD J2 pin 1. Its frequency
// and volume are set over the USB serial port (115200 baud, 8N1) by the lines of tone_command.v
// (Hz, a note, x and phase_inc in hex, v0 to v16, ?), through tone_serial.v.
// f_out = phase_inc * 12 MHz / 2^32; it plays 440 Hz (phase_inc 157482) at v6 from power-up. The
// green LED is the DDS's valid; the red LEDs stay off. (Scalar LED ports: a netlist read back from
// the bitstream names each pin on its own.)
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
    localparam CLK_HZ = 12_000_000;

    wire rst;
    power_on_reset por (
        .clk(clk),
        .rst(rst)
    );

    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_serial #(
        .CLK_HZ(CLK_HZ),
        .BAUD  (115_200)
    ) serial (
        .clk(clk),
        .rst(rst),
        .rx(rx),
        .tx(tx),
        .set(1'b0),
        .set_note(8'd0),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // dds with ce high, a new sample at every edge (the DAC's stream has no images of a lower
    // sample rate to filter), and no offset; 12 MHz needs no slices in its accumulator.
    wire valid;
    wire [15:0] sample;
    dds #(
        .PHASE_W(32)
    ) synth (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid),
        .sample(sample)
    );
    wire [15:0] played;
    tone_volume scale (
        .clk(clk),
        .sample(sample),
        .volume(volume),
        .out(played)
    );
    sigma_delta modulator (
        .clk(clk),
        .rst(rst),
        .sample(played),
        .out(dac)
    );

    assign {led_red1, led_red2, led_red3, led_red4} = 4'b0000;
    assign led_green = valid;
endmodule
