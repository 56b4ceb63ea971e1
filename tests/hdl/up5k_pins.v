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
    wire [31:0] phase_inc;
    serial_word word (
        .clk (clk),
        .sdi (sdi),
        .load(load),
        .word(phase_inc)
    );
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
    wire [31:0] phase_inc;
    serial_word word (
        .clk (clk),
        .sdi (sdi),
        .load(load),
        .word(phase_inc)
    );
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

// A 32-bit word shifted in at sdi, one bit an edge, and taken whole on an edge with load high.
module serial_word (
    input wire clk,
    input wire sdi,
    input wire load,
    output reg [31:0] word
);
    reg [31:0] shift;
    always @(posedge clk) begin
        shift <= {shift[30:0], sdi};
        if (load) word <= shift;
    end
endmodule
