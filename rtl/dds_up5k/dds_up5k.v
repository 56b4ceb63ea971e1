// The DDS example on an iCE40 UP5K-SG48, whose 39 I/O pins cannot take its ports: as dds_basic
// (ce 1, no offset), with phase_inc shifted in at sdi, one bit an edge, and loaded whole on an
// edge with load high. The UP5K's routing is slow beside its logic, so the accumulator's carries
// are pipelined in slices of 2 bits (PHASE_W), not 4.
module dds_up5k #(
    parameter PHASE_W = 2
) (
    input wire clk,
    input wire rst,
    input wire sdi,
    input wire load,
    output wire valid,
    output wire [15:0] sample
);
    wire [31:0] phase_inc;
    serial_word loader (
        .clk (clk),
        .sdi (sdi),
        .load(load),
        .word(phase_inc)
    );
    dds_basic #(
        .PHASE_W(PHASE_W)
    ) synth (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sample(sample)
    );
endmodule
