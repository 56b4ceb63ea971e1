// A 32-bit word shifted in at sdi, one bit an edge (most significant bit first), and taken whole on
// an edge with load high: how the part wrappers take a wide input through two pins.
module serial_word (
    input wire clk,
    input wire sdi,
    input wire load,
    output reg [31:0] word
);
    reg [31:0] shift;
    always @(posedge clk) begin
        shift <= {shift[30:0], sdi};
        if (load) word <= shift;
    end
endmodule
