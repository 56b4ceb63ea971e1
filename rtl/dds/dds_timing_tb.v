// Short runs of the DDS example for the timing diagrams in docs/. It prints a header of lane names and kinds,
// then the value of every lane in the middle of each half period of clk, one line each. Inputs
// change at falling edges, as a design clocked on rising edges drives them. The flow (sine_flow.wavejson)
// turns the output into WaveJSON.
`timescale 1ns / 1ps

// The DDS from power-up: no edge with rst high yet, then one, then a steady phase_inc of
// f_clk / 16 until the first samples of the new phase come out.
module dds_timing_tb;
    reg clk = 1'b0;
    reg rst = 1'b0;
    reg [31:0] phase_inc = 32'h10000000;
    wire valid;
    wire signed [15:0] sample;
    integer n;

    dds dut (.clk(clk), .rst(rst), .ce(1'b1), .phase_inc(phase_inc), .phase_offset(32'd0), .valid(valid),
             .sample(sample));

    initial begin
        $display("clk:clock rst:bit phase_inc:data valid:bit sample:data");
        for (n = 0; n < dut.LATENCY + 5; n = n + 1) begin
            rst = n == 1;
            #2.5 $display("0 %b 0x%h %b %0d", rst, phase_inc, valid, sample);
            #2.5 clk = 1'b1;
            #2.5 $display("1 %b 0x%h %b %0d", rst, phase_inc, valid, sample);
            #2.5 clk = 1'b0;
        end
        #2.5 $display("0 %b 0x%h %b %0d", rst, phase_inc, valid, sample);
    end
endmodule
