`timescale 1ns / 1ps
// dds_up5k_bytes against dds given the same phase_inc directly, which it takes a byte at a time
// and loaded (bytes written in a shuffled order, one of them twice): at every edge, its valid and
// sample are the reference's of the edge before (wrapper_bench.vh, LAG 1).
module dds_up5k_bytes_tb;
    localparam EDGES = 400;
    localparam LAG = 1;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg [7:0] data = 8'd0;
    reg [1:0] sel = 2'd0;
    reg write = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sample, sample_ref;
    wire [16:0] out = {valid, sample}, out_ref = {valid_ref, sample_ref};
    dds_up5k_bytes dut (
        .clk(clk),
        .rst(rst),
        .data(data),
        .sel(sel),
        .write(write),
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

`define WRAPPER_BYTES
`include "serial_word/wrapper_bench.vh"
`undef WRAPPER_BYTES
endmodule
