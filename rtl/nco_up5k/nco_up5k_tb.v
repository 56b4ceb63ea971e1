`timescale 1ns / 1ps
// nco_up5k against nco with DSP = 1 given the same phase_inc directly, which it takes shifted in at
// sdi and loaded: the same valid, sine and cosine at every edge (wrapper_bench.vh).
module nco_up5k_tb;
    localparam EDGES = 150;
    localparam SERIAL = 1;
    localparam LAG = 0;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg sdi = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sine, cosine, sine_ref, cosine_ref;
    wire [32:0] out = {valid, sine, cosine}, out_ref = {valid_ref, sine_ref, cosine_ref};
    nco_up5k dut (
        .clk(clk),
        .rst(rst),
        .sdi(sdi),
        .load(load),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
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

`include "serial_word/wrapper_bench.vh"
endmodule
