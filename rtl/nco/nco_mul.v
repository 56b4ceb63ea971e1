// p = floor(a * b / 2^WB), for a signed a and an unsigned b, WB + 1 enabled edges (ce high) after
// a and b, by shift and add, for any fabric; at an edge with ce low nothing moves. a_out is a,
// WB + 1 edges late, in step with p, and a_ahead is a one edge before that, for a sum to be
// started an edge early. Stage j adds a if bit j of b is set and halves the sum,
// s_j = floor((s_j-1 + b_j * a) / 2), so each edge has one adder of WA + 1 bits and the product
// runs at the speed of a short carry chain; the bits halved away are those below 2^WB, which the
// floor drops anyway.
module nco_mul #(
    parameter WA = 16,
    parameter WB = 15
) (
    input wire clk,
    input wire ce,
    input wire signed [WA-1:0] a,
    input wire [WB-1:0] b,
    output wire signed [WA-1:0] p,
    output wire signed [WA-1:0] a_out,
    output wire signed [WA-1:0] a_ahead
);
    // a, as it enters each stage: a_s[j] after j + 1 edges.
    reg [WA*(WB+1)-1:0] a_s;
    always @(posedge clk) if (ce) a_s <= {a_s[WA*WB-1:0], a};
    assign a_out = a_s[WA*(WB+1)-1-:WA];
    assign a_ahead = a_s[WA*WB-1-:WA];

    // add[j]: what stage j adds, a or 0 by bit j of b, worked out a stage ahead so that the
    // adder of stage j has nothing in front of it. b_s[j]: the bits of b still to come. The AND
    // is a LUT beside each register; as a choice of 0 it became the register's reset, one LUT
    // that drove 16 resets and that nextpnr put on a global buffer, 4 ns away on the HX8K.
    reg [WA*WB-1:0] add;
    reg [WB*(WB-1)-1:0] b_s;
    reg [WA*WB-1:0] s;  // s[j]: the sum after stage j
    wire [(WA+1)*WB-1:0] sum;  // stage j's sum, before halving
    wire [WB-1:0] unused_halved;
    genvar j;
    for (j = 0; j < WB; j = j + 1) begin : stage
        wire [WA-1:0] s_in = j == 0 ? {WA{1'b0}} : s[WA*j-1-:WA];
        wire [WA-1:0] add_j = add[WA*(j+1)-1-:WA];
        assign sum[(WA+1)*(j+1)-1-:WA+1] = {s_in[WA-1], s_in} + {add_j[WA-1], add_j};
        assign unused_halved[j] = sum[(WA+1)*j];
    end
    integer k;
    always @(posedge clk) if (ce) begin
        add[WA-1:0] <= a & {WA{b[0]}};
        b_s[WB-1:0] <= {1'b0, b[WB-1:1]};
        for (k = 1; k < WB; k = k + 1) begin
            add[WA*k+:WA] <= a_s[WA*(k-1)+:WA] & {WA{b_s[WB*(k-1)]}};
            if (k < WB - 1) b_s[WB*k+:WB] <= {1'b0, b_s[WB*(k-1)+1+:WB-1]};
        end
        for (k = 0; k < WB; k = k + 1) s[WA*k+:WA] <= sum[(WA+1)*k+1+:WA];
    end
    assign p = s[WA*WB-1-:WA];
    wire [WB-2:0] unused_b_last = b_s[WB*(WB-1)-1-:WB-1];
endmodule
