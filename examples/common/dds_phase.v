// The phase of both examples, dds (examples/dds) and nco (examples/nco): a 32-bit accumulator that
// adds phase_inc at every enabled edge, plus phase_offset, pipelined in 8-bit slices so that no
// carry runs through more than 8 bits in one edge.
//
// Accumulator: slice n adds byte n of phase_inc, delayed n edges, and the carry that slice n-1
// produced on the edge before, so it holds byte n of the accumulator as it stood n edges earlier.
// Offset: slice n adds to that byte n of phase_offset, delayed to match, and the carry of offset
// slice n-1, one edge later. Each byte of the sum is then delayed 3 - n edges more, so phase is the
// whole of accumulator + offset as it stood 4 edges earlier.
//
// ce: at an edge with ce low (and rst low) no register moves; edges with ce high are the design's
// edges, and the latency counts them. rst is synchronous, active high, and acts at any edge,
// whatever ce: the accumulator becomes 0 and every stage of it is cleared, and the edge counts as
// an enabled edge for phase_offset, which is sampled then as at every enabled edge. So the phase
// of a reset edge is phase_offset, and it shows 4 enabled edges later.
module dds_phase (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output wire [31:0] phase
);
    wire step = ce || rst;

    reg [7:0] inc1, inc2a, inc2, inc3a, inc3b, inc3;  // byte n of phase_inc, n edges late
    reg [7:0] acc0, acc1, acc2, acc3;  // byte n of the accumulator, n edges late
    reg c0, c1, c2;  // carry out of accumulator slices 0, 1 and 2
    always @(posedge clk) begin
        if (rst) begin
            {inc1, inc2a, inc2, inc3a, inc3b, inc3} <= 48'd0;
            {c0, acc0, c1, acc1, c2, acc2, acc3} <= 35'd0;
        end else if (ce) begin
            inc1 <= phase_inc[15:8];
            {inc2, inc2a} <= {inc2a, phase_inc[23:16]};
            {inc3, inc3b, inc3a} <= {inc3b, inc3a, phase_inc[31:24]};
            {c0, acc0} <= {1'b0, acc0} + {1'b0, phase_inc[7:0]};
            {c1, acc1} <= {1'b0, acc1} + {1'b0, inc1} + {8'd0, c0};
            {c2, acc2} <= {1'b0, acc2} + {1'b0, inc2} + {8'd0, c1};
            acc3 <= acc3 + inc3 + {7'd0, c2};
        end
    end

    // Byte n of phase_offset, n + 1 edges late, beside accumulator byte n; sampled at reset edges too.
    reg [7:0] off0, off1a, off1, off2a, off2b, off2, off3a, off3b, off3c, off3;
    always @(posedge clk)
        if (step) begin
            off0 <= phase_offset[7:0];
            {off1, off1a} <= {off1a, phase_offset[15:8]};
            {off2, off2b, off2a} <= {off2b, off2a, phase_offset[23:16]};
            {off3, off3c, off3b, off3a} <= {off3c, off3b, off3a, phase_offset[31:24]};
        end

    // Byte n of accumulator + offset, n + 1 edges late, then all brought to 4 edges late.
    reg [7:0] sum0, sum1, sum2, sum3;
    reg s0, s1, s2;  // carry out of offset slices 0, 1 and 2
    reg [7:0] sum0_a, sum0_b, sum0_c, sum1_a, sum1_b, sum2_a;
    always @(posedge clk) begin
        if (rst) begin
            {s0, sum0, s1, sum1, s2, sum2, sum3} <= 35'd0;
            {sum0_a, sum0_b, sum0_c, sum1_a, sum1_b, sum2_a} <= 48'd0;
        end else if (ce) begin
            {s0, sum0} <= {1'b0, acc0} + {1'b0, off0};
            {s1, sum1} <= {1'b0, acc1} + {1'b0, off1} + {8'd0, s0};
            {s2, sum2} <= {1'b0, acc2} + {1'b0, off2} + {8'd0, s1};
            sum3 <= acc3 + off3 + {7'd0, s2};
            {sum0_c, sum0_b, sum0_a} <= {sum0_b, sum0_a, sum0};
            {sum1_b, sum1_a} <= {sum1_a, sum1};
            sum2_a <= sum2;
        end
    end
    assign phase = {sum3, sum2_a, sum1_b, sum0_c};
endmodule
