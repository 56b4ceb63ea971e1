// The 32-bit phase accumulator of both examples, dds (examples/dds) and nco (examples/nco): four
// 8-bit slices with pipelined carries, so that no carry runs through more than 8 bits in one
// edge. Slice n adds byte n of phase_inc, delayed n edges, and the carry that slice n-1 produced
// on the edge before, so it holds byte n of the phase as it stood n edges earlier; each slice is
// then delayed 3 - n edges more. So phase is the whole phase as it stood 3 edges earlier. rst
// clears every stage: at an edge with rst high the accumulator becomes 0, and phase shows 0 from
// then until the first phase after the reset comes out, 3 edges later.
module dds_phase (
    input wire clk,
    input wire rst,
    input wire [31:0] phase_inc,
    output wire [31:0] phase
);
    reg [7:0] inc1, inc2a, inc2, inc3a, inc3b, inc3;  // byte n of phase_inc, n edges late
    reg [7:0] acc0, acc1, acc2, acc3;  // byte n of the phase, n edges late
    reg c0, c1, c2;  // carry out of slices 0, 1 and 2
    reg [7:0] acc0_a, acc0_b, acc0_c, acc1_a, acc1_b, acc2_a;  // the slices brought into step
    always @(posedge clk) begin
        if (rst) begin
            {inc1, inc2a, inc2, inc3a, inc3b, inc3} <= 48'd0;
            {c0, acc0, c1, acc1, c2, acc2, acc3} <= 35'd0;
            {acc0_a, acc0_b, acc0_c, acc1_a, acc1_b, acc2_a} <= 48'd0;
        end else begin
            inc1 <= phase_inc[15:8];
            {inc2, inc2a} <= {inc2a, phase_inc[23:16]};
            {inc3, inc3b, inc3a} <= {inc3b, inc3a, phase_inc[31:24]};
            {c0, acc0} <= {1'b0, acc0} + {1'b0, phase_inc[7:0]};
            {c1, acc1} <= {1'b0, acc1} + {1'b0, inc1} + {8'd0, c0};
            {c2, acc2} <= {1'b0, acc2} + {1'b0, inc2} + {8'd0, c1};
            acc3 <= acc3 + inc3 + {7'd0, c2};
            {acc0_c, acc0_b, acc0_a} <= {acc0_b, acc0_a, acc0};
            {acc1_b, acc1_a} <= {acc1_a, acc1};
            acc2_a <= acc2;
        end
    end
    assign phase = {acc3, acc2_a, acc1_b, acc0_c};
endmodule
