`timescale 1ns / 1ps
// nco_up5k_bytes against nco with DSP = 1 given the same phase_inc directly, which it takes a byte
// at a time and loaded (bytes written in a shuffled order, one of them twice), with quadrature
// following a bit of the reference's sine, so that it picks the sine or the cosine at random
// edges: at every edge, its valid and sample are the reference's valid and the output picked,
// of the edge before (wrapper_bench.vh, LAG 1).
module nco_up5k_bytes_tb;
    localparam EDGES = 400;
    localparam LAG = 1;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg [7:0] data = 8'd0;
    reg [1:0] sel = 2'd0;
    reg write = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sample, sine_ref, cosine_ref;
    wire quadrature = sine_ref[3];
    wire [16:0] out = {valid, sample}, out_ref = {valid_ref, quadrature ? cosine_ref : sine_ref};
    nco_up5k_bytes dut (
        .clk(clk),
        .rst(rst),
        .data(data),
        .sel(sel),
        .write(write),
        .load(load),
        .quadrature(quadrature),
        .valid(valid),
        .sample(sample)
    );
    nco #(
        .DSP(1)
    ) reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sine(sine_ref),
        .cosine(cosine_ref)
    );

`define WRAPPER_BYTES
`include "serial_word/wrapper_bench.vh"
`undef WRAPPER_BYTES
endmodule
