// The bench that the wrappers' testbenches include after their two instances: the wrapper (dut)
// and the design it wraps (reference), given phase_inc directly. Declared before it: the regs clk,
// rst, sdi, load and phase_inc (the reference's phase_inc, which the wrapper takes through sdi and
// load when SERIAL is 1, or on its own phase_inc port when SERIAL is 0), and the wires valid (the
// wrapper's), out and out_ref (all of each instance's outputs), EDGES, how long each word runs,
// and LAG, 0 or 1, the edges that the wrapper's outputs come after the reference's. A wrapper that
// takes phase_inc another way has its testbench define WRAPPER_LOAD as the name of its own task
// that puts a word into it (at edges of edge_ if it needs any), and declare neither sdi, load nor
// SERIAL. At every edge after the first reset, out must equal out_ref LAG edges before, through a
// second word while it runs and a second reset.
    integer failures = 0, valids = 0;
    reg compare = 1'b0;
    reg [$bits(out_ref)-1:0] ref_before = 0;  // out_ref after the edge before
    task edge_;
        begin
            #5 clk = 1'b1;
            #1;
            if (compare) begin
                if (out !== (LAG != 0 ? ref_before : out_ref)) failures = failures + 1;
                if (valid) valids = valids + 1;
            end
            ref_before = out_ref;
            #4 clk = 1'b0;
        end
    endtask
    // take(WORD): the new phase_inc, shifted in at sdi, most significant bit first, and loaded
    // with load high for one edge; without SERIAL, given at once; or by the testbench's own task.
    task take(input [31:0] word);
`ifdef WRAPPER_LOAD
        begin
            `WRAPPER_LOAD(word);
            phase_inc = word;
        end
`else
        integer b;
        begin
            if (SERIAL) begin
                for (b = 31; b >= 0; b = b - 1) begin
                    sdi = word[b];
                    edge_;
                end
                load = 1'b1;
                edge_;
                load = 1'b0;
            end
            phase_inc = word;
        end
`endif
    endtask

    integer n;
    initial begin
        take(32'h0ABCDEF1);
        edge_;
        rst = 1'b0;
        compare = 1'b1;
        for (n = 0; n < EDGES; n = n + 1) edge_;
        take(32'hF0F0F0F1);
        for (n = 0; n < EDGES; n = n + 1) edge_;
        rst = 1'b1;
        edge_;
        rst = 1'b0;
        take(32'h00340000);
        for (n = 0; n < EDGES; n = n + 1) edge_;
        if (failures == 0 && valids > 2 * EDGES) $display("PASS: %0d valid samples as the design gives them", valids);
        else $display("FAIL: %0d edges differ, %0d valid", failures, valids);
        $finish;
    end
