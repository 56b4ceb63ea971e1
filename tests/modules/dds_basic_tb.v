`timescale 1ns / 1ps
// dds_basic against dds with ce high and phase_offset 0: the same valid and sample at every edge,
// through a reset and changes of phase_inc.
module dds_basic_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg [31:0] phase_inc = 32'h01234567;
    wire valid, valid_ref;
    wire [15:0] sample, sample_ref;
    dds_basic dut (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sample(sample)
    );
    dds reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sample(sample_ref)
    );

    integer n, failures = 0, valids = 0;
    initial begin
        for (n = 0; n < 3000; n = n + 1) begin
            rst = n < 2 || n == 1500;
            if (n == 700) phase_inc = 32'hF0F0F0F1;
            if (n == 2200) phase_inc = 32'h00340000;
            #5 clk = 1'b1;
            #1;
            if ({valid, sample} !== {valid_ref, sample_ref}) failures = failures + 1;
            if (valid) valids = valids + 1;
            #4 clk = 1'b0;
        end
        if (failures == 0 && valids > 2500) $display("PASS: %0d valid samples as dds gives them", valids);
        else $display("FAIL: %0d edges differ, %0d valid", failures, valids);
        $finish;
    end
endmodule
