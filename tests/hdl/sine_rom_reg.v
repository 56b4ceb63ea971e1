// sine_rom with a registered address and a registered output, as a block in a larger design:
// the reference for the fastest clock the ROM itself allows.
module sine_rom_reg (
    input wire clk,
    input wire [9:0] addr_in,
    output reg [15:0] dout_out
);
    reg [9:0] addr;
    wire [15:0] dout;

    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );

    always @(posedge clk) begin
        addr <= addr_in;
        dout_out <= dout;
    end
endmodule
