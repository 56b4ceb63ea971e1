// The boards' serial port: the command line of tone_command.v between a UART receiver on rx and a
// transmitter on tx, 8N1 at BAUD with a clock of CLK_HZ. phase_inc is the tone taken; an edge with
// set high takes the note set_note as if it had been typed; volume is the volume set, 0 to 16.
// After a reset phase_inc is INITIAL (0: the note A4 at CLK_HZ, 440 Hz) and the volume VOLUME.
module tone_serial #(
    parameter CLK_HZ = 12_000_000,
    parameter BAUD = 115_200,
    parameter [31:0] INITIAL = 32'd0,
    parameter [4:0] VOLUME = 5'd6
) (
    input wire clk,
    input wire rst,
    input wire rx,
    output wire tx,
    input wire set,
    input wire [7:0] set_note,
    output wire [31:0] phase_inc,
    output wire [4:0] volume
);
    // Clocks a bit, rounded: 104 for 115200 baud at 12 MHz, 0.16 % fast.
    localparam CLKS_PER_BIT = (CLK_HZ + BAUD / 2) / BAUD;

    wire rx_strobe, tx_busy, send;
    wire [7:0] rx_data, send_data;
    uart_rx #(
        .CLKS_PER_BIT(CLKS_PER_BIT)
    ) receiver (
        .clk(clk),
        .rst(rst),
        .rx(rx),
        .strobe(rx_strobe),
        .data(rx_data)
    );
    tone_command #(
        .CLK_HZ (CLK_HZ),
        .INITIAL(INITIAL),
        .VOLUME (VOLUME)
    ) command (
        .clk(clk),
        .rst(rst),
        .rx_strobe(rx_strobe),
        .rx_data(rx_data),
        .set(set),
        .set_note(set_note),
        .tx_busy(tx_busy),
        .send(send),
        .send_data(send_data),
        .phase_inc(phase_inc),
        .volume(volume)
    );
    uart_tx #(
        .CLKS_PER_BIT(CLKS_PER_BIT)
    ) transmitter (
        .clk(clk),
        .rst(rst),
        .send(send),
        .data(send_data),
        .tx(tx),
        .busy(tx_busy)
    );
endmodule
