// The full wave of sine_rom: the signed sample of a 12-bit phase p, read from the quarter table
// as the README's table of the full wave gives it. Quarter q = p[11:10], index i = p[9:0]: w[i] in
// quarter 0, w[1024 - i] in quarter 1 (the peak 32767 at i = 0, which the table does not store),
// and their negations in quarters 2 and 3. Every stage is registered: the sample of the phase at
// one rising edge of clk is out after the 5th edge from it (the phase, the address, the ROM's
// read, its word, the sign).
module sine_wave (
    input  wire               clk,
    input  wire        [11:0] phase,
    output reg  signed [15:0] sample
);
    reg [11:0] p = 12'd0;
    reg [9:0] addr = 10'd0;
    reg [2:0] peak = 3'd0, negative = 3'd0;  // a line each, beside the address, the ROM and its word
    reg [15:0] held = 16'd0;
    wire [15:0] word;
    sine_rom rom (
        .clk (clk),
        .addr(addr),
        .dout(word)
    );

    always @(posedge clk) begin
        p <= phase;
        // 1024 - i is the ten-bit negation of i.
        addr <= p[10] ? -p[9:0] : p[9:0];
        peak <= {peak[1:0], p[10] && p[9:0] == 10'd0};
        negative <= {negative[1:0], p[11]};
        held <= word;
        sample <= negative[2] ? -(peak[2] ? 16'sd32767 : held) : (peak[2] ? 16'sd32767 : held);
    end
endmodule
