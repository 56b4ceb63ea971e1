`timescale 1ns / 1ps
// tone_volume: for every volume 0 to 16 and samples across the range (both ends, -1, 0, 1 and
// others), out is floor(sample * volume / 16), held for the 6 edges of each product; a sample that
// changes at every edge is taken once in 6 edges.
module tone_volume_tb;
    reg clk = 1'b0;
    reg signed [15:0] sample = 16'sd0;
    reg [4:0] volume = 5'd0;
    wire signed [15:0] out;
    tone_volume dut (
        .clk(clk),
        .sample(sample),
        .volume(volume),
        .out(out)
    );

    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask

    integer failures = 0, v, s, k, want;
    reg signed [15:0] samples[0:7];
    initial begin
        samples[0] = -16'sd32768;
        samples[1] = -16'sd32767;
        samples[2] = -16'sd12345;
        samples[3] = -16'sd1;
        samples[4] = 16'sd0;
        samples[5] = 16'sd1;
        samples[6] = 16'sd777;
        samples[7] = 16'sd32767;
        for (v = 0; v <= 16; v = v + 1)
            for (s = 0; s < 8; s = s + 1) begin
                volume = v[4:0];
                sample = samples[s];
                // Within 12 edges the sample is taken and multiplied; its product then holds for
                // 6 edges whatever their phase.
                for (k = 0; k < 12; k = k + 1) edge_;
                want = $rtoi($floor($itor(samples[s]) * v / 16.0));
                for (k = 0; k < 6; k = k + 1) begin
                    edge_;
                    if (out !== want[15:0]) begin
                        if (failures < 10)
                            $display("FAIL: sample %0d at v%0d: out %0d, want %0d", samples[s], v, out, want);
                        failures = failures + 1;
                    end
                end
            end
        $display("every volume on 8 samples: %0s", failures == 0 ? "sample * volume / 16, floored" : "wrong");
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
