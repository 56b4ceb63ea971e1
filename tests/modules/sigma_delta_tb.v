`timescale 1ns / 1ps
// sigma_delta: after a reset, sample 0 is a steady half (0, 1, 0, 1, ...); over 2^16 edges of a
// constant sample the stream holds exactly sample + 32768 ones; and for any input the stream's
// running sum stays within one output step of the input's (sum of out * 65536 against the sum of
// sample + 32768), which is what keeps its noise out of the band: the error of any average over
// N edges is under 2 / N of full scale.
module sigma_delta_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg signed [15:0] sample = 16'sd0;
    wire out;
    sigma_delta dut (
        .clk(clk),
        .rst(rst),
        .sample(sample),
        .out(out)
    );

    integer failures = 0, n, c, ones, worst = 0, wave;
    integer error;  // sum of the levels less 65536 times the sum of the stream
    reg signed [15:0] constants[0:7];
    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask
    // reset_with LEVEL: a reset edge, then sample held at LEVEL; error counts from there.
    task reset_with(input signed [15:0] level);
        begin
            rst = 1'b1;
            sample = level;
            edge_;
            rst = 1'b0;
            error = 0;
        end
    endtask
    // step: one edge; the level taken at it and the bit it gives go into error.
    task step;
        begin
            error = error + $signed({{16{sample[15]}}, sample}) + 32768;
            edge_;
            error = error - (out ? 65536 : 0);
            if (error > worst) worst = error;
            if (-error > worst) worst = -error;
        end
    endtask

    initial begin
        reset_with(16'sd0);
        for (n = 0; n < 64; n = n + 1) begin
            step;
            if (out !== n[0]) failures = failures + 1;
        end
        $display("sample 0 after a reset: %0s", failures == 0 ? "0, 1, 0, 1, ..." : "not alternating");

        constants[0] = -16'sd32768;
        constants[1] = -16'sd32767;
        constants[2] = -16'sd1;
        constants[3] = 16'sd0;
        constants[4] = 16'sd1;
        constants[5] = 16'sd16;
        constants[6] = 16'sd12345;
        constants[7] = 16'sd32767;
        for (c = 0; c < 8; c = c + 1) begin
            reset_with(constants[c]);
            ones = 0;
            for (n = 0; n < 65536; n = n + 1) begin
                step;
                if (out) ones = ones + 1;
            end
            $display("sample %0d: %0d ones in 65536 edges", constants[c], ones);
            if (ones != $signed({{16{constants[c][15]}}, constants[c]}) + 32768) failures = failures + 1;
        end

        // A sine swept through the audio band, full scale, a new sample at every edge.
        reset_with(16'sd0);
        for (n = 0; n < 200000; n = n + 1) begin
            wave = $rtoi(32767.0 * $sin(6.2831853 * (20.0 + 0.1 * n) * n / 12.0e6));
            if (wave < -32767 || wave > 32767) failures = failures + 1;
            sample = wave[15:0];
            step;
        end
        $display("running error at most %0d, one step being 65536", worst);
        if (worst >= 65536) failures = failures + 1;

        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
