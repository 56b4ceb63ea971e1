`timescale 1ns / 1ps
// tone_button, read every 2^4 edges: five presses, each bouncing for less than a read before it
// holds, must each give one edge of set and step the note A4, C#5, E5, A5 and back to A4; a
// release that bounces must give none, nor a button held down; a reset brings back A4.
module tone_button_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg btn_n = 1'b1;
    wire set;
    wire [7:0] note;
    tone_button #(
        .TICK_W(4)
    ) dut (
        .clk(clk),
        .rst(rst),
        .btn_n(btn_n),
        .set(set),
        .note(note)
    );

    integer failures = 0, sets = 0, k, p, n, was;
    reg [7:0] set_note;
    always @(posedge clk)
        if (set) begin
            sets <= sets + 1;
            set_note <= note;
        end
    task edges(input integer count);
        for (k = 0; k < count; k = k + 1) begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask
    task check(input ok, input [8*56-1:0] what);
        if (!ok) begin
            $display("FAIL: %0s", what);
            failures = failures + 1;
        end
    endtask
    // A press: the contact bouncing at every edge for 13 edges, less than a read's 16, then held
    // for 100, then a release that bounces as long.
    task press;
        begin
            for (p = 0; p < 13; p = p + 1) begin
                btn_n = !btn_n;
                edges(1);
            end
            btn_n = 1'b0;
            edges(100);
            for (p = 0; p < 13; p = p + 1) begin
                btn_n = !btn_n;
                edges(1);
            end
            btn_n = 1'b1;
            edges(100);
        end
    endtask

    reg [7:0] want[0:4];
    initial begin
        want[0] = {4'd5, 4'd2};
        want[1] = {4'd5, 4'd5};
        want[2] = {4'd5, 4'd10};
        want[3] = {4'd4, 4'd10};
        want[4] = {4'd5, 4'd2};
        edges(3);
        rst = 1'b0;
        check(note == {4'd4, 4'd10}, "not A4 after a reset");
        for (n = 0; n < 5; n = n + 1) begin
            was = sets;
            press;
            if (sets != was + 1) $display("press %0d: %0d sets", n, sets - was);
            check(sets == was + 1, "not one set for one bouncing press");
            check(set_note == want[n], "not the next note");
        end
        // Held down: one set, then none.
        btn_n = 1'b0;
        edges(400);
        check(sets == 6, "a held button stepped more than once");
        btn_n = 1'b1;
        rst = 1'b1;
        edges(2);
        rst = 1'b0;
        check(note == {4'd4, 4'd10}, "not A4 after a second reset");
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
