// sine_rom followed by the register that samples dout on the same rising edge, as the next stage
// of a pipeline does. The model test checks both outputs.
module rom_pipe (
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
