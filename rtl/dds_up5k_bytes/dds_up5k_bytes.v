// The DDS example on an iCE40 UP5K-SG48 in a second layout, to show its speed in a wrapper of
// another shape than dds_up5k: dds_basic (ce 1, no offset) with phase_inc written a byte at a time
// on an 8-bit bus (byte sel at an edge with write high, byte 0 the least significant), taken whole
// at an edge with load high, and valid and sample registered once more on their way out, so they
// come one edge later than dds_basic's. Its accumulator in slices of 2 bits, as in dds_up5k.
module dds_up5k_bytes #(
    parameter PHASE_W = 2
) (
    input wire clk,
    input wire rst,
    input wire [7:0] data,
    input wire [1:0] sel,
    input wire write,
    input wire load,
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
    wire synth_valid;
    wire [15:0] synth_sample;
    dds_basic #(
        .PHASE_W(PHASE_W)
    ) synth (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(synth_valid),
        .sample(synth_sample)
    );
    always @(posedge clk) {valid, sample} <= {synth_valid, synth_sample};
endmodule
