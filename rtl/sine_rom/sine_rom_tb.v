// Self-checking testbench for sine_rom. Every address is read in turn, with checks that dout is
// loaded at the rising edge of clk and holds between edges; then a run of pseudo-random addresses
// on back-to-back edges. Expected words are computed here with real arithmetic.
// A register q samples dout on the same edge that loads the ROM, as the next stage of a pipeline
// does: after each edge it must hold the word of the address from the edge before.
// Plusargs: +vcd=FILE dumps a waveform; +words=FILE writes the 1024 words read back, one a line;
// +trace=FILE writes addr, dout and q after every rising edge, to compare two simulations.
`timescale 1ns / 1ps

module sine_rom_tb;
    reg clk = 1'b0;
    reg [9:0] addr = 10'd0;
    wire [15:0] dout;
    reg [15:0] q;

    sine_rom dut (.clk(clk), .addr(addr), .dout(dout));

    // The pipeline stage after the ROM, clocked by the same edge.
    always @(posedge clk) q <= dout;

    integer errors = 0;
    integer reads = 0;
    integer words_fd = 0;
    integer trace_fd = 0;
    integer n, i;
    integer unused_seed;  // $random's state, which Verilator's lint does not count as a use
    reg [21:0] unused_rand;  // the bits of $random above the address
    reg [15:0] held;
    reg [9:0] at_edge;
    reg [9:0] prev_addr;  // the address at the previous rising edge
    reg [1023:0] path;

    // The word at address a: quarter sine, 4096 points a period, peak 32767, rounded.
    function [15:0] expected(input [9:0] a);
        real phase;
        reg [15:0] unused_high;  // always 0: the word is at most 32767
        begin
            phase = a * 6.2831852 / 4096.0;
            {unused_high, expected} = $rtoi($sin(phase) * 32767.0 + 0.5);
        end
    endfunction

    task check(input [15:0] want, input [9:0] a, input [8*24-1:0] what);
        begin
            reads = reads + 1;
            if (dout !== want) begin
                errors = errors + 1;
                if (errors <= 10)
                    $display("mismatch: %0s, addr %0d: dout %0d (%h), expected %0d", what, a, dout,
                             dout, want);
            end
        end
    endtask

    // After a rising edge: q holds the word of the address from the edge before.
    task check_stage(input [9:0] a);
        begin
            reads = reads + 1;
            if (q !== expected(prev_addr)) begin
                errors = errors + 1;
                if (errors <= 10)
                    $display("mismatch: q at addr %0d: %0d (%h), expected %0d, the word of %0d",
                             a, q, q, expected(prev_addr), prev_addr);
            end
            if (trace_fd != 0)
                $fdisplay(trace_fd, "%0d %0d %0d", a, dout, q);
            prev_addr = a;
        end
    endtask

    // One full clock period: rising edge at +5, falling edge at +10.
    task edge_up;
        begin
            #4 clk = 1'b1;
            #1;
        end
    endtask

    initial begin
        if ($value$plusargs("vcd=%s", path)) begin
            $dumpfile(path);
            $dumpvars(0, sine_rom_tb);
        end
        if ($value$plusargs("words=%s", path))
            words_fd = $fopen(path, "w");
        if ($value$plusargs("trace=%s", path))
            trace_fd = $fopen(path, "w");

        // Load a known word first: the ROM has no reset.
        addr = 10'd1023;
        edge_up;
        #5 clk = 1'b0;
        check(expected(1023), 1023, "after first edge");
        prev_addr = 10'd1023;

        for (n = 0; n <= 1023; n = n + 1) begin
            held = dout;
            // Between edges the output must not follow addr.
            #1 addr = n[9:0] ^ 10'h2AA;
            #1 check(held, addr, "held, addr changed");
            #1 addr = n[9:0];
            #1 check(held, addr, "held before edge");
            #1 clk = 1'b1;
            #1 check(expected(n[9:0]), addr, "after rising edge");
            check_stage(addr);
            #3 clk = 1'b0;
            #1 check(expected(n[9:0]), addr, "after falling edge");
            if (words_fd != 0)
                $fdisplay(words_fd, "%0d %0d", n, dout);
        end
        if (words_fd != 0)
            $fclose(words_fd);

        // Back-to-back edges: each edge loads the word for the address present at that edge.
        unused_seed = 20261220;
        {unused_rand, addr} = $random(unused_seed);
        for (i = 0; i < 4096; i = i + 1) begin
            #5 clk = 1'b1;
            at_edge = addr;
            #1 check(expected(at_edge), at_edge, "random read");
            check_stage(at_edge);
            {unused_rand, addr} = $random(unused_seed);
            #4 clk = 1'b0;
        end

        if (trace_fd != 0)
            $fclose(trace_fd);
        if (errors == 0) begin
            $display("PASS: sine_rom, %0d reads over 1024 addresses and 4096 random edges", reads);
            $finish;
        end else begin
            $display("FAIL: sine_rom, %0d of %0d reads wrong", errors, reads);
            $fatal(1);
        end
    end
endmodule
