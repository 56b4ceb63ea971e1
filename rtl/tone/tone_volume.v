// The boards' volume: sample times volume / 16, for volume 0 to 16, rounded towards minus
// infinity, by shift and add over volume's 5 bits: sample is taken every 6 edges, and out holds
// each product for 6 edges (a hold far above the audio band, which the DAC's filter takes off).
// 16 passes sample as it is; 0 gives 0, the DAC's mid-scale.
module tone_volume (
    input wire clk,
    input wire signed [15:0] sample,
    input wire [4:0] volume,
    output reg signed [15:0] out = 16'sd0
);
    reg signed [15:0] taken = 16'sd0;
    reg [4:0] bits = 5'd0;  // volume's bits still to add, the next at the top
    reg signed [20:0] acc = 21'sd0;  // sample * volume so far, |acc| <= 2^19
    reg [2:0] step = 3'd0;
    wire signed [20:0] doubled = {acc[19:0], 1'b0};
    wire unused_acc_top = acc[20];
    always @(posedge clk) begin
        if (step == 3'd5) begin
            out <= acc[19:4];
            taken <= sample;
            bits <= volume;
            acc <= 21'sd0;
            step <= 3'd0;
        end else begin
            acc <= doubled + (bits[4] ? {{5{taken[15]}}, taken} : 21'sd0);
            bits <= {bits[3:0], 1'b0};
            step <= step + 1'b1;
        end
    end
endmodule
