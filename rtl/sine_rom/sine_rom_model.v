// sine_rom as its model test (sine_rom_model_test) drives it: with a register that samples dout
// on the same rising edge, as the next stage of a pipeline does.
module sine_rom_model (
    input wire clk,
    input wire [9:0] addr,
    output wire [15:0] dout,
    output reg [15:0] q
);
    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );
    always @(posedge clk) q <= dout;
endmodule
