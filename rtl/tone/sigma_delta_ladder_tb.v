`timescale 1ns / 1ps
// sigma_delta_ladder: from a reset, for constants across the range (both ends, 0, others), the
// mean code over 2^14 edges is 7.5 + 5.5 sample / 32768 within 0.002 codes, and every code stays
// within 2.5 codes of it (the shaped noise's reach, 2 codes, and the rounding's half).
module sigma_delta_ladder_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg signed [15:0] sample = 16'sd0;
    wire [3:0] out;
    sigma_delta_ladder dut (
        .clk(clk),
        .rst(rst),
        .sample(sample),
        .out(out)
    );
    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask

    integer failures = 0, n, c, sum, low, high, code;
    real mean, want;
    reg signed [15:0] constants[0:6];
    initial begin
        constants[0] = -16'sd32768;
        constants[1] = -16'sd20000;
        constants[2] = -16'sd1;
        constants[3] = 16'sd0;
        constants[4] = 16'sd777;
        constants[5] = 16'sd30000;
        constants[6] = 16'sd32767;
        for (c = 0; c < 7; c = c + 1) begin
            sample = constants[c];
            rst = 1'b1;
            edge_;
            rst = 1'b0;
            for (n = 0; n < 400; n = n + 1) edge_;  // the low-pass settles
            {sum, low, high} = {32'd0, 32'd15, 32'd0};
            for (n = 0; n < 16384; n = n + 1) begin
                edge_;
                code = {28'd0, out};
                sum = sum + code;
                if (code < low) low = code;
                if (code > high) high = code;
            end
            mean = sum / 16384.0;
            want = 7.5 + 5.5 * sample / 32768.0;
            $display("sample %0d: mean code %.4f (want %.4f), codes %0d ... %0d", sample, mean, want, low, high);
            if (mean < want - 0.002 || mean > want + 0.002 || low < want - 2.5 || high > want + 2.5)
                failures = failures + 1;
        end
        if (failures == 0) $display("PASS");
        else $fatal(1, "FAIL: %0d checks", failures);
    end
endmodule
