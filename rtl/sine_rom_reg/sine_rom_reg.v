// sine_rom with a registered address and a registered output, as a block in a larger design:
// the reference for the fastest clock the ROM itself allows. Its ports are those of sine_rom.
module sine_rom_reg (
    input wire clk,
    input wire [9:0] addr,
    output reg [15:0] dout
);
    reg [9:0] addr_q;
    wire [15:0] word;

    sine_rom rom (
        .clk (clk),
        .addr(addr_q),
        .dout(word)
    );

    always @(posedge clk) begin
        addr_q <= addr;
        dout <= word;
    end
endmodule
