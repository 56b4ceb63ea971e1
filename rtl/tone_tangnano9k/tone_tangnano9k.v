// A tone on the Tang Nano 9K (Gowin GW1NR-LV9QN88PC6/I5): the DDS example at the board's 27 MHz
// oscillator, no PLL, at the volume set (tone_volume.v), into a second-order sigma-delta DAC on
// header pin 25 (bank 2, 3.3 V). Its frequency and volume are set over the board's USB serial
// port (115200 baud, 8N1) by the lines of tone_command.v (Hz, a note, x and phase_inc in hex, v0
// to v16, ?), through tone_serial.v, or the note stepped by S1 (tone_button.v); S2 held restarts
// the design: f_out = phase_inc * 27 MHz / 2^32, 440 Hz (phase_inc 69992) at v6, as from
// power-up. led_n[0] (active low, as all six) is the DDS's valid; the others stay off.
module tone_tangnano9k (
    input wire clk,
    input wire uart_rx,
    output wire uart_tx,
    input wire s1_n,
    input wire s2_n,
    output wire dac,
    output wire [5:0] led_n
);
    localparam CLK_HZ = 27_000_000;

    // The power-up reset, and S2 held, through two flip-flops into clk's domain.
    wire por_rst;
    power_on_reset por (
        .clk(clk),
        .rst(por_rst)
    );
    reg [1:0] s2 = 2'b00;
    always @(posedge clk) s2 <= {s2[0], !s2_n};
    wire rst = por_rst || s2[1];

    // S1 read every 2^16 edges, 2.4 ms.
    wire set;
    wire [7:0] set_note;
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_button #(
        .TICK_W(16)
    ) button (
        .clk(clk),
        .rst(rst),
        .btn_n(s1_n),
        .set(set),
        .note(set_note)
    );
    tone_serial #(
        .CLK_HZ(CLK_HZ),
        .BAUD  (115_200)
    ) serial (
        .clk(clk),
        .rst(rst),
        .rx(uart_rx),
        .tx(uart_tx),
        .set(set),
        .set_note(set_note),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // dds with ce high, a new sample at every edge, and no offset.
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

    assign led_n = ~{5'd0, valid};
endmodule
