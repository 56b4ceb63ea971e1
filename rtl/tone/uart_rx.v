// A UART receiver, 8N1, least significant bit first: each frame's byte in data, with strobe high
// for one edge; data holds it from then until the middle of the next frame's first data bit.
// CLKS_PER_BIT, 4 or more, is the clock over the baud rate, rounded, as the instance gives it
// (tone_serial.v). A frame starts at a falling edge of rx, so that after a frame whose stop bit is
// low (a framing error, or a break: rx held low) the receiver waits for the line to go high before
// the next start bit. Each bit is sampled at its middle; a start bit that does not last to its
// middle, or a frame whose stop bit is low, is dropped.
module uart_rx #(
    parameter CLKS_PER_BIT = 4
) (
    input wire clk,
    input wire rst,
    input wire rx,
    output reg strobe,
    output wire [7:0] data
);
    if (CLKS_PER_BIT < 4) begin : check
        uart_rx_CLKS_PER_BIT_must_be_4_or_more stop ();
    end
    localparam CW = $clog2(CLKS_PER_BIT);
    localparam integer HALF_EDGES = CLKS_PER_BIT / 2 - 1, LAST_EDGE = CLKS_PER_BIT - 1;
    localparam [CW-1:0] HALF = HALF_EDGES[CW-1:0];
    localparam [CW-1:0] LAST = LAST_EDGE[CW-1:0];

    reg [2:0] sync;  // rx brought into clk's domain, and its sample before; the line idles high
    reg busy;
    reg [3:0] bit_n;  // 0 the start bit, 1..8 the data bits, 9 the stop bit
    reg [CW-1:0] count;  // edges to the middle of the next bit
    reg [7:0] shift;
    assign data = shift;

    always @(posedge clk) begin
        sync <= {sync[1:0], rx};
        strobe <= 1'b0;
        if (rst) begin
            sync <= 3'b111;
            busy <= 1'b0;
        end else if (!busy) begin
            if (sync[2] && !sync[1]) begin
                busy <= 1'b1;
                bit_n <= 4'd0;
                count <= HALF;
            end
        end else if (count != 0) begin
            count <= count - 1'b1;
        end else begin
            count <= LAST;
            bit_n <= bit_n + 1'b1;
            if (bit_n == 4'd0) begin
                if (sync[1]) busy <= 1'b0;
            end else if (bit_n == 4'd9) begin
                busy <= 1'b0;
                strobe <= sync[1];
            end else begin
                shift <= {sync[1], shift[7:1]};
            end
        end
    end
endmodule
