// The bench that the boards' testbenches include after their board's instance: the checks, the
// filter and the measurements of the DAC pins, the UART on rx and tx, and the command lines that
// every board takes, their answers worked out for its clock. Declared before it: CLK_HZ, PINS (1
// or 2) and DAC_W, the bits of a DAC's output (1 for sigma_delta.v's pin, 4 for a ladder of
// sigma_delta_ladder.v), and the nets clk, rx, tx, and dac and dac_cos of DAC_W bits (dac_cos 0
// on a board with one DAC).
// The filter: a third-order CIC, R = 128, to f_clk / 128; the frequency and amplitude measured
// from the zero crossings. +wave=FILE writes the filtered output: time in ms, then each pin's level,
// -1..1 between the rails (the second -1 on a board with one DAC), a first line "# pins PINS" and
// a line "# measure PHASE_INC" where each measurement starts. +hold_ms=N holds each tone that is
// measured, or silence, for at least N ms; +lines=FILE sends the lines of FILE instead, each byte
// as it stands and a CR for each line's end (user_lines), each line, its answer and what then
// plays printed, with no check of them; +short, only the power-up tone and two commands
// (short_commands), for a slow simulation. A board with a button that steps the notes has its
// testbench define TONE_BUTTON and declare a reg pressed, 1 while the button is held, that drives
// the button's pin: press_next_note checks it.
    localparam real HALF_NS = 0.5e9 / CLK_HZ;
    localparam real BIT_NS = 1.0e9 / 115200.0;
    localparam integer R = 128;
    localparam integer DAC_TOP = (1 << DAC_W) - 1;  // a DAC's highest code: the upper rail
    initial forever #(HALF_NS) clk = ~clk;

    integer failures = 0;
    real hold_ns;
    integer hold_ms;
    initial begin
        hold_ns = 0.0;
        if ($value$plusargs("hold_ms=%d", hold_ms)) hold_ns = hold_ms * 1.0e6;
    end
    // wait_ns(NS): NS ns, in steps of 1 ms at most (Verilator 5.006 takes a delay in picoseconds
    // to 32 bits, 4.29 ms).
    task wait_ns(input real ns);
        real left;
        begin
            for (left = ns; left > 1.0e6; left = left - 1.0e6) #(1.0e6);
            #(left);
        end
    endtask
    task check(input ok, input [8*64-1:0] what);
        if (!ok) begin
            $display("FAIL: %0s", what);
            failures = failures + 1;
        end
    endtask

    // The filter: three integrators at f_clk, three combs at f_clk / R, for each pin.
    reg [63:0] integ[0:1][0:2];
    reg [63:0] comb[0:1][0:2];
    reg [63:0] y[0:1];
    integer phase_n = 0, k, p;
    real level[0:1];  // the last filtered output of each pin, -1..1
    integer wave = 0;
    reg [8*256-1:0] wave_file;
    initial begin
        for (p = 0; p < 2; p = p + 1)
            for (k = 0; k < 3; k = k + 1) {integ[p][k], comb[p][k]} = 128'd0;
        if ($value$plusargs("wave=%s", wave_file)) begin
            wave = $fopen(wave_file, "w");
            $fwrite(wave, "# pins %0d\n", PINS);
        end
    end
    // The pins change just after the rising edge; they are sampled at the falling one.
    initial forever begin
        @(negedge clk);
        for (p = 0; p < PINS; p = p + 1) begin
            integ[p][0] = integ[p][0] + {{(64 - DAC_W) {1'b0}}, p == 0 ? dac : dac_cos};
            integ[p][1] = integ[p][1] + integ[p][0];
            integ[p][2] = integ[p][2] + integ[p][1];
        end
        phase_n = phase_n + 1;
        if (phase_n == R) begin
            phase_n = 0;
            for (p = 0; p < PINS; p = p + 1) begin
                y[p] = integ[p][2] - comb[p][0];
                comb[p][0] = integ[p][2];
                y[p] = y[p] - comb[p][1];
                comb[p][1] = y[p] + comb[p][1];
                y[p] = y[p] - comb[p][2];
                comb[p][2] = y[p] + comb[p][2];
                level[p] = 2.0 * $itor(y[p]) / (1.0 * R * R * R * DAC_TOP) - 1.0;
            end
            if (wave != 0) $fwrite(wave, "%.5f %.5f %.5f\n", $realtime / 1e6, level[0], level[1]);
            crossing;
        end
    end

    // Zero crossings of each pin, with hysteresis against the filter's remaining noise, timed by
    // linear interpolation between the two samples around zero.
    reg measuring = 1'b0;
    real prev[0:1], zero[0:1], first[0:1], last[0:1], first_sq[0:1], last_sq[0:1], sum_sq[0:1];
    real first_rise[0:1];
    integer above[0:1], count[0:1], rises[0:1];
    task crossing;
        for (p = 0; p < PINS; p = p + 1) begin
            if (prev[p] < 0.0 && level[p] >= 0.0 || prev[p] >= 0.0 && level[p] < 0.0)
                zero[p] = $realtime - R * 2.0 * HALF_NS * level[p] / (level[p] - prev[p]);
            prev[p] = level[p];
            if (measuring) begin
                sum_sq[p] = sum_sq[p] + level[p] * level[p];
                if (above[p] != 1 && level[p] > 0.05 || above[p] != 0 && level[p] < -0.05) begin
                    if (above[p] != 2) begin
                        if (count[p] == 0) begin
                            first[p] = zero[p];
                            first_sq[p] = sum_sq[p];
                        end
                        last[p] = zero[p];
                        last_sq[p] = sum_sq[p];
                        count[p] = count[p] + 1;
                        if (level[p] > 0.0 && rises[p] == 0) first_rise[p] = zero[p];
                        if (level[p] > 0.0) rises[p] = rises[p] + 1;
                    end
                    above[p] = level[p] > 0.0 ? 1 : 0;
                end
            end
        end
    endtask

    // The filter's gain at f: (sin(pi f R / f_clk) / (R sin(pi f / f_clk)))^3.
    function real cic_gain(input real f);
        real a, b;
        begin
            a = $sin(3.14159265358979 * f * R / CLK_HZ);
            b = R * $sin(3.14159265358979 * f / CLK_HZ);
            cic_gain = a * a * a / (b * b * b);
        end
    endfunction

    // measure(NS, PHASE_INC, VOLUME): the pins for NS ns; the tone must be that of PHASE_INC within
    // 0.1 %, at VOLUME sixteenths of the DAC's full scale within 0.5 dB, and the cosine a quarter
    // period ahead. The one-bit DAC's loudest tone swings 11/16 of the rails, the ladder's 11/15:
    // 20 log10(11/16) or 20 log10(11/15) dB of a sine that swings them.
    localparam real FULL_SCALE_DB = DAC_W == 1 ? -3.2545 : -2.6940;
    real f_want, f_got, amp_db, amp_want, lead;
    task measure(input real ns, input [31:0] phase_inc, input integer volume);
        begin
            for (p = 0; p < 2; p = p + 1) begin
                {count[p], rises[p], above[p]} = {32'd0, 32'd0, 32'd2};
                sum_sq[p] = 0.0;
            end
            if (wave != 0) $fwrite(wave, "# measure %h\n", phase_inc);
            measuring = 1'b1;
            wait_ns(ns > hold_ns ? ns : hold_ns);
            measuring = 1'b0;
            f_want = phase_inc * CLK_HZ / 4294967296.0;
            amp_want = FULL_SCALE_DB + 20.0 * $log10(volume / 16.0);
            for (p = 0; p < PINS; p = p + 1) begin
                if (count[p] < 3) begin
                    check(0, "fewer than 3 zero crossings");
                end else begin
                    f_got = (count[p] - 1) / (2.0 * (last[p] - first[p]) * 1e-9);
                    // The mean square over whole half periods, against a full-scale sine's 1/2.
                    amp_db = 10.0 * $log10((last_sq[p] - first_sq[p]) * 2.0 * R * 2.0 * HALF_NS /
                                               (last[p] - first[p])) - 20.0 * $log10(cic_gain(f_want));
                    $display("pin %0d: %.3f Hz (phase_inc %h: %.3f Hz), %.2f dB of the rails' swing (v%0d: %.2f dB)",
                             p, f_got, phase_inc, f_want, amp_db, volume, amp_want);
                    check(f_got > f_want * 0.999 && f_got < f_want * 1.001, "frequency not within 0.1 %");
                    check(amp_db > amp_want - 0.5 && amp_db < amp_want + 0.5,
                          "amplitude not within 0.5 dB of the volume asked");
                end
            end
            if (PINS == 2 && rises[0] > 0 && rises[1] > 0) begin
                // sin(x) = cos(x - pi/2): the cosine rises through zero a quarter period earlier
                lead = (first_rise[0] - first_rise[1]) * 1e-9 * f_want;
                lead = lead - $floor(lead);
                $display("cosine ahead of sine by %.4f of a period", lead);
                check(lead > 0.24 && lead < 0.26, "cosine not a quarter period ahead of sine");
            end
        end
    endtask

    // silence(NS): for NS ns each pin's filtered level stays within 1/1000 of mid-scale, as v0 and
    // a held reset ask: no tone, no offset.
    real loudest;
    reg quiet = 1'b0;
    initial forever begin
        @(negedge clk);
        if (quiet && phase_n == 0)
            for (p = 0; p < PINS; p = p + 1)
                if ((level[p] < 0.0 ? -level[p] : level[p]) > loudest)
                    loudest = level[p] < 0.0 ? -level[p] : level[p];
    end
    task silence(input real ns);
        begin
            #(2e5);  // the filter's own settling
            loudest = 0.0;
            quiet = 1'b1;
            wait_ns(ns > hold_ns ? ns : hold_ns);
            quiet = 1'b0;
            $display("silence: the loudest filtered level %.5f of the rails' half swing", loudest);
            check(loudest < 0.001, "not at mid-scale (v0, or a reset held)");
        end
    endtask

    // The UART: lines sent on rx, lines heard on tx.
    task send_line(input [8*16-1:0] text);
        integer c;
        for (c = 15; c >= 0; c = c - 1) if (text[8*c+:8] != 8'd0) send_byte(text[8*c+:8]);
    endtask
    reg [8*32-1:0] heard = 0, line = 0;
    integer lines = 0, i;
    reg [7:0] ch;
    initial forever begin
        @(negedge tx);
        #(BIT_NS / 2);
        if (!tx) begin
            for (i = 0; i < 8; i = i + 1) begin
                #(BIT_NS);
                ch[i] = tx;
            end
            #(BIT_NS);
            check(tx, "tx: a stop bit low");
            heard = {heard[8*31-1:0], ch};
            if (ch == 8'h0a) begin
                line = heard;
                heard = 0;
                lines = lines + 1;
            end
        end
    end
    // answer(WAS, NS, TEXT): the next line heard on tx after WAS lines, within NS ns, must be TEXT.
    task answer(input integer was, input real ns, input [8*32-1:0] text);
        real deadline;
        begin
            deadline = $realtime + ns;
            while (lines == was && $realtime < deadline) #(1e3);
            check(lines != was, "no answer on tx");
            if (lines != was) begin
                $display("answer: %0s", line[8*32-1:16]);
                check(line == text, "not the answer expected");
            end
        end
    endtask

    // The answers as the board's clock makes them. A tone in Hz: round(f * 2^32 / f_clk). A note
    // ({octave, note}, note 0 for Cb up to 13 for B#, A 10): its frequency in octave 8 in Hz, times
    // 2^16 and rounded, times 2^(octave + 8), divided by f_clk and rounded down. A tone's answer:
    // its 8 hex digits, CR, LF.
    localparam integer CLK_INT = $rtoi(CLK_HZ);
    localparam [63:0] CLK64 = {32'd0, CLK_INT};
    function [31:0] hz_inc(input integer f);
        reg [63:0] x;
        begin
            x = ({32'd0, f} << 32) + CLK64 / 2;
            x = x / CLK64;
            hz_inc = x[31:0];
        end
    endfunction
    function [31:0] note_inc(input integer octave, input integer n);
        reg [63:0] x;
        begin
            // the octave-8 word is below 2^30
            x = {32'd0, $rtoi($floor(440.0 * $pow(2.0, (n - 10) / 12.0 + 4.0) * 65536.0 + 0.5))};
            x = (x << (octave + 8)) / CLK64;
            note_inc = x[31:0];
        end
    endfunction
    function [8*8-1:0] hex8(input [31:0] v);
        integer d;
        begin
            for (d = 0; d < 8; d = d + 1)
                hex8[8*d+:8] = v[4*d+:4] < 4'd10 ? 8'd48 + {4'd0, v[4*d+:4]} : 8'd55 + {4'd0, v[4*d+:4]};
        end
    endfunction
    function [8*32-1:0] tone_answer(input [31:0] v);
        tone_answer = 256'({hex8(v), 8'h0d, 8'h0a});
    endfunction

    // The command lines every board takes: a tone of each kind (Hz, hex with and without its 0,
    // a note), volumes up, down, out of range and off, the report, and a refused line, each
    // answer checked on tx and each tone measured, after 440 Hz at v6 from power-up. It leaves
    // 10 kHz at v8.
    reg [31:0] ten_khz;
    task commands;
        begin
            measure(3.4e6, note_inc(4, 10), 6);
            send_line(128'({"1000", 8'h0d}));
            answer(lines, 2e6, tone_answer(hz_inc(1000)));
            measure(3e6, hz_inc(1000), 6);
            send_line(128'({"x1b4e82", 8'h0d}));
            answer(lines, 2e6, tone_answer(32'h001B4E82));
            measure(1e6, 32'h001B4E82, 6);
            send_line(128'({"C#5", 8'h0d, 8'h0a}));
            answer(lines, 2e6, tone_answer(note_inc(5, 2)));
            measure(3e6, note_inc(5, 2), 6);
            // 10 kHz in hex, whose report then says 10000 Hz
            ten_khz = hz_inc(10000);
            send_line(128'({"0x", hex8(ten_khz), 8'h0a}));
            answer(lines, 2e6, tone_answer(ten_khz));
            measure(1e6, ten_khz, 6);
            send_line(128'({"v16", 8'h0d, 8'h0a}));
            answer(lines, 2e6, 256'({"v16", 8'h0d, 8'h0a}));
            measure(1e6, ten_khz, 16);
            send_line(128'({"V3", 8'h0d}));
            answer(lines, 2e6, 256'({"v3", 8'h0d, 8'h0a}));
            measure(1e6, ten_khz, 3);
            send_line(128'({"v17", 8'h0d}));
            answer(lines, 2e6, 256'({"?", 8'h0d, 8'h0a}));
            measure(4e5, ten_khz, 3);
            send_line(128'({"v0", 8'h0a}));
            answer(lines, 2e6, 256'({"v0", 8'h0d, 8'h0a}));
            silence(4e5);
            send_line(128'({"v08", 8'h0d}));
            answer(lines, 2e6, 256'({"v8", 8'h0d, 8'h0a}));
            measure(1e6, ten_khz, 8);
            send_line(128'({"?", 8'h0d}));
            answer(lines, 3e6, 256'({hex8(ten_khz), " 10000 Hz v8", 8'h0d, 8'h0a}));
            send_line(128'({"f 440", 8'h0d, 8'h0a}));
            answer(lines, 2e6, 256'({"?", 8'h0d, 8'h0a}));
            measure(4e5, ten_khz, 8);
        end
    endtask
    // short_commands: the power-up tone, a note and a volume, each answer checked and each tone
    // measured.
    task short_commands;
        begin
            measure(3.4e6, note_inc(4, 10), 6);
            send_line(128'({"C#5", 8'h0d}));
            answer(lines, 2e6, tone_answer(note_inc(5, 2)));
            measure(4e6, note_inc(5, 2), 6);
            send_line(128'({"v16", 8'h0d}));
            answer(lines, 2e6, 256'({"v16", 8'h0d, 8'h0a}));
            measure(4e6, note_inc(5, 2), 16);
        end
    endtask

    // user_lines: the power-up tone, then each line of +lines=FILE sent byte for byte with a CR at
    // its end, the line and its answer printed (none, for a line the board ignores), and what then
    // plays for +hold_ms (1 s unless given) measured and printed, checked against nothing:
    // phase_inc is the answer's, when it is 8 hex digits or a report, and the volume a v answer's.
    reg [8*256-1:0] lines_file;
    reg [8*64-1:0] typed;  // the line as typed, for its print: its last 64 bytes
    reg [31:0] user_inc;
    integer user_volume, u, sent, n_chars, lines_in, byte_in;
    reg [7:0] uc;
    reg [3:0] digit;
    task send_byte(input [7:0] b);
        integer n;
        begin
            rx = 1'b0;
            #(BIT_NS);
            for (n = 0; n < 8; n = n + 1) begin
                rx = b[n];
                #(BIT_NS);
            end
            rx = 1'b1;
            #(BIT_NS);
        end
    endtask
    task user_line_end;
        begin
            sent = lines;
            send_byte(8'h0d);
            $display("line: %0s", typed);
            if (total_ms != 0) $display("(%.1f of %.1f s of sound)", $realtime / 1e9, total_ms / 1e3);
            answer_any(sent, 5e6);
            // the answer, right-aligned in line[8*32-1:16]: its characters counted
            n_chars = 0;
            for (u = 2; u < 32; u = u + 1) if (line[8*u+:8] != 8'd0) n_chars = u - 1;
            if (lines == sent) begin
                // no answer: the tone plays on
            end else if (line[8*(n_chars+1)+:8] == "v") begin
                user_volume = 0;
                for (u = n_chars; u >= 2; u = u - 1) user_volume = user_volume * 10 + {24'd0, line[8*u+:8] - "0"};
            end else if (n_chars >= 8 && line[8*(n_chars+1)+:8] != "?") begin
                // 8 hex digits, alone or at the head of a report
                user_inc = 0;
                for (u = n_chars + 1; u > n_chars - 7; u = u - 1) begin
                    uc = line[8*u+:8];
                    // 0-9 in the low nibble of "0"-"9", 1-6 in that of "a"-"f" and "A"-"F"
                    digit = uc <= "9" ? uc[3:0] : uc[3:0] + 4'd9;
                    user_inc = {user_inc[27:0], digit};
                end
            end
            played(hold_ns, user_inc, user_volume);
            typed = 0;
        end
    endtask
    task answer_any(input integer was, input real ns);
        real deadline;
        begin
            deadline = $realtime + ns;
            while (lines == was && $realtime < deadline) #(1e3);
            if (lines != was) $display("answer: %0s", line[8*32-1:16]);
            else $display("answer: none (the board ignores the line)");
        end
    endtask
    // played(NS, PHASE_INC, VOLUME): what the pins play for NS ns, as measure measures it, printed
    // with what the tone and volume would give, and no check: silent at v0, above the audio band
    // for a tone above 20 kHz, or too slow to measure in the time held.
    task played(input real ns, input [31:0] phase_inc, input integer volume);
        begin
            f_want = phase_inc * CLK_HZ / 4294967296.0;
            for (p = 0; p < 2; p = p + 1) begin
                {count[p], rises[p], above[p]} = {32'd0, 32'd0, 32'd2};
                sum_sq[p] = 0.0;
            end
            if (wave != 0) $fwrite(wave, "# measure %h\n", phase_inc);
            measuring = 1'b1;
            wait_ns(ns);
            measuring = 1'b0;
            for (p = 0; p < PINS; p = p + 1) begin
                if (volume == 0) $display("pin %0d: silent (v0)", p);
                else if (f_want > 20000.0) $display("pin %0d: %.3f Hz asked, above the audio band", p, f_want);
                else if (count[p] < 3)
                    $display("pin %0d: %.3f Hz asked, too slow to measure in %.0f ms", p, f_want, ns / 1e6);
                else begin
                    f_got = (count[p] - 1) / (2.0 * (last[p] - first[p]) * 1e-9);
                    amp_db = 10.0 * $log10((last_sq[p] - first_sq[p]) * 2.0 * R * 2.0 * HALF_NS /
                                               (last[p] - first[p])) - 20.0 * $log10(cic_gain(f_want));
                    $display("pin %0d: %.3f Hz (phase_inc %h: %.3f Hz), %.2f dB of the rails' swing (v%0d: %.2f dB)",
                             p, f_got, phase_inc, f_want, amp_db, volume,
                             FULL_SCALE_DB + 20.0 * $log10(volume / 16.0));
                end
            end
        end
    endtask
    integer total_ms = 0;  // +total_ms=N: the sound that the lines take, for the progress printed
    task user_lines;
        begin
            if (hold_ns == 0.0) hold_ns = 1.0e9;
            if (!$value$plusargs("total_ms=%d", total_ms)) total_ms = 0;
            user_inc = note_inc(4, 10);
            user_volume = 6;
            $display("line: (power-up)");
            played(hold_ns, user_inc, user_volume);
            typed = 0;
            if ($value$plusargs("lines=%s", lines_file)) begin
                lines_in = $fopen(lines_file, "rb");
                check(lines_in != 0, "no file of lines");
                if (lines_in != 0) begin
                    byte_in = $fgetc(lines_in);
                    while (byte_in != -1) begin
                        if (byte_in == 10) user_line_end;
                        else begin
                            send_byte(byte_in[7:0]);
                            typed = {typed[8*63-1:0], byte_in[7:0]};
                        end
                        byte_in = $fgetc(lines_in);
                    end
                    if (typed != 0) user_line_end;
                    $fclose(lines_in);
                end
            end
        end
    endtask

    task finish_bench;
        begin
            if (wave != 0) $fclose(wave);
            if (failures == 0) $display("PASS");
            else $display("FAIL: %0d checks", failures);
            $finish;
        end
    endtask

`ifdef TONE_BUTTON
    // press_next_note(NS): a press, bouncing for 1 ms, then held until the answer, given NS to
    // come: the button's next note, C#5 after the commands, then its tone once released.
    task press_next_note(input real ns);
        integer was, bounce;
        begin
            was = lines;
            for (bounce = 0; bounce < 10; bounce = bounce + 1) begin
                pressed = !pressed;
                #(1e5);
            end
            pressed = 1'b1;
            answer(was, ns, tone_answer(note_inc(5, 2)));
            pressed = 1'b0;
            measure(3e6, note_inc(5, 2), 8);
        end
    endtask
`endif
