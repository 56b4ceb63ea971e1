// dds with the port list of its first version: clock enable tied high, no phase offset. A design
// that needs neither uses it as it is; the Fmax runs build it beside dds, to show what ce and
// phase_offset cost.
module dds_basic #(
    parameter PHASE_W = 4
) (
    input wire clk,
    input wire rst,
    input wire [31:0] phase_inc,
    output wire valid,
    output wire [15:0] sample
);
    dds #(
        .PHASE_W(PHASE_W)
    ) synth (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid),
        .sample(sample)
    );
endmodule
