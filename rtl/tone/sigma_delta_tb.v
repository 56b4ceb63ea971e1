`timescale 1ns / 1ps
// sigma_delta: with rst held the stream is a steady half (8 ones in every 16 edges), and after a
// reset sample 0 is one too (in every 16 edges from the first, 8 ones, give or take 2); over 2^16 edges of a constant sample, once its low-pass has settled, the
// stream holds u ones, give or take 2, where u is the level the loop takes for it, 11/16 of the
// sample in offset binary plus 10240, rounded down; and for a full-scale sine swept through the
// audio band the stream's running sum stays within 2 output steps of the levels' (sum of
// out * 65536 against the sum of the levels the loop takes, its low-pass modelled here edge for
// edge), and the running sum of that running error within 8 steps: a second-order loop's running
// error is the difference of its last two quantizer errors, and its sum the last error itself,
// which keeps its noise out of the band (a first-order loop's would grow without bound).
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
    integer error2, worst2 = 0;  // the running sum of error
    integer next_level, held, passed;  // levels taken 0, 1 and 2 edges before the next
    integer p, toward;  // the low-pass, as the loop's p
    integer window;  // ones in the last 16 edges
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
            error2 = 0;
            next_level = 32768;
            held = 32768;
            passed = 32768;
            p = 'h8000f;
        end
    endtask
    // The level the loop takes for a settled low-pass: 11/16 of sample in offset binary, + 10240.
    function integer taken(input signed [15:0] s);
        taken = (11 * ({{16{s[15]}}, s} + 32768) + 163840) / 16;
    endfunction
    // step: one edge; the level the loop passes at it (taken from the low-pass three edges
    // before: one to take it and one for each integrator) and the bit it gives go into error;
    // then the low-pass takes the sample, p += (16 x + 15 - p) / 16, rounded down.
    task step;
        begin
            error = error + passed;
            passed = held;
            held = next_level;
            next_level = (11 * (p / 16) + 163840) / 16;
            toward = ({{16{sample[15]}}, sample} + 32768) * 16 + 15 - p;
            p = p + (toward >>> 4);
            edge_;
            error = error - (out ? 65536 : 0);
            if (error > worst) worst = error;
            if (-error > worst) worst = -error;
            error2 = error2 + error;
            if (error2 > worst2) worst2 = error2;
            if (-error2 > worst2) worst2 = -error2;
        end
    endtask

    initial begin
        reset_with(16'sd0);
        window = 0;
        for (n = 0; n < 4096; n = n + 1) begin
            step;
            if (out) window = window + 1;
            if (n % 16 == 15) begin
                if (window < 6 || window > 10) failures = failures + 1;
                window = 0;
            end
        end
        $display("sample 0 after a reset: %0s", failures == 0 ? "8 ones in 16 edges, give or take 2" : "not a steady half");
        // rst held, whatever the sample: a steady half too, 8 ones in every 16 edges.
        rst = 1'b1;
        sample = 16'sd32767;
        for (n = 0; n < 64; n = n + 1) begin
            edge_;
            if (out) window = window + 1;
            if (n % 16 == 15) begin
                if (window != 8) begin
                    $display("FAIL: %0d ones in 16 edges with rst held", window);
                    failures = failures + 1;
                end
                window = 0;
            end
        end
        rst = 1'b0;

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
            for (n = 0; n < 512; n = n + 1) step;
            if (next_level != taken(constants[c])) failures = failures + 1;
            ones = 0;
            for (n = 0; n < 65536; n = n + 1) begin
                step;
                if (out) ones = ones + 1;
            end
            $display("sample %0d: %0d ones in 65536 edges", constants[c], ones);
            if (ones < taken(constants[c]) - 2 || ones > taken(constants[c]) + 2)
                failures = failures + 1;
        end

        // A sine swept through the audio band, full scale, a new sample at every edge.
        reset_with(16'sd0);
        {worst, worst2} = 64'd0;
        for (n = 0; n < 200000; n = n + 1) begin
            wave = $rtoi(32767.0 * $sin(6.2831853 * (20.0 + 0.1 * n) * n / 12.0e6));
            if (wave < -32767 || wave > 32767) failures = failures + 1;
            sample = wave[15:0];
            step;
        end
        $display("running error at most %0d, its running sum at most %0d, one step being 65536", worst, worst2);
        if (worst >= 2 * 65536) failures = failures + 1;
        if (worst2 >= 8 * 65536) failures = failures + 1;

        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
