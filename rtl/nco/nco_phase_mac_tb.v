`timescale 1ns / 1ps
// nco_phase_mac against a model of the phase that nco documents: at a step (an edge with ce or rst
// high) the accumulator adds phase_inc, or becomes 0 at a reset, and the phase of the step is it
// plus phase_offset; phase shows it 5 steps later. Random phase_inc, phase_offset, ce and rst.
module nco_phase_mac_tb;
    localparam STEPS = 5;
    reg clk = 1'b0;
    reg rst = 1'b1, ce = 1'b1;
    reg [31:0] phase_inc = 32'd0, phase_offset = 32'd0;
    wire [31:0] phase;
    nco_phase_mac #(
        .ACCUMULATOR_BEL("X25/Y23/mac16_0"),
        .ADDER_BEL("X25/Y15/mac16_0")
    ) dut (
        .clk(clk),
        .rst(rst),
        .ce(ce),
        .phase_inc(phase_inc),
        .phase_offset(phase_offset),
        .phase(phase)
    );
    reg [31:0] acc = 32'd0;
    reg [31:0] expected[0:STEPS];  // the phases of the last steps, 0 the newest
    integer steps = 0, failures = 0, checked = 0, n, k;
    initial begin
        for (n = 0; n < 20000; n = n + 1) begin
            phase_inc = n < 10000 ? $random : {$random} % 5;
            phase_offset = n % 3 == 0 ? $random : phase_offset;
            ce = ($random & 3) != 0;
            rst = n < 2 || ($random & 63) == 0;
            #5 clk = 1'b1;
            if (ce || rst) begin
                acc = rst ? 32'd0 : acc + phase_inc;
                for (k = STEPS; k > 0; k = k - 1) expected[k] = expected[k-1];
                expected[0] = acc + phase_offset;
                steps = steps + 1;
            end
            #1;
            if (steps > STEPS + 2) begin
                checked = checked + 1;
                if (phase !== expected[STEPS]) failures = failures + 1;
            end
            #4 clk = 1'b0;
        end
        if (failures == 0 && checked > 10000) $display("PASS: %0d phases as the model gives them", checked);
        else $display("FAIL: %0d of %0d phases differ", failures, checked);
        $finish;
    end
endmodule
