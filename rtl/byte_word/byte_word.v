// A 32-bit word written a byte at a time on an 8-bit bus, for the byte wrappers of the part
// benchmark: at an edge with write high, byte sel of the staged word (byte 0 the least
// significant) takes data; at an edge with load high, word takes the staged word whole (as it
// stood before that edge's write). No reset: word is unknown until the first load.
module byte_word (
    input wire clk,
    input wire [7:0] data,
    input wire [1:0] sel,
    input wire write,
    input wire load,
    output reg [31:0] word
);
    reg [31:0] staged;
    always @(posedge clk) begin
        if (write) staged[8*sel+:8] <= data;
        if (load) word <= staged;
    end
endmodule
