// The phase of both designs, dds (rtl/dds) and nco (rtl/nco): a 32-bit accumulator that
// adds phase_inc at every enabled edge, plus phase_offset, pipelined in slices of W bits (8, or 4
// for the fastest clock) so that no carry runs through more than W bits in one edge.
//
// Accumulator: slice n adds its W bits of phase_inc, delayed n edges, and the carry that slice
// n-1 produced on the edge before, so it holds its bits of the accumulator as they stood n edges
// earlier. Offset: slice n adds to those its bits of phase_offset, delayed to match, and the carry
// of offset slice n-1, one edge later. Each slice of the sum is then delayed 32/W - 1 - n edges
// more, so phase is the whole of accumulator + offset as it stood 32/W edges earlier.
//
// Each add takes its carry in at an extra lowest bit, {x, c} + {y, 1}, where c + 1 carries c:
// so the carry enters the iCE40 carry chain through a logic cell of the chain's own, and not
// through one that the router adds. It gives its carry out at an extra top bit, {o, x} + {o, y}
// with o the carry's own register (o + o leaves that bit's sum the carry into it): so the carry
// leaves the chain through a sum of its own, in the logic cell of its register, and not through
// a cell that nextpnr adds and places apart from it.
//
// ce: at an edge with ce low (and rst low) no register moves; edges with ce high are the design's
// edges, and the latency counts them. rst is synchronous, active high, and acts at any edge,
// whatever ce: the accumulator becomes 0 and every stage of it is cleared, and the edge counts as
// an enabled edge for phase_offset, which is sampled then as at every enabled edge. So the phase
// of a reset edge is phase_offset, and it shows 32/W enabled edges later.
module dds_phase #(
    parameter W = 8
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [31:0] phase_inc,
    input wire [31:0] phase_offset,
    output wire [31:0] phase
);
    localparam N = 32 / W;  // slices

    if (W < 1 || 32 % W != 0) begin : check
        dds_phase_W_must_divide_32 stop ();
    end

    wire step = ce || rst;

    wire [N:0] carry, offset_carry;  // into slice n; none into slice 0
    assign carry[0] = 1'b0;
    assign offset_carry[0] = 1'b0;
    genvar n;
    for (n = 0; n < N; n = n + 1) begin : slice
        // Its bits of phase_inc, n edges late, and of phase_offset, n + 1 edges late.
        wire [W-1:0] inc, off;
        if (n == 0) begin : now
            assign inc = phase_inc[W-1:0];
        end else begin : late
            reg [W*n-1:0] line;  // stage k in bits W*k and up
            integer k;
            always @(posedge clk)
                if (rst) line <= {W * n{1'b0}};
                else if (ce) begin
                    line[W-1:0] <= phase_inc[W*n+:W];
                    for (k = 1; k < n; k = k + 1) line[W*k+:W] <= line[W*(k-1)+:W];
                end
            assign inc = line[W*(n-1)+:W];
        end
        reg [W*(n+1)-1:0] off_line;
        integer j;
        // A reset clears the older offsets: those of edges before it, whose phases never show,
        // but whose unknowns would stay in a simulation's carries (the sum's own, o + o).
        always @(posedge clk)
            if (step) begin
                off_line[W-1:0] <= phase_offset[W*n+:W];
                for (j = 1; j <= n; j = j + 1)
                    off_line[W*j+:W] <= rst ? {W{1'b0}} : off_line[W*(j-1)+:W];
            end
        assign off = off_line[W*n+:W];

        // Its bits of the accumulator, n edges late, and of the sum, n + 1 edges late.
        reg [W-1:0] acc_bits, sum_bits;
        reg acc_out, sum_out, unused_acc_low, unused_sum_low;
        always @(posedge clk) begin
            if (rst) begin
                {acc_out, acc_bits, unused_acc_low} <= {W + 2{1'b0}};
                {sum_out, sum_bits, unused_sum_low} <= {W + 2{1'b0}};
            end else if (ce) begin
                {acc_out, acc_bits, unused_acc_low} <=
                    {acc_out, acc_bits, carry[n]} + {acc_out, inc, 1'b1};
                {sum_out, sum_bits, unused_sum_low} <=
                    {sum_out, acc_bits, offset_carry[n]} + {sum_out, off, 1'b1};
            end
        end
        assign carry[n+1] = acc_out;
        assign offset_carry[n+1] = sum_out;

        // The sum brought to N edges late.
        if (n == N - 1) begin : last
            assign phase[W*n+:W] = sum_bits;
        end else begin : align
            reg [W*(N-1-n)-1:0] line;
            integer k;
            always @(posedge clk)
                if (rst) line <= {W * (N - 1 - n) {1'b0}};
                else if (ce) begin
                    line[W-1:0] <= sum_bits;
                    for (k = 1; k <= N - 2 - n; k = k + 1) line[W*k+:W] <= line[W*(k-1)+:W];
                end
            assign phase[W*n+:W] = line[W*(N-2-n)+:W];
        end
    end
    wire unused_carries = carry[N] ^ offset_carry[N];
endmodule
