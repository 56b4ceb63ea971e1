// The body of the testbenches of nco_product (nco_product_tb.v, in fabric; nco_product_ecp5_tb.v
// and nco_product_nexus_tb.v, on a model of the family's blocks), included in each module: against
// a * b, after the fourth enabled edge from a pair of factors p is their product; at an edge with
// ce low it holds. The factors: the corners of their ranges, then 20000 random pairs, ce low at
// random.
    reg clk = 1'b0;
    reg ce = 1'b1;
    reg signed [15:0] a = 16'sd0;
    reg [14:0] b = 15'd0;
    wire signed [31:0] p;
    nco_product dut (
        .clk(clk),
        .ce(ce),
        .a(a),
        .b(b),
        .p(p)
    );

    reg signed [31:0] expected[0:3];  // the products of the last four enabled edges, newest first
    integer taken = 0, failures = 0, checks = 0, n;
    reg [31:0] r;
    reg signed [31:0] held;
    task edge_with(input signed [15:0] a_in, input [14:0] b_in, input ce_in);
        begin
            a = a_in;
            b = b_in;
            ce = ce_in;
            held = p;
            #5 clk = 1'b1;
            #1;
            if (ce_in) begin
                expected[3] = expected[2];
                expected[2] = expected[1];
                expected[1] = expected[0];
                expected[0] = a_in * $signed({1'b0, b_in});
                taken = taken + 1;
            end
            if (taken >= 4 && (ce_in ? p !== expected[3] : p !== held)) begin
                failures = failures + 1;
                if (failures <= 10)
                    $display("FAIL: p %0d, expected %0d (a %0d, b %0d, ce %b)", p,
                             ce_in ? expected[3] : held, a_in, b_in, ce_in);
            end
            if (taken >= 4) checks = checks + 1;
            #4 clk = 1'b0;
        end
    endtask

    initial begin
        edge_with(-16'sd32768, 15'd32767, 1'b1);
        edge_with(16'sd32767, 15'd32767, 1'b1);
        edge_with(-16'sd1, 15'd1, 1'b1);
        edge_with(16'sd0, 15'd32767, 1'b1);
        edge_with(-16'sd32768, 15'd0, 1'b1);
        edge_with(16'sd1, 15'd1, 1'b0);
        for (n = 0; n < 20000; n = n + 1) begin
            r = $random;
            edge_with(r[31:16], r[15:1], r[0] || n % 3 != 0);
        end
        if (failures == 0) $display("PASS: %0d checks", checks);
        else $display("FAIL: %0d of %0d checks", failures, checks);
        $finish;
    end
