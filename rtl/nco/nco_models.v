// The NCO as its model test (nco_test) drives it, in one Verilated model: built four ways (DSP = 0,
// 1 and 2, and DSP = 0 with FINE = 0), on the same clk, rst, ce, phase_inc and phase_offset
// (phase_offset2, the DDS's second offset in the tests' fixture, is not used). The LATENCY of each
// build is a port, so that the test reads it from the design.
module nco_models (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    input wire [31:0] phase_offset2,
    output wire nco_valid,
    output wire [15:0] nco_sine,
    output wire [15:0] nco_cosine,
    output wire dsp_valid,
    output wire [15:0] dsp_sine,
    output wire [15:0] dsp_cosine,
    output wire mul_valid,
    output wire [15:0] mul_sine,
    output wire [15:0] mul_cosine,
    output wire coarse_valid,
    output wire [15:0] coarse_sine,
    output wire [15:0] coarse_cosine,
    output wire [31:0] nco_latency,
    output wire [31:0] dsp_latency,
    output wire [31:0] mul_latency,
    output wire [31:0] coarse_latency
);
    assign nco_latency = osc.LATENCY;
    assign dsp_latency = osc_dsp.LATENCY;
    assign mul_latency = osc_mul.LATENCY;
    assign coarse_latency = osc_coarse.LATENCY;
    wire unused_offset2 = &{1'b0, phase_offset2};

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
