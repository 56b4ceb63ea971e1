`timescale 1ns / 1ps
// sine_rom_reg: after each edge, dout is the word at the addr taken two edges before it (the
// address register, the ROM's own, then the output register), for every address, up then down,
// each word int(32767 * sin(n * 6.2831852 / 4096) + 0.5).
module sine_rom_reg_tb;
    reg clk = 1'b0;
    reg [9:0] addr = 10'd0;
    wire [15:0] dout;
    sine_rom_reg dut (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );

    function integer word(input [9:0] n);
        word = $rtoi(32767.0 * $sin(n * 6.2831852 / 4096.0) + 0.5);
    endfunction

    integer n, failures = 0;
    reg [9:0] a0, a1, a2;  // addr taken at this edge, one and two edges before
    initial begin
        for (n = 0; n < 2052; n = n + 1) begin
            addr = n < 1024 ? n[9:0] : ~n[9:0];  // 1023 down to 0 from n = 1024 on
            #5 clk = 1'b1;
            {a2, a1, a0} = {a1, a0, addr};
            #1;
            if (n >= 3 && {16'd0, dout} !== word(a2)) begin
                if (failures < 5) $display("FAIL: address %0d gave %0d, not %0d", a2, dout, word(a2));
                failures = failures + 1;
            end
            #4 clk = 1'b0;
        end
        if (failures == 0) $display("PASS: every word two edges after its address");
        else $display("FAIL: %0d words", failures);
        $finish;
    end
endmodule
