// A UART transmitter, 8N1, least significant bit first: an edge with send high while busy is low
// starts the frame of data; busy is high until its stop bit has lasted its full time.
// CLKS_PER_BIT, 4 or more, is the clock over the baud rate, rounded, as the instance gives it
// (tone_serial.v).
module uart_tx #(
    parameter CLKS_PER_BIT = 4
) (
    input wire clk,
    input wire rst,
    input wire send,
    input wire [7:0] data,
    output reg tx,
    output wire busy
);
    if (CLKS_PER_BIT < 4) begin : check
        uart_tx_CLKS_PER_BIT_must_be_4_or_more stop ();
    end
    localparam CW = $clog2(CLKS_PER_BIT);
    localparam integer LAST_EDGE = CLKS_PER_BIT - 1;
    localparam [CW-1:0] LAST = LAST_EDGE[CW-1:0];

    reg [7:0] shift;  // the bits still to go, stop bit filled in from the top
    reg [3:0] left;  // bits of the frame not yet finished, the one on tx included
    reg [CW-1:0] count;  // edges left of the bit on tx
    assign busy = left != 0;

    always @(posedge clk) begin
        if (rst) begin
            tx <= 1'b1;
            left <= 4'd0;
        end else if (left == 0) begin
            if (send) begin
                tx <= 1'b0;
                shift <= data;
                left <= 4'd10;
                count <= LAST;
            end
        end else if (count != 0) begin
            count <= count - 1'b1;
        end else begin
            left <= left - 1'b1;
            count <= LAST;
            if (left != 1) begin
                tx <= shift[0];
                shift <= {1'b1, shift[7:1]};
            end
        end
    end
endmodule
