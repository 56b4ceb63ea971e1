// The DDS example on an iCE40 UP5K-SG48, whose 39 I/O pins cannot take its 51 ports: phase_inc is
// shifted in at sdi, one bit an edge, and loaded whole on an edge with load high.
module dds_up5k (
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
    dds synth (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid),
        .sample(sample)
    );
endmodule
