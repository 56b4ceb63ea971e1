`timescale 1ns / 1ps
// nco_up5k: phase_inc shifted in at sdi and loaded is the phase_inc that the design inside runs on:
// the same valid, sine and cosine as nco with DSP = 1 given that word directly, at every edge, through a reset and a
// second word loaded while it runs.
module nco_up5k_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg sdi = 1'b0, load = 1'b0;
    reg [31:0] phase_inc = 32'd0;  // the reference's: the word, from the edge that loads it
    wire valid, valid_ref;
    wire [15:0] sine, cosine, sine_ref, cosine_ref;
    nco_up5k dut (
        .clk(clk),
        .rst(rst),
        .sdi(sdi),
        .load(load),
        .valid(valid),
        .sine(sine),
        .cosine(cosine)
    );
    nco #(
        .DSP(1)
    ) reference (
        .clk(clk),
        .rst(rst),
        .ce(1'b1),
        .phase_inc(phase_inc),
        .phase_offset(32'd0),
        .valid(valid_ref),
        .sine(sine_ref),
        .cosine(cosine_ref)
    );

    integer failures = 0, valids = 0;
    reg compare = 1'b0;
    task edge_;
        begin
            #5 clk = 1'b1;
            #1;
            if (compare) begin
                if ({valid, sine, cosine} !== {valid_ref, sine_ref, cosine_ref}) failures = failures + 1;
                if (valid) valids = valids + 1;
            end
            #4 clk = 1'b0;
        end
    endtask
    // shift_in(WORD): its 32 bits at sdi, most significant first, then an edge with load high.
    task shift_in(input [31:0] word);
        integer b;
        begin
            for (b = 31; b >= 0; b = b - 1) begin
                sdi = word[b];
                edge_;
            end
            load = 1'b1;
            edge_;
            load = 1'b0;
            phase_inc = word;
        end
    endtask

    integer n;
    initial begin
        shift_in(32'h0ABCDEF1);
        edge_;
        rst = 1'b0;
        compare = 1'b1;
        for (n = 0; n < 500; n = n + 1) edge_;
        shift_in(32'hF0F0F0F1);
        for (n = 0; n < 500; n = n + 1) edge_;
        if (failures == 0 && valids > 900) $display("PASS: %0d valid samples as nco with DSP = 1 gives them", valids);
        else $display("FAIL: %0d edges differ, %0d valid", failures, valids);
        $finish;
    end
endmodule
