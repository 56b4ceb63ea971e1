`timescale 1ns / 1ps
// nco_basic against nco with ce high and phase_offset 0: the same valid, sine and cosine at every
// edge, through a reset and changes of phase_inc.
module nco_basic_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg [31:0] phase_inc = 32'h01234567;
    wire valid, valid_ref;
    wire [15:0] sine, cosine, sine_ref, cosine_ref;
    nco_basic dut (
        .clk(clk),
        .rst(rst),
        .phase_inc(phase_inc),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
    nco reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sine(sine_ref),
        .cosine(cosine_ref)
    );

    integer n, failures = 0, valids = 0;
    initial begin
        for (n = 0; n < 3000; n = n + 1) begin
            rst = n < 2 || n == 1500;
            if (n == 700) phase_inc = 32'hF0F0F0F1;
            if (n == 2200) phase_inc = 32'h00340000;
            #5 clk = 1'b1;
            #1;
            if ({valid, sine, cosine} !== {valid_ref, sine_ref, cosine_ref}) failures = failures + 1;
            if (valid) valids = valids + 1;
            #4 clk = 1'b0;
        end
        if (failures == 0 && valids > 2500) $display("PASS: %0d valid samples as nco gives them", valids);
        else $display("FAIL: %0d edges differ, %0d valid", failures, valids);
        $finish;
    end
endmodule
