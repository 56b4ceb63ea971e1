`timescale 1ns / 1ps
// A first testbench for nco: a reset, then phase_inc = 2^32 / 64 + 2^20, a tone just above
// f_clk / 64 whose phases fall between the table's points. valid must rise LATENCY edges after the
// reset, and every sine and cosine after it be within 2 LSB of 32767 * sin and cos of the true
// phase, n * phase_inc, n the samples since valid rose. Ends with PASS, or with FAIL and a non-zero
// exit status.
//   iverilog -g2012 -o nco_tb.vvp sine_rom.v $(sh rtl/files.sh rtl/nco/nco.f) rtl/nco/nco_tb.v
//   vvp -n nco_tb.vvp
module nco_tb;
    localparam [31:0] INC = 32'h04100000;
    reg clk = 1'b0;
    reg rst = 1'b1;
    wire valid;
    wire signed [15:0] sine, cosine;
    nco osc (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(INC),
        .phase_offset(32'd0),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
    initial forever #5 clk = ~clk;

    integer edges = 0, n = 0, failures = 0;
    real angle, want_sine, want_cosine;
    reg [31:0] phase = 32'd0;
    initial forever begin
        @(posedge clk);
        #1;
        if (!rst) edges = edges + 1;
        if (valid) begin
            angle = 6.283185307179586 * phase / 4294967296.0;
            want_sine = 32767.0 * $sin(angle);
            want_cosine = 32767.0 * $cos(angle);
            if (sine > want_sine + 2.0 || sine < want_sine - 2.0 ||
                cosine > want_cosine + 2.0 || cosine < want_cosine - 2.0) begin
                $display("FAIL: sample %0d is %0d, %0d, not %0.1f, %0.1f", n, sine, cosine,
                         want_sine, want_cosine);
                failures = failures + 1;
            end
            n = n + 1;
            phase = phase + INC;
        end else if (n != 0) begin
            $display("FAIL: valid fell");
            failures = failures + 1;
        end
    end

    initial begin
        @(posedge clk);
        #1 rst = 1'b0;
        wait (valid);
        $display("valid after %0d edges (LATENCY %0d)", edges, osc.LATENCY);
        if (edges != osc.LATENCY) failures = failures + 1;
        repeat (256) @(posedge clk);
        #2;
        if (failures == 0) $display("PASS: %0d samples of sine and cosine", n);
        else $fatal(1, "FAIL: %0d checks", failures);  // a non-zero exit status
        $finish;
    end
endmodule
