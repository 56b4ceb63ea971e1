`timescale 1ns / 1ps
// dds_up5k_bytes against dds given the same phase_inc directly, which it takes a byte at a time and
// loaded: at every edge after the first reset, its valid and sample are the reference's of the
// edge before, through three words (bytes written in a shuffled order, one byte written twice)
// and a second reset.
module dds_up5k_bytes_tb;
    localparam EDGES = 400;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg [7:0] data = 8'd0;
    reg [1:0] sel = 2'd0;
    reg write = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;
    wire valid, valid_ref;
    wire [15:0] sample, sample_ref;
    dds_up5k_bytes dut (
        .clk(clk),
        .rst(rst),
        .data(data),
        .sel(sel),
        .write(write),
        .load(load),
        .valid(valid),
        .sample(sample)
    );
    dds #(
        .PHASE_W(2)
    ) reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sample(sample_ref)
    );

    integer failures = 0, valids = 0, n;
    reg compare = 1'b0;
    reg [16:0] last_ref = 17'd0;  // the reference's outputs after the edge before
    task edge_;
        begin
            #5 clk = 1'b1;
            #1;
            if (compare) begin
                if ({valid, sample} !== last_ref) failures = failures + 1;
                if (valid) valids = valids + 1;
            end
            last_ref = {valid_ref, sample_ref};
            #4 clk = 1'b0;
        end
    endtask
    task put(input [1:0] lane, input [7:0] value);
        begin
            {write, sel, data} = {1'b1, lane, value};
            edge_;
            write = 1'b0;
        end
    endtask
    // take(WORD): its bytes written 2, 0, 3, 1, byte 0 first with a wrong value, then loaded.
    task take(input [31:0] word);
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
    endtask

    initial begin
        take(32'h0ABCDEF1);
        edge_;
        rst = 1'b0;
        edge_;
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
endmodule
