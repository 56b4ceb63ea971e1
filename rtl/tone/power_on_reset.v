// A reset for the first 15 edges after configuration, when every flip-flop starts at 0: the
// boards' designs have no reset pin.
module power_on_reset (
    input wire clk,
    output wire rst
);
    reg [3:0] count = 4'd0;
    assign rst = count != 4'd15;
    always @(posedge clk) begin
        if (rst) count <= count + 1'b1;
    end
endmodule
