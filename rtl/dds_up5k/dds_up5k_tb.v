`timescale 1ns / 1ps
// dds_up5k against dds given the same phase_inc directly, which it takes shifted in at sdi and
// loaded: the same valid and sample at every edge (wrapper_bench.vh), at the wrapper's PHASE_W.
module dds_up5k_tb;
    localparam EDGES = 400;
    localparam SERIAL = 1;
    localparam LAG = 0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg sdi = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sample, sample_ref;
    wire [16:0] out = {valid, sample}, out_ref = {valid_ref, sample_ref};
    dds_up5k dut (
        .clk(clk),
        .rst(rst),
        .sdi(sdi),
        .load(load),
        .valid(valid),
        .sample(sample)
    );
    dds #(
        .PHASE_W(2)
    ) reference (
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
