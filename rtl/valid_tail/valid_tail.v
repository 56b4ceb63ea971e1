// The last stage of dds and nco: valid, and the output register q, for a pipeline of LATENCY
// enabled edges (ce high) from d's sources to q. At an edge with rst high, valid and q are
// cleared; from then on a 1 runs through a line of LATENCY - 1 stages at each enabled edge, and
// valid rises at the LATENCY-th, when q takes the first d that came from the phase of the reset
// edge. q is 0 while valid is low. The line's last stage, ready, rises one edge ahead of valid,
// so that what clears q comes straight from a register. At an edge with ce low (and rst low)
// nothing moves. LATENCY is 3 or more.
module valid_tail #(
    parameter LATENCY = 3,
    parameter W = 16
) (
    input wire clk,
    input wire rst,
    input wire ce,
    input wire [W-1:0] d,
    output reg valid,
    output reg [W-1:0] q
);
    if (LATENCY < 3) begin : check
        valid_tail_LATENCY_must_be_3_or_more stop ();
    end
    reg [LATENCY-2:0] since_reset;
    wire ready = since_reset[LATENCY-2];
    always @(posedge clk) begin
        if (rst) begin
            since_reset <= {LATENCY - 1{1'b0}};
            valid <= 1'b0;
            q <= {W{1'b0}};
        end else if (ce) begin
            since_reset <= {since_reset[LATENCY-3:0], 1'b1};
            valid <= ready;
            q <= d & {W{ready}};
        end
    end
endmodule
