// Everything the Verilated tests drive, in one model: sine_rom with a register that samples dout
// on the same rising edge (as the next stage of a pipeline does), the DDS example, and the NCO
// example built both ways. All share clk; each test drives and reads its own part.
module models (
    input wire clk,
    input wire [9:0] addr,
    output wire [15:0] dout,
    output reg [15:0] q,
    input wire rst,
    input wire [31:0] phase_inc,
    output wire dds_valid,
    output wire [15:0] dds_sample,
    output wire nco_valid,
    output wire [15:0] nco_sine,
    output wire [15:0] nco_cosine,
    output wire dsp_valid,
    output wire [15:0] dsp_sine,
    output wire [15:0] dsp_cosine
);
    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );
    always @(posedge clk) q <= dout;

    dds dds (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(dds_valid),
        .sample(dds_sample)
    );

    nco nco (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(nco_valid),
        .sine(nco_sine),
        .cosine(nco_cosine)
    );

    nco #(
        .DSP(1)
    ) nco_dsp (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(dsp_valid),
        .sine(dsp_sine),
        .cosine(dsp_cosine)
    );
endmodule
