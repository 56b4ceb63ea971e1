// The bench that the wrappers' testbenches include after their two instances: the wrapper (dut)
// and the design it wraps (reference), given phase_inc directly. Declared before it: the regs clk,
// rst, load and phase_inc (the reference's phase_inc, which the wrapper takes through its loader,
// or on its own phase_inc port when SERIAL is 0), and the wires valid (the wrapper's), out and
// out_ref (all of each instance's outputs), EDGES, how long each word runs, and LAG, 0 or 1, the
// edges that the wrapper's outputs come after the reference's. The loader is sdi shifted in and
// load, when SERIAL is 1; or, in a testbench that defines WRAPPER_BYTES (and declares no SERIAL
// nor sdi), a byte bus: the regs data, sel and write, a byte written at an edge with write high,
// and load. At every edge after the first reset, out must equal out_ref LAG edges before, through
// the documented words and random ones while they run, and a second reset.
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
`ifdef WRAPPER_BYTES
    task put(input [1:0] lane, input [7:0] value);
        begin
            {write, sel, data} = {1'b1, lane, value};
            edge_;
            write = 1'b0;
        end
    endtask
`endif
    // take(WORD): the new phase_inc into the wrapper, then loaded with load high for one edge:
    // shifted in at sdi, most significant bit first; or its bytes written 2, 0, 3, 1, byte 0 first
    // with a wrong value; or, without SERIAL, given at once.
    task take(input [31:0] word);
`ifdef WRAPPER_BYTES
        begin
            put(2'd0, ~word[7:0]);
            put(2'd2, word[23:16]);
            put(2'd0, word[7:0]);
            put(2'd3, word[31:24]);
            put(2'd1, word[15:8]);
            load = 1'b1;
            edge_;
            load = 1'b0;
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
        repeat (3) begin
            take($random);
            for (n = 0; n < EDGES; n = n + 1) edge_;
        end
        if (failures == 0 && valids > 2 * EDGES) $display("PASS: %0d valid samples as the design gives them", valids);
        else $display("FAIL: %0d edges differ, %0d valid", failures, valids);
        $finish;
    end
