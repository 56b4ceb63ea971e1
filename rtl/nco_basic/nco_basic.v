// nco with the port list of its first version: clock enable tied high, no phase offset. A design
// that needs neither uses it as it is; the Fmax runs build it beside nco, to show what ce and
// phase_offset cost. DSP and FINE as in nco.
module nco_basic #(
    parameter DSP  = 0,
    parameter FINE = 1
) (
    input wire clk,
    input wire rst,
    input wire [31:0] phase_inc,
    output wire valid,
    output wire [15:0] sine,
    output wire [15:0] cosine
);
    nco #(
        .DSP (DSP),
        .FINE(FINE)
    ) osc (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
endmodule
