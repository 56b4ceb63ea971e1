// The boards' tone, all but the pins: the power-up reset (and rst_in, held high, through two
// flip-flops into clk's domain), the serial port and its command line (tone_serial.v), the
// button that steps the note (tone_button.v), the oscillator with ce high and no offset, a new
// sample at every edge (the DAC's stream has no images of a lower sample rate to filter), each
// channel at the volume set (tone_volume.v) into its sigma-delta DAC. 440 Hz at v6 from reset.
//   CLK_HZ    the clock, Hz; BAUD the serial port's rate (8N1)
//   OSC       0: dds_basic, its sine on out0; 1: nco_basic (DSP = 0), its sine on out0, its
//             cosine on out1
//   CHANNELS  1: out0 alone (out1 held at 0); 2: both (OSC = 1)
//   DAC_W     1: sigma_delta, a pin a channel; 4: sigma_delta_ladder, a 4-bit resistor ladder
//   BUTTON    1: btn_n (low when pressed) steps the note, read every 2^TICK_W edges; 0: none
// valid is the oscillator's.
module tone_core #(
    parameter CLK_HZ = 12_000_000,
    parameter BAUD = 115_200,
    parameter OSC = 0,
    parameter CHANNELS = 1,
    parameter DAC_W = 1,
    parameter BUTTON = 0,
    parameter TICK_W = 15
) (
    input wire clk,
    input wire rst_in,
    input wire rx,
    output wire tx,
    input wire btn_n,
    output wire [DAC_W-1:0] out0,
    output wire [DAC_W-1:0] out1,
    output wire valid
);
    if (OSC != 0 && OSC != 1) begin : check_osc
        tone_core_OSC_must_be_0_or_1 stop ();
    end
    if (CHANNELS != 1 && !(CHANNELS == 2 && OSC == 1)) begin : check_channels
        tone_core_CHANNELS_must_be_1_or_2_with_OSC_1 stop ();
    end
    if (DAC_W != 1 && DAC_W != 4) begin : check_dac
        tone_core_DAC_W_must_be_1_or_4 stop ();
    end
    if (BUTTON != 0 && BUTTON != 1) begin : check_button
        tone_core_BUTTON_must_be_0_or_1 stop ();
    end

    wire por_rst;
    power_on_reset por (
        .clk(clk),
        .rst(por_rst)
    );
    reg [1:0] held = 2'b00;
    always @(posedge clk) held <= {held[0], rst_in};
    wire rst = por_rst || held[1];

    wire set;
    wire [7:0] set_note;
    if (BUTTON == 1) begin : stepped
        tone_button #(
            .TICK_W(TICK_W)
        ) button (
            .clk(clk),
            .rst(rst),
            .btn_n(btn_n),
            .set(set),
            .note(set_note)
        );
    end else begin : unstepped
        assign set = 1'b0;
        assign set_note = 8'd0;
        wire unused = btn_n;
    end
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_serial #(
        .CLK_HZ(CLK_HZ),
        .BAUD  (BAUD)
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

    wire [15:0] sine, cosine;
    if (OSC == 0) begin : synth
        // At these clocks the accumulator needs no pipelined slices.
        dds_basic #(
            .PHASE_W(32)
        ) osc (
            .clk(clk),
            .rst(rst),
            .phase_inc(phase_inc),
            .valid(valid),
            .sample(sine)
        );
        assign cosine = 16'd0;
    end else begin : quadrature
        // The products in fabric: an iCE40's DSP tiles cannot be read back from its bitstream
        // into a netlist to simulate, and at these clocks the fabric has room to spare.
        nco_basic osc (
            .clk(clk),
            .rst(rst),
            .phase_inc(phase_inc),
            .valid(valid),
            .sine(sine),
            .cosine(cosine)
        );
    end

    genvar c;
    for (c = 0; c < 2; c = c + 1) begin : channel
        wire [DAC_W-1:0] out;
        wire [15:0] wave = c == 0 ? sine : cosine;
        if (c < CHANNELS) begin : played
            wire [15:0] scaled;
            tone_volume scale (
                .clk(clk),
                .sample(wave),
                .volume(volume),
                .out(scaled)
            );
            if (DAC_W == 1) begin : pin
                sigma_delta dac (
                    .clk(clk),
                    .rst(rst),
                    .sample(scaled),
                    .out(out)
                );
            end else begin : ladder
                sigma_delta_ladder dac (
                    .clk(clk),
                    .rst(rst),
                    .sample(scaled),
                    .out(out)
                );
            end
        end else begin : silent
            assign out = {DAC_W{1'b0}};
            wire unused = &{1'b0, wave};
        end
    end
    assign out0 = channel[0].out;
    assign out1 = channel[1].out;
endmodule
