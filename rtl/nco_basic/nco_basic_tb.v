`timescale 1ns / 1ps
// nco_basic against nco with ce high and phase_offset 0 given the same phase_inc directly: the same
// valid, sine and cosine at every edge (wrapper_bench.vh).
module nco_basic_tb;
    localparam EDGES = 150;
    localparam SERIAL = 0;
    localparam LAG = 0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg sdi = 1'b0, load = 1'b0;  // for a serial wrapper; this one takes phase_inc whole
    wire unused_serial = sdi ^ load;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sine, cosine, sine_ref, cosine_ref;
    wire [32:0] out = {valid, sine, cosine}, out_ref = {valid_ref, sine_ref, cosine_ref};
    nco_basic dut (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
    nco reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sine(sine_ref),
        .cosine(cosine_ref)
    );

`include "serial_word/wrapper_bench.vh"
endmodule
