`timescale 1ns / 1ps
// uart_rx at 104 clocks a bit: bytes framed with idle between them and back to back, at the
// nominal rate and 2 % slow and fast, each taken once with strobe high for one edge; a frame whose
// stop bit is low, a low glitch shorter than half a bit, and breaks (rx low from a frame and a half
// to 1 ms) give nothing, and the frame after each is taken as it should be.
module uart_rx_tb;
    localparam integer CPB = 104;
    localparam real CLK_NS = 10.0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg rx = 1'b1;
    wire strobe;
    wire [7:0] data;
    uart_rx #(
        .CLKS_PER_BIT(CPB)
    ) dut (
        .clk(clk),
        .rst(rst),
        .rx(rx),
        .strobe(strobe),
        .data(data)
    );
    initial forever #(CLK_NS / 2) clk = ~clk;

    // What was received, in order.
    reg [7:0] got[0:63];
    integer received = 0, long_strobes = 0;
    reg strobe_was = 1'b0;
    always @(posedge clk) begin
        if (strobe) begin
            got[received] <= data;
            received <= received + 1;
        end
        if (strobe && strobe_was) long_strobes <= long_strobes + 1;
        strobe_was <= strobe;
    end

    // frame(BYTE, BIT_NS, STOP): one frame on rx, the stop bit at level STOP.
    integer i;
    task frame(input [7:0] byte_, input real bit_ns, input stop);
        begin
            rx = 1'b0;
            #(bit_ns);
            for (i = 0; i < 8; i = i + 1) begin
                rx = byte_[i];
                #(bit_ns);
            end
            rx = stop;
            #(bit_ns);
            rx = 1'b1;
        end
    endtask

    reg [7:0] want[0:63];
    integer wanted = 0, failures = 0, r, k;
    real bit_ns;
    reg [7:0] bytes[0:4];
    initial begin
        bytes[0] = 8'h00;
        bytes[1] = 8'hFF;
        bytes[2] = 8'h55;
        bytes[3] = 8'hAA;
        bytes[4] = 8'h81;
        #(3 * CLK_NS) rst = 1'b0;
        #(5 * CPB * CLK_NS);
        for (r = 0; r < 3; r = r + 1) begin
            bit_ns = CPB * CLK_NS * (r == 0 ? 1.0 : r == 1 ? 0.98 : 1.02);
            // With idle between, then back to back.
            for (k = 0; k < 5; k = k + 1) begin
                frame(bytes[k], bit_ns, 1'b1);
                want[wanted] = bytes[k];
                wanted = wanted + 1;
                #(2 * bit_ns);
            end
            for (k = 0; k < 5; k = k + 1) begin
                frame(bytes[4-k], bit_ns, 1'b1);
                want[wanted] = bytes[4-k];
                wanted = wanted + 1;
            end
            #(3 * bit_ns);
        end
        // A low stop bit, then a good frame; a glitch of 0.3 bit, then a good frame.
        bit_ns = CPB * CLK_NS;
        frame(8'h3C, bit_ns, 1'b0);
        #(2 * bit_ns);
        frame(8'hC3, bit_ns, 1'b1);
        want[wanted] = 8'hC3;
        wanted = wanted + 1;
        #(2 * bit_ns);
        rx = 1'b0;
        #(0.3 * bit_ns);
        rx = 1'b1;
        #(2 * bit_ns);
        frame(8'h5A, bit_ns, 1'b1);
        want[wanted] = 8'h5A;
        wanted = wanted + 1;
        #(3 * bit_ns);
        // Breaks: rx low for a frame and a half, for 40 bits and for 1 ms, then high again; each
        // gives nothing (the receiver waits for the idle line after its low stop bit), and the
        // frame after it, a bit after the line returns, is taken as it should be.
        for (k = 0; k < 3; k = k + 1) begin
            rx = 1'b0;
            #(k == 0 ? 15.0 * bit_ns : k == 1 ? 40.0 * bit_ns : 1.0e6);
            rx = 1'b1;
            #(bit_ns);
            frame(8'hA5 ^ k[7:0], bit_ns, 1'b1);
            want[wanted] = 8'hA5 ^ k[7:0];
            wanted = wanted + 1;
            #(2 * bit_ns);
        end
        // A frame whose stop bit is low, the line held low half a bit more: the same.
        frame(8'h0F, bit_ns, 1'b0);
        rx = 1'b0;
        #(0.5 * bit_ns);
        rx = 1'b1;
        #(bit_ns);
        frame(8'hF0, bit_ns, 1'b1);
        want[wanted] = 8'hF0;
        wanted = wanted + 1;
        #(3 * bit_ns);

        $display("%0d bytes received, %0d expected", received, wanted);
        if (received != wanted) failures = failures + 1;
        for (k = 0; k < wanted && k < received; k = k + 1)
            if (got[k] !== want[k]) begin
                $display("FAIL: byte %0d is %h, not %h", k, got[k], want[k]);
                failures = failures + 1;
            end
        if (long_strobes != 0) failures = failures + 1;
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
