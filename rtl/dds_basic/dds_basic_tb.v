`timescale 1ns / 1ps
// dds_basic against dds with ce high and phase_offset 0 given the same phase_inc directly: the same
// valid and sample at every edge (wrapper_bench.vh).
module dds_basic_tb;
    localparam EDGES = 400;
    localparam SERIAL = 0;
    localparam LAG = 0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg sdi = 1'b0, load = 1'b0;  // for a serial wrapper; this one takes phase_inc whole
    wire unused_serial = sdi ^ load;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sample, sample_ref;
    wire [16:0] out = {valid, sample}, out_ref = {valid_ref, sample_ref};
    dds_basic dut (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sample(sample)
    );
    dds reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sample(sample_ref)
    );

`include "serial_word/wrapper_bench.vh"
endmodule
