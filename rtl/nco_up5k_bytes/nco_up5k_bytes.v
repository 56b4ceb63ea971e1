// The NCO example on an iCE40 UP5K-SG48 in a second layout, to show its speed with DSP = 1 in a
// wrapper of another shape than nco_up5k: nco_basic with phase_inc written a byte at a time on an
// 8-bit bus (byte sel at an edge with write high, byte 0 the least significant) and taken whole at
// an edge with load high, as in dds_up5k_bytes, and one 16-bit output: at each edge it registers
// valid and the cosine if quadrature is high, the sine if not, so they come one edge later than
// nco_basic's.
module nco_up5k_bytes #(
    parameter DSP = 1
) (
    input wire clk,
    input wire rst,
    input wire [7:0] data,
    input wire [1:0] sel,
    input wire write,
    input wire load,
    input wire quadrature,
    output reg valid,
    output reg [15:0] sample
);
    wire [31:0] phase_inc;
    byte_word front (
        .clk(clk),
        .data(data),
        .sel(sel),
        .write(write),
        .load(load),
        .word(phase_inc)
    );
    wire osc_valid;
    wire [15:0] sine, cosine;
    nco_basic #(
        .DSP(DSP)
    ) osc (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(osc_valid),
        .sine(sine),
        .cosine(cosine)
    );
    always @(posedge clk) {valid, sample} <= {osc_valid, quadrature ? cosine : sine};
endmodule
