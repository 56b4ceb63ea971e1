// Self-checking testbench for sine_fine: every address in turn, then pseudo-random addresses on
// back-to-back edges. Each u is worked out here from the ROM's word and the sine, as nco.md gives
// it: u = min(15, floor(16 * (32767 * sin(2 * pi * a / 4096) - w) + 8)), with w the generator's
// word (int(32767 * sin(a * 6.2831852 / 4096) + 0.5)). +trace=FILE writes addr and dout after
// every rising edge, to compare two simulations.
`timescale 1ns / 1ps

module sine_fine_tb;
    reg clk = 1'b0;
    reg [9:0] addr = 10'd0;
    wire [3:0] dout;

    sine_fine dut (
        .clk (clk),
        .addr(addr),
        .dout(dout)
    );

    integer errors = 0;
    integer trace_fd = 0;
    integer n;
    integer unused_seed;  // $random's state, which Verilator's lint does not count as a use
    reg [21:0] unused_rand;  // the bits of $random above the address
    reg [9:0] at_edge;
    reg [1023:0] path;

    function [3:0] expected(input [9:0] a);
        real word, left;
        integer u;
        begin
            word = $floor($sin(a * 6.2831852 / 4096.0) * 32767.0 + 0.5);
            left = 32767.0 * $sin(2.0 * 3.14159265358979323846 * a / 4096.0) - word;
            u = $rtoi($floor(16.0 * left + 8.0));
            expected = u > 15 ? 4'd15 : u[3:0];
        end
    endfunction

    // One rising edge at address a; after it dout is a's u.
    task read(input [9:0] a);
        begin
            addr = a;
            #5 clk = 1'b1;
            at_edge = addr;
            #1;
            if (trace_fd != 0) $fdisplay(trace_fd, "%0d %0d", at_edge, dout);
            if (dout !== expected(at_edge)) begin
                errors = errors + 1;
                if (errors <= 10) $display("mismatch: addr %0d: u %0d, expected %0d", at_edge, dout, expected(at_edge));
            end
            #4 clk = 1'b0;
        end
    endtask

    initial begin
        if ($value$plusargs("trace=%s", path)) trace_fd = $fopen(path, "w");
        for (n = 0; n < 1024; n = n + 1) read(n[9:0]);
        unused_seed = 20270103;
        for (n = 0; n < 2000; n = n + 1) begin
            {unused_rand, at_edge} = $random(unused_seed);
            read(at_edge);
        end
        if (trace_fd != 0) $fclose(trace_fd);
        if (errors == 0) $display("PASS: sine_fine, 3024 reads");
        else $display("FAIL: sine_fine, %0d of 3024 reads wrong", errors);
        $finish;
    end
endmodule
