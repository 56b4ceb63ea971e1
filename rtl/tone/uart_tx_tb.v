`timescale 1ns / 1ps
// uart_tx at 13 clocks a bit: idle high after a reset; each byte a frame of a start bit, 8 data bits
// from the least significant, and a stop bit, each held for exactly 13 edges; busy high from the
// edge that takes send to the end of the stop bit; and bytes given back to back, send held high,
// come out with nothing between the frames but their stop bits.
module uart_tx_tb;
    localparam integer CPB = 13;
    localparam integer BYTES = 5;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg send = 1'b0;
    reg [7:0] data = 8'd0;
    wire tx, busy;
    uart_tx #(
        .CLKS_PER_BIT(CPB)
    ) dut (
        .clk(clk),
        .rst(rst),
        .send(send),
        .data(data),
        .tx(tx),
        .busy(busy)
    );

    integer failures = 0, n = 0, b, k, f, at;
    reg [7:0] bytes[0:BYTES-1];
    reg line[0:8191];  // tx after each edge from the first send on
    reg busy_line[0:8191];
    integer starts[0:BYTES-1];
    task edge_;
        begin
            #5 clk = 1'b1;
            #1;
            line[n] = tx;
            busy_line[n] = busy;
            n = n + 1;
            #4 clk = 1'b0;
        end
    endtask
    task check(input ok, input [8*48-1:0] what);
        if (!ok) begin
            $display("FAIL: %0s", what);
            failures = failures + 1;
        end
    endtask

    initial begin
        bytes[0] = 8'h55;
        bytes[1] = 8'h00;
        bytes[2] = 8'hFF;
        bytes[3] = 8'hA3;
        bytes[4] = 8'h0D;
        #5 clk = 1'b1;
        #5 clk = 1'b0;
        rst = 1'b0;
        check(tx === 1'b1 && busy === 1'b0, "not idle after a reset");
        // The first byte alone, then an idle gap, then the rest back to back.
        data = bytes[0];
        send = 1'b1;
        edge_;
        send = 1'b0;
        while (busy) edge_;
        for (k = 0; k < 3 * CPB; k = k + 1) edge_;
        send = 1'b1;
        for (f = 1; f < BYTES; f = f + 1) begin
            data = bytes[f];
            edge_;
            while (busy) edge_;
        end
        send = 1'b0;
        for (k = 0; k < 2 * CPB; k = k + 1) edge_;

        // Decode the line: each frame from its falling edge, every bit level for all its edges.
        at = 0;
        for (f = 0; f < BYTES; f = f + 1) begin
            while (at < n && line[at]) at = at + 1;
            starts[f] = at;
            for (b = 0; b < 10; b = b + 1)
                for (k = 0; k < CPB; k = k + 1)
                    check(line[at+b*CPB+k] === (b == 0 ? 1'b0 : b == 9 ? 1'b1 : bytes[f][b-1]),
                          "a bit of a frame wrong or not 13 edges long");
            for (k = 0; k < 10 * CPB; k = k + 1) check(busy_line[at+k] === 1'b1, "busy low in a frame");
            $display("frame %0d: %h from edge %0d", f, bytes[f], at);
            at = at + 10 * CPB;
            check(busy_line[at] === 1'b0, "busy high after the stop bit");
        end
        // Back to back: the next start bit follows the stop bit within one edge.
        for (f = 2; f < BYTES; f = f + 1)
            check(starts[f] - starts[f-1] <= 10 * CPB + 1, "a gap between frames sent back to back");
        check(starts[1] - starts[0] > 12 * CPB, "the idle gap is missing");
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
