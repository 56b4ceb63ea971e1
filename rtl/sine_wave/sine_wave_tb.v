`timescale 1ns / 1ps
// sine_wave against its model: every phase in order, then 20000 random phases, one a rising edge,
// each sample LATENCY edges after its phase. Ends with PASS or FAIL.
module sine_wave_tb;
    reg clk = 1'b0;
    reg [11:0] phase = 12'd0;
    wire signed [15:0] sample;
    sine_wave dut (
        .clk(clk),
        .phase(phase),
        .sample(sample)
    );
    sine_wave_model model ();

    localparam integer LATENCY = 5;  // sine_wave's
    integer failures = 0, checks = 0, n, k, want;
    reg [19:0] unused_random;  // the bits of $urandom above the phase
    reg [11:0] random;
    reg [11:0] sent[0:LATENCY];

    initial begin
        for (n = 0; n < 4096 + 20000 + LATENCY; n = n + 1) begin
            {unused_random, random} = $urandom;
            phase = n < 4096 ? n[11:0] : random[11:0];
            for (k = LATENCY; k > 0; k = k - 1) sent[k] = sent[k-1];
            sent[0] = phase;
            #5 clk = 1'b1;
            #1;
            if (n >= LATENCY - 1) begin
                checks = checks + 1;
                want = model.sample({20'd0, sent[LATENCY-1]});
                if ({{16{sample[15]}}, sample} !== want) begin
                    failures = failures + 1;
                    if (failures <= 5) $display("phase %0d: sample %0d, want %0d", sent[LATENCY-1], sample, want);
                end
            end
            #4 clk = 1'b0;
        end
        if (failures == 0) $display("PASS: %0d samples of sine_wave as its model gives them", checks);
        else $fatal(1, "FAIL: %0d of %0d samples", failures, checks);
    end
endmodule
