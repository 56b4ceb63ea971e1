// The NCO example on an iCE40 UP5K-SG48, with its products in SB_MAC16 blocks (DSP = 1, as
// bench/designs.txt builds it). Its ports do not fit the 39 I/O pins, so it is nco_basic (ce 1, no
// offset), with phase_inc shifted in at sdi, one bit an edge, and loaded whole on an edge with
// load high.
module nco_up5k #(
    parameter DSP = 1
) (
    input wire clk,
    input wire rst,
    input wire sdi,
    input wire load,
    output wire valid,
    output wire [15:0] sine,
    output wire [15:0] cosine
);
    wire [31:0] phase_inc;
    serial_word loader (
        .clk (clk),
        .sdi (sdi),
        .load(load),
        .word(phase_inc)
    );
    nco_basic #(
        .DSP(DSP)
    ) osc (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
endmodule
