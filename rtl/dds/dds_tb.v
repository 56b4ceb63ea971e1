`timescale 1ns / 1ps
// A first testbench for dds: a reset, then phase_inc = 2^32 / 64, a tone of f_clk / 64. valid must
// rise LATENCY edges after the reset, and every sample after it be within 1 LSB of
// 32767 * sin(2 * pi * n / 64), n the samples since valid rose. Ends with PASS, or with FAIL and a
// non-zero exit status.
//   iverilog -g2012 -o dds_tb.vvp sine_rom.v $(sh rtl/files.sh rtl/dds/dds.f) rtl/dds/dds_tb.v
//   vvp -n dds_tb.vvp
module dds_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    wire valid;
    wire signed [15:0] sample;
    dds synth (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(32'h04000000),
        .phase_offset(32'd0),
        .valid(valid),
        .sample(sample)
    );
    initial forever #5 clk = ~clk;

    integer edges = 0, n = 0, failures = 0, want, got;
    initial forever begin
        @(posedge clk);
        #1;
        if (!rst) edges = edges + 1;
        if (valid) begin
            want = $rtoi($floor(32767.0 * $sin(6.283185307179586 * n / 64.0) + 0.5));
            got = {{16{sample[15]}}, sample};
            if (got > want + 1 || got < want - 1) begin
                $display("FAIL: sample %0d is %0d, not %0d", n, got, want);
                failures = failures + 1;
            end
            n = n + 1;
        end else if (n != 0) begin
            $display("FAIL: valid fell");
            failures = failures + 1;
        end
    end

    initial begin
        @(posedge clk);
        #1 rst = 1'b0;
        wait (valid);
        $display("valid after %0d edges (LATENCY %0d)", edges, synth.LATENCY);
        if (edges != synth.LATENCY) failures = failures + 1;
        repeat (256) @(posedge clk);
        #2;
        if (failures == 0) $display("PASS: %0d samples of f_clk / 64", n);
        else $fatal(1, "FAIL: %0d checks", failures);  // a non-zero exit status
        $finish;
    end
endmodule
