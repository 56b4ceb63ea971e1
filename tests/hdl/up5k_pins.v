// The examples on an iCE40 UP5K-SG48, whose 39 I/O pins cannot take their ports: phase_inc is
// shifted in serially, one bit an edge, and loaded whole on an edge with load high. The NCO is
// built with its products in SB_MAC16 blocks.
module dds_up5k (
    input wire clk,
    input wire rst,
    input wire sdi,
    input wire load,
    output wire valid,
    output wire [15:0] sample
);
    reg [31:0] shift, phase_inc;
    always @(posedge clk) begin
        shift <= {shift[30:0], sdi};
        if (load) phase_inc <= shift;
    end
    dds dds (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sample(sample)
    );
endmodule

module nco_up5k (
    input wire clk,
    input wire rst,
    input wire sdi,
    input wire load,
    output wire valid,
    output wire [15:0] sine,
    output wire [15:0] cosine
);
    reg [31:0] shift, phase_inc;
    always @(posedge clk) begin
        shift <= {shift[30:0], sdi};
        if (load) phase_inc <= shift;
    end
    nco #(
        .DSP(1)
    ) nco (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
endmodule
