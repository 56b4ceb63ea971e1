// sine_fine's ports on a routed netlist (sine_fine_routed), as routed_pads.v does for sine_rom.
module sine_fine (
    input clk,
    input [9:0] addr,
    output [3:0] dout
);
    wire clk_pad = clk;
    wire [9:0] addr_pad = addr;
    wire [3:0] dout_pad;
    assign dout = dout_pad;
    sine_fine_routed routed (
        .clk(clk_pad),
        .addr(addr_pad),
        .dout(dout_pad)
    );
endmodule
