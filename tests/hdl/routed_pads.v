// sine_rom's ports on a routed netlist (sine_rom_routed), whose pads are the I/O cells' inout
// pins: the testbench drives wires here, which the pads may then drive too.
module sine_rom (
    input clk,
    input [9:0] addr,
    output [15:0] dout
);
    wire clk_pad = clk;
    wire [9:0] addr_pad = addr;
    wire [15:0] dout_pad;
    assign dout = dout_pad;
    sine_rom_routed routed (
        .clk(clk_pad),
        .addr(addr_pad),
        .dout(dout_pad)
    );
endmodule
