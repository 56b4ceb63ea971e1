// Short runs of sine_rom for the timing diagrams in docs/. It prints a header of lane names and kinds,
// then the value of every lane in the middle of each half period of clk, one line each. Inputs
// change at falling edges, as a design clocked on rising edges drives them. The flow (sine_flow.wavejson)
// turns the output into WaveJSON.
`timescale 1ns / 1ps

// sine_rom with a register that samples dout on the same edge: addr includes 303 and 1023, and
// holds 1023 for two edges.
module sine_rom_timing_tb;
    reg clk = 1'b0;
    reg [9:0] addr;
    wire [15:0] dout;
    reg [15:0] q;
    integer n;

    sine_rom dut (.clk(clk), .addr(addr), .dout(dout));
    always @(posedge clk) q <= dout;

    task half;
        begin
            #2.5 $display("1 %0d %0d %0d", addr, dout, q);
            #2.5;
        end
    endtask

    reg [9:0] addrs[0:6];
    initial begin
        addrs[0] = 0;
        addrs[1] = 1;
        addrs[2] = 303;
        addrs[3] = 1023;
        addrs[4] = 1023;
        addrs[5] = 512;
        addrs[6] = 2;
        $display("clk:clock addr:data dout:data q~(register~on~dout):data");
        for (n = 0; n < 7; n = n + 1) begin
            addr = addrs[n];
            #2.5 $display("0 %0d %0d %0d", addr, dout, q);
            #2.5 clk = 1'b1;
            half;
            clk = 1'b0;
        end
        #2.5 $display("0 %0d %0d %0d", addr, dout, q);
    end
endmodule
