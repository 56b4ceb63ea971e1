`timescale 1ns / 1ps
// tone_command at 12 MHz, fed bytes as uart_rx gives them and answering into a transmitter that
// is busy for 7 edges a character: each line below, ended by CR, LF or CR LF, must give its answer
// and leave phase_inc and the volume as it says; an empty line gives nothing; set takes set_note
// as if it had been typed, after a line ending at its edge, and ignoring a line it cuts into; a
// reset brings back INITIAL and VOLUME. Decimal tones are checked
// against round(f * 2^32 / 12 MHz) in 64-bit arithmetic, notes against equal temperament within
// 1, and the report's frequency against round(phase_inc * 12 MHz / 2^32).
module tone_command_tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg rx_strobe = 1'b0;
    reg [7:0] rx_data = 8'd0;
    reg set = 1'b0;
    reg [7:0] set_note = 8'd0;
    reg tx_busy = 1'b0;
    wire send;
    wire [7:0] send_data;
    wire [31:0] phase_inc;
    wire [4:0] volume;
    tone_command #(
        .CLK_HZ (12_000_000),
        .INITIAL(32'h0002672A),
        .VOLUME (5'd6)
    ) dut (
        .clk(clk),
        .rst(rst),
        .rx_strobe(rx_strobe),
        .rx_data(rx_data),
        .set(set),
        .set_note(set_note),
        .tx_busy(tx_busy),
        .send(send),
        .send_data(send_data),
        .phase_inc(phase_inc),
        .volume(volume)
    );

    // The transmitter: takes a character at an edge with send high, when not busy, and is busy
    // for 7 edges; a send while busy is a fault.
    reg [8*32-1:0] heard = 0;
    integer busy_left = 0, overruns = 0;
    always @(posedge clk) begin
        if (send && busy_left != 0) overruns <= overruns + 1;
        if (send && busy_left == 0) begin
            heard <= {heard[8*31-1:0], send_data};
            busy_left <= 7;
        end else if (busy_left != 0) busy_left <= busy_left - 1;
    end
    always @(*) tx_busy = busy_left != 0;

    task edge_;
        begin
            #5 clk = 1'b1;
            #5 clk = 1'b0;
        end
    endtask
    task settle;  // edges enough for any answer to go out
        integer k;
        for (k = 0; k < 1000; k = k + 1) edge_;
    endtask
    // type_(128'(TEXT)): the bytes of TEXT (up to 16, NULs skipped), each a strobe 3 edges apart.
    task type_(input [8*16-1:0] text);
        integer c;
        for (c = 15; c >= 0; c = c - 1)
            if (text[8*c+:8] != 8'd0) begin
                rx_data = text[8*c+:8];
                rx_strobe = 1'b1;
                edge_;
                rx_strobe = 1'b0;
                edge_;
                edge_;
            end
    endtask

    integer failures = 0;
    // line(128'(TEXT), 256'(ANSWER), PHASE, VOLUME): TEXT typed; ANSWER heard, and phase_inc PHASE and the
    // volume VOLUME after it.
    task line(input [8*16-1:0] text, input [8*32-1:0] answer, input [31:0] phase, input [4:0] vol);
        begin
            heard = 0;
            type_(128'(text));
            settle;
            if (heard !== answer || phase_inc !== phase || volume !== vol) begin
                $display("FAIL: typed \"%0s\": heard \"%0s\", phase_inc %h, v%0d; want \"%0s\", %h, v%0d",
                         text, heard, phase_inc, volume, answer, phase, vol);
                failures = failures + 1;
            end
        end
    endtask

    localparam [15:0] CRLF = {8'h0d, 8'h0a};
    // refused(TEXT): TEXT typed; "?" heard, and phase_inc and the volume as they were.
    task refused(input [8*16-1:0] text);
        line(text, 256'({"?", CRLF}), phase_inc, volume);
    endtask
    // The decimal digits of V, and its 8 hex digits, as text.
    function [8*16-1:0] decimal(input [63:0] v);
        integer k;
        begin
            decimal = 0;
            k = 0;
            do begin
                decimal[8*k+:8] = 8'("0" + v % 10);
                v = v / 10;
                k = k + 1;
            end while (v != 0);
        end
    endfunction
    // TEXT with its NULs taken out, right-aligned.
    function [8*32-1:0] squeeze(input [8*48-1:0] text);
        integer k, j;
        begin
            squeeze = 0;
            j = 0;
            for (k = 0; k < 48; k = k + 1)
                if (text[8*k+:8] != 8'd0) begin
                    squeeze[8*j+:8] = text[8*k+:8];
                    j = j + 1;
                end
        end
    endfunction
    function [8*8-1:0] hex(input [31:0] v);
        integer k;
        begin
            for (k = 0; k < 8; k = k + 1)
                hex[8*k+:8] = v[4*k+:4] < 4'd10 ? 8'("0" + {4'd0, v[4*k+:4]}) : 8'("A" + {4'd0, v[4*k+:4]} - 8'd10);
        end
    endfunction

    // A decimal tone: its answer and phase_inc, round(f * 2^32 / 12 MHz), or refused from an eighth
    // of the clock on.
    reg [63:0] want;  // below 2^32
    wire unused_want = |want[63:32];
    task tone_hz(input [31:0] f);
        begin
            want = ({32'd0, f} * 64'h1_0000_0000 + 64'd6_000_000) / 64'd12_000_000;
            // an eighth of the clock or more: refused
            if (want >= 64'h2000_0000) refused(128'(squeeze(384'({decimal({32'd0, f}), 8'h0d}))));
            else line(128'(squeeze(384'({decimal({32'd0, f}), 8'h0d}))), 256'({hex(want[31:0]), CRLF}), want[31:0], volume);
        end
    endtask

    // A note: NAME with octave O, S semitones from A4; phase_inc within 1 of equal temperament's,
    // rounded.
    real exact;
    reg [31:0] got;
    task note(input [8*3-1:0] name, input integer o, input integer s);
        begin
            exact = 440.0 * $pow(2.0, s / 12.0) * 4294967296.0 / 12.0e6;
            heard = 0;
            type_(128'({name, "0" + o[7:0], 8'h0d}));
            settle;
            got = phase_inc;
            exact = $floor(exact + 0.5);
            if (got > exact + 1.0 || got < exact - 1.0 || heard !== 256'({hex(got), CRLF})) begin
                $display("FAIL: note \"%0s%0d\": heard \"%0s\", phase_inc %0d; want %.2f", name, o,
                         heard, got, exact);
                failures = failures + 1;
            end
        end
    endtask

    // "?" after the tone PHASE: its hex, round(PHASE * 12 MHz / 2^32) Hz, and the volume.
    task report(input [31:0] phase);
        begin
            line(128'({"x", hex(phase), 8'h0d}), 256'({hex(phase), CRLF}), phase, volume);
            want = ({32'd0, phase} * 64'd12_000_000 + 64'h8000_0000) >> 32;
            line(128'({"?", 8'h0d}), squeeze(384'({hex(phase), " ", decimal(want), " Hz v",
                 volume >= 5'd10 ? "1" : 8'd0, 8'("0" + {3'd0, volume} % 8'd10), CRLF})), phase, volume);
        end
    endtask

    integer n, o;
    initial begin
        edge_;
        rst = 1'b0;
        if (phase_inc !== 32'h0002672A) failures = failures + 1;
        if (volume !== 5'd6) failures = failures + 1;
        // hex, with its prefix; more than 8 digits, the last 8; no digit, or no prefix: refused
        line(128'({"x1b4e82", 8'h0d}), 256'({"001B4E82", CRLF}), 32'h001B4E82, 5'd6);
        line(128'({"0x00369D03", 8'h0a}), 256'({"00369D03", CRLF}), 32'h00369D03, 5'd6);
        line(128'({"XaBcDeF", CRLF}), 256'({"00ABCDEF", CRLF}), 32'h00ABCDEF, 5'd6);
        // 2^29 (an eighth of the clock) or more, a negative frequency among them: refused, and
        // the tone stays
        line(128'({"x1FFFFFFF", 8'h0d}), 256'({"1FFFFFFF", CRLF}), 32'h1FFFFFFF, 5'd6);
        refused(128'({"x20000000", 8'h0d}));
        refused(128'({"x2AAAAAAB", 8'h0d}));
        refused(128'({"x7FFFFFFF", 8'h0d}));
        refused(128'({"xFFFD98D6", 8'h0d}));
        refused(128'({"x80000000", 8'h0d}));
        line(128'({"x103456789", 8'h0d}), 256'({"03456789", CRLF}), 32'h03456789, 5'd6);
        refused(128'({"x123456789", 8'h0d}));
        refused(128'({"1b4e82", 8'h0d}));
        refused(128'({"x", 8'h0d}));
        refused(128'({"0x", 8'h0d}));
        refused(128'({"00x1", 8'h0d}));
        refused(128'({"x1g", 8'h0d}));
        refused(128'({"f 440", 8'h0d}));
        line(128'({8'h0d}), 256'(0), 32'h03456789, 5'd6);
        line(128'({8'h0a}), 256'(0), 32'h03456789, 5'd6);
        // decimal Hz: 1 to below 1.5 MHz (an eighth of the clock), leading zeros too; 0, 1.5 MHz
        // or more (a tone within 20 kHz of a multiple of 2 MHz, where the DAC's samples are
        // taken, among them), 11 digits: refused
        line(128'({"440", CRLF}), 256'({"0002672A", CRLF}), 32'h0002672A, 5'd6);
        line(128'({"0440", 8'h0d}), 256'({"0002672A", CRLF}), 32'h0002672A, 5'd6);
        line(128'({"1000", 8'h0a}), 256'({"0005761A", CRLF}), 32'h0005761A, 5'd6);
        line(128'({"1499999", 8'h0d}), 256'({"1FFFFE9A", CRLF}), 32'h1FFFFE9A, 5'd6);
        refused(128'({"1500000", 8'h0d}));
        refused(128'({"1999000", 8'h0d}));
        refused(128'({"4000440", 8'h0d}));
        refused(128'({"6000000", 8'h0d}));
        refused(128'({"6000001", 8'h0d}));
        refused(128'({"0", 8'h0d}));
        refused(128'({"12345678901", 8'h0d}));
        refused(128'({"44O", 8'h0d}));
        for (n = 1; n <= 40; n = n + 1) tone_hz(n);
        for (n = 0; n < 200; n = n + 1) tone_hz(1 + {$random} % 6_000_000);
        tone_hz(1_499_999);
        tone_hz(5_999_999);
        // notes: every name of every octave, sharps and flats across the octave's ends; others
        // refused
        for (o = 0; o <= 8; o = o + 1) begin
            note("C", o, 12 * o - 57);
            note("c#", o, 12 * o - 56);
            note("Db", o, 12 * o - 56);
            note("D", o, 12 * o - 55);
            note("D#", o, 12 * o - 54);
            note("eb", o, 12 * o - 54);
            note("E", o, 12 * o - 53);
            note("F", o, 12 * o - 52);
            note("F#", o, 12 * o - 51);
            note("G", o, 12 * o - 50);
            note("G#", o, 12 * o - 49);
            note("Ab", o, 12 * o - 49);
            note("a", o, 12 * o - 48);
            note("A#", o, 12 * o - 47);
            note("Bb", o, 12 * o - 47);
            note("B", o, 12 * o - 46);
            note("Cb", o, 12 * o - 58);
            note("B#", o, 12 * o - 45);
            note("E#", o, 12 * o - 52);
        end
        line(128'({"A4", 8'h0d}), 256'({"0002672A", CRLF}), 32'h0002672A, 5'd6);
        refused(128'({"A9", 8'h0d}));
        refused(128'({"H4", 8'h0d}));
        refused(128'({"A", 8'h0d}));
        refused(128'({"A#b4", 8'h0d}));
        refused(128'({"A44", 8'h0d}));
        refused(128'({"A4#", 8'h0d}));
        // volumes: in range with 1 or 2 digits and either case; out of range, empty, a hex
        // letter, a v later in the line, 3 digits: refused, the volume unchanged
        line(128'({"v16", 8'h0d}), 256'({"v16", CRLF}), 32'h0002672A, 5'd16);
        line(128'({"V3", CRLF}), 256'({"v3", CRLF}), 32'h0002672A, 5'd3);
        line(128'({"v09", 8'h0a}), 256'({"v9", CRLF}), 32'h0002672A, 5'd9);
        line(128'({"v10", 8'h0d}), 256'({"v10", CRLF}), 32'h0002672A, 5'd10);
        line(128'({"v0", 8'h0d}), 256'({"v0", CRLF}), 32'h0002672A, 5'd0);
        refused(128'({"v17", 8'h0d}));
        refused(128'({"v", 8'h0d}));
        refused(128'({"va", 8'h0d}));
        refused(128'({"1v", 8'h0d}));
        refused(128'({"v012", 8'h0d}));
        refused(128'({"vv1", 8'h0d}));
        // the report, at volumes of 1 and 2 digits, at the ends of phase_inc's range and at
        // random; "?" with more on the line: refused
        line(128'({"?", 8'h0d}), 256'({"0002672A 440 Hz v0", CRLF}), 32'h0002672A, 5'd0);
        line(128'({"v12", 8'h0d}), 256'({"v12", CRLF}), 32'h0002672A, 5'd12);
        report(32'h00000000);
        report(32'h00000166);
        report(32'h1FFFFFFF);
        line(128'({"v7", 8'h0d}), 256'({"v7", CRLF}), 32'h1FFFFFFF, 5'd7);
        for (n = 0; n < 100; n = n + 1) report($random & 32'h1FFFFFFF);
        refused(128'({"?x", 8'h0d}));
        refused(128'({"??", 8'h0d}));
        line(128'({"v0", 8'h0d}), 256'({"v0", CRLF}), phase_inc, 5'd0);
        // set, as the button gives it: C#5, as typed
        heard = 0;
        set_note = {4'd5, 4'd2};
        set = 1'b1;
        edge_;
        set = 1'b0;
        settle;
        if (heard !== 256'({"0003070F", CRLF}) || phase_inc !== 32'h0003070F) begin
            $display("FAIL: set gave \"%0s\", phase_inc %h", heard, phase_inc);
            failures = failures + 1;
        end
        // set while a typed tone is worked out: that tone is taken and answered, then the note
        heard = 0;
        type_(128'({"x1b4e82"}));
        rx_data = 8'h0d;
        rx_strobe = 1'b1;
        edge_;  // the line's end
        rx_strobe = 1'b0;
        set_note = {4'd5, 4'd10};
        set = 1'b1;
        edge_;  // the hex line's tone is taken at this edge
        set = 1'b0;
        settle;
        if (heard !== 256'({"001B4E82", CRLF, "0004CE54", CRLF}) || phase_inc !== 32'h0004CE54) begin
            $display("FAIL: set at a take gave \"%0s\", phase_inc %h", heard, phase_inc);
            failures = failures + 1;
        end
        // set at the edge of a line's first character: that line is ignored, the note answered
        heard = 0;
        set_note = {4'd4, 4'd10};
        rx_data = "4";
        rx_strobe = 1'b1;
        set = 1'b1;
        edge_;
        {rx_strobe, set} = 2'b00;
        type_(128'({"0", 8'h0d}));
        settle;
        if (heard !== 256'({"0002672A", CRLF}) || phase_inc !== 32'h0002672A) begin
            $display("FAIL: set at a line's first character gave \"%0s\", phase_inc %h", heard, phase_inc);
            failures = failures + 1;
        end
        // set in the middle of a decimal line: that line is ignored, the note answered
        heard = 0;
        type_(128'("44"));
        set_note = {4'd5, 4'd2};
        set = 1'b1;
        edge_;
        set = 1'b0;
        type_(128'({"0", 8'h0d}));
        settle;
        if (heard !== 256'({"0003070F", CRLF}) || phase_inc !== 32'h0003070F) begin
            $display("FAIL: set inside a line gave \"%0s\", phase_inc %h", heard, phase_inc);
            failures = failures + 1;
        end
        rst = 1'b1;
        edge_;
        rst = 1'b0;
        if (phase_inc !== 32'h0002672A || volume !== 5'd6) begin
            $display("FAIL: phase_inc %h, v%0d after a reset", phase_inc, volume);
            failures = failures + 1;
        end
        if (overruns != 0) failures = failures + 1;
        if (failures == 0) $display("PASS");
        else $display("FAIL: %0d checks", failures);
        $finish;
    end
endmodule
