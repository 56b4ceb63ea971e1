// Everything the Verilated tests drive, in one model: sine_rom with a register that samples dout
// on the same rising edge (as the next stage of a pipeline does); the DDS example three ways, as
// it is, a second instance with its own phase_offset and one slice of 32 bits, and with DITHER = 1 at two seeds; and the NCO example
// built four ways (DSP = 0, 1 and 2, and DSP = 0 with FINE = 0). All share clk, rst, ce, phase_inc and phase_offset; each test drives and reads
// its own part. The LATENCY of each build is a port, so that the tests read it from the design.
module models (
    input wire clk,
    input wire [9:0] addr,
    output wire [15:0] dout,
    output reg [15:0] q,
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
    output wire nco_valid,
    output wire [15:0] nco_sine,
    output wire [15:0] nco_cosine,
    output wire dsp_valid,
    output wire [15:0] dsp_sine,
    output wire [15:0] dsp_cosine,
    output wire [31:0] dds_latency,
    output wire [31:0] dds2_latency,
    output wire [31:0] dds3_latency,
    output wire [31:0] dither_latency,
    output wire [31:0] nco_latency,
    output wire [31:0] dsp_latency,
    output wire mul_valid,
    output wire [15:0] mul_sine,
    output wire [15:0] mul_cosine,
    output wire [31:0] mul_latency,
    output wire coarse_valid,
    output wire [15:0] coarse_sine,
    output wire [15:0] coarse_cosine,
    output wire [31:0] coarse_latency
);
    assign coarse_latency = osc_coarse.LATENCY;
    assign mul_latency = osc_mul.LATENCY;
    assign dds_latency = synth.LATENCY;
    assign dds2_latency = synth2.LATENCY;
    assign dds3_latency = synth3.LATENCY;
    assign dither_latency = dithered.LATENCY;
    assign nco_latency = osc.LATENCY;
    assign dsp_latency = osc_dsp.LATENCY;

    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );
    always @(posedge clk) q <= dout;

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

    nco osc (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(nco_valid),
        .sine(nco_sine),
        .cosine(nco_cosine)
    );

    nco #(
        .DSP(1)
    ) osc_dsp (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(dsp_valid),
        .sine(dsp_sine),
        .cosine(dsp_cosine)
    );

    nco #(
        .DSP(2)
    ) osc_mul (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(mul_valid),
        .sine(mul_sine),
        .cosine(mul_cosine)
    );

    nco #(
        .FINE(0)
    ) osc_coarse (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .valid(coarse_valid),
        .sine(coarse_sine),
        .cosine(coarse_cosine)
    );
endmodule
