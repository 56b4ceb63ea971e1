// The DDS as its model test (dds_test) drives it, in one Verilated model: as it is, a second
// instance with its own phase_offset and one slice of 32 bits, one with the UP5K's slices of 2
// bits, and with DITHER = 1 at two seeds. All share clk, rst, ce, phase_inc and phase_offset; the
// LATENCY of each build is a port, so that the test reads it from the design.
module dds_models (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    input wire [31:0] phase_offset2,
    output wire dds_valid,
    output wire [15:0] dds_sample,
    output wire dds2_valid,
    output wire [15:0] dds2_sample,
    output wire dds3_valid,
    output wire [15:0] dds3_sample,
    output wire dither_valid,
    output wire [15:0] dither_sample,
    output wire [15:0] dither2_sample,
    output wire [31:0] dds_latency,
    output wire [31:0] dds2_latency,
    output wire [31:0] dds3_latency,
    output wire [31:0] dither_latency
);
    assign dds_latency = synth.LATENCY;
    assign dds2_latency = synth2.LATENCY;
    assign dds3_latency = synth3.LATENCY;
    assign dither_latency = dithered.LATENCY;

    dds synth (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(dds_valid),
        .sample(dds_sample)
    );

    dds #(
        .PHASE_W(32)
    ) synth2 (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset2),
        .valid(dds2_valid),
        .sample(dds2_sample)
    );

    // The slices of 2 bits of the UP5K's build, on the first instance's inputs.
    dds #(
        .PHASE_W(2)
    ) synth3 (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(dds3_valid),
        .sample(dds3_sample)
    );

    dds #(
        .DITHER(1)
    ) dithered (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(dither_valid),
        .sample(dither_sample)
    );

    // The same with a seed of its own.
    wire unused_dither2_valid;
    dds #(
        .DITHER(1),
        .SEED  (16'h1D2B)
    ) dithered2 (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(unused_dither2_valid),
        .sample(dither2_sample)
    );
endmodule
