// The boards' command line, on the bytes of a UART: one command a line, ended by CR or LF, letters
// in either case. Its arithmetic is one adder, of rest and a word of a block RAM.
//   440          a tone in Hz, decimal, from 1 to below CLK_HZ / 8: phase_inc =
//                round(f * 2^32 / CLK_HZ), exactly: the digits summed as powers of 10, an add an
//                edge, then a long division of 32 edges
//   A4 C#5 Bb3   a note, octaves 0 to 8, equal temperament on A4 = 440 Hz: phase_inc =
//                floor(f * 2^32 / CLK_HZ), within 1 of the rounded figure, read from a table
//                worked out for CLK_HZ when the design is built
//   x1b4e82 0x1B4E82  phase_inc in hex, 1 to 8 digits (of more, the last 8 count), below
//                2^29 (CLK_HZ / 8): a phase_inc of 2^29 or more is refused, as a tone in Hz
//                that gives one is
//   v0 ... v16   the volume, in sixteenths of the loudest
//   ?            the tone: phase_inc in 8 hex digits, the frequency in Hz, round(phase_inc *
//                CLK_HZ / 2^32), and the volume, as "0002672A 440 Hz v6", by a multiplication
//                of 32 edges, then each decimal digit from 10^7 down by taking its power of 10
//                off, an edge a time, as it is sent
// A tone's answer is the phase_inc taken, 8 hex digits, a volume's "v" and the volume; each is
// followed by CR, LF. Any other line is refused with "?", CR, LF, and nothing changes. An empty
// line (the LF of a CR LF) is ignored. A line begun while an answer is still being worked out or
// sent is ignored up to its end, with no answer, so that answers never cut into each other.
// An edge with set high presses the button: the note set_note is taken as if it had been typed
// ({octave, note}, octave 0 to 8, note 0 for Cb up to 13 for B#: A4 is {4'd4, 4'd10}) once the
// answer going out, if any, is out (set_note must hold until then), and the line being typed
// then, if any, is ignored up to its end: the note's answer is the only one. A line that ends at
// that edge is taken first. After a reset phase_inc is INITIAL (by default the note A4 at CLK_HZ,
// as "A4" sets it: 440 Hz) and the volume VOLUME.
module tone_command #(
    parameter CLK_HZ = 12_000_000,
    parameter [31:0] INITIAL = 32'd0,  // 0: the note A4 at CLK_HZ (157482 at 12 MHz)
    parameter [4:0] VOLUME = 5'd6
) (
    input wire clk,
    input wire rst,
    input wire rx_strobe,
    input wire [7:0] rx_data,
    input wire set,
    input wire [7:0] set_note,
    input wire tx_busy,
    output reg send,
    output wire [7:0] send_data,
    output reg [31:0] phase_inc,
    output reg [4:0] volume
);
    localparam RW = $clog2(CLK_HZ) + 1;  // the division's remainder, doubled
    localparam [31:0] CLK = CLK_HZ;
    localparam [31:0] ROUNDING = CLK_HZ / 2;  // the low 32 bits of f * 2^32 + CLK_HZ / 2
    // A decimal line of 2^BIG Hz or more is above CLK_HZ / 2 (and below CLK_HZ, so that its
    // division by CLK_HZ is a proper one): the smallest such power of 2.
    localparam BIG = $clog2(CLK_HZ / 2 + 1);

    // The answer's characters, in the order sent: 8 digits (0 to 7), CR, LF; then none. A volume's
    // answer starts at V, a refusal at QUERY.
    // The report's, from the 8 digits: a space, the frequency's decimal digits (no leading zeros),
    // " Hz ", then the volume's answer.
    localparam [4:0] FIRST_DIGIT = 5'd0, LAST_DIGIT = 5'd7, CR = 5'd8, LF = 5'd9, IDLE = 5'd10,
        V = 5'd11, TENS = 5'd12, ONES = 5'd13, QUERY = 5'd14, SPACE = 5'd15, DECIMAL = 5'd16,
        SPACE_HZ = 5'd17, H = 5'd18, Z = 5'd19, SPACE_V = 5'd20;

    // A block RAM of the words the arithmetic takes, 32 bits, and of the answers' characters.
    // 0 to 143: the notes' phase_inc, {octave, note} for octaves 0 to 8. 144 to 159: the
    // characters of the hex digits 0 to F; 160 to 191: that of each place of an answer that is
    // not a digit, at 160 + the place (next). 224 to 231: 10^0 to 10^7, the powers of a decimal
    // line's digits; 232 to 239: 2^RW less each, which the adder takes off the report's
    // frequency. 240: 2^RW - CLK_HZ, which takes the divisor off a division's remainder. 244 to
    // 247: the multiplication's, 0, CLK_HZ, 1 and CLK_HZ + 1. Read one edge ahead of its use: a
    // note's word at the edge after it is taken (loading), the divisor through the division, a
    // character at the edge it is sent.
    localparam [31:0] DIGITS = 144, PLACES = 160, POWERS = 224, LESS_POWERS = 232,
        DIVISOR_WORD = 240, TIMES = 244;
    // A note's frequency in octave 8 in Hz, times 2^16 and rounded: B7 (Cb8), C8 ... B8, C9
    // (B#8). A note of octave o is f * 2^32 = this * 2^(o + 8), and its phase_inc that divided by
    // CLK_HZ, rounded down.
    function [63:0] note_word(input integer n);
        case (n)
            0: note_word = 64'd258937088;
            1: note_word = 64'd274334289;
            2: note_word = 64'd290647054;
            3: note_word = 64'd307929828;
            4: note_word = 64'd326240288;
            5: note_word = 64'd345639545;
            6: note_word = 64'd366192342;
            7: note_word = 64'd387967272;
            8: note_word = 64'd411037006;
            9: note_word = 64'd435478539;
            10: note_word = 64'd461373440;
            11: note_word = 64'd488808132;
            12: note_word = 64'd517874176;
            default: note_word = 64'd548668578;  // 13, and 14 and 15 alike
        endcase
    endfunction
    function [31:0] note_inc(input integer octave, input integer n);
        reg [63:0] f;
        begin
            f = note_word(n) << (octave + 8);
            f = f / {32'd0, CLK};
            note_inc = f[31:0];
        end
    endfunction
    localparam [31:0] POWER_UP = INITIAL != 32'd0 ? INITIAL : note_inc(4, 10);
    function [31:0] power_word(input integer k);
        reg [63:0] power;
        integer n;
        begin
            power = 64'd1;
            for (n = 0; n < k; n = n + 1) power = power * 10;
            power_word = power < (64'd1 << RW) ? power[31:0] : (32'd1 << RW) - 32'd1;
        end
    endfunction
    // 2^RW - 10^k: rest + this carries out of rest's bits where rest >= 10^k; 0 for a power of 10
    // past rest's bits, which never does.
    function [31:0] less_power_word(input integer k);
        reg [31:0] power;
        begin
            power = power_word(k);
            less_power_word = power == (32'd1 << RW) - 32'd1 ? 32'd0 : (32'd1 << RW) - power;
        end
    endfunction
    function [7:0] place_at(input [4:0] place);
        place_at = PLACES[7:0] | {3'd0, place};
    endfunction
    (* ram_style = "block" *) reg [31:0] words[0:255];
    integer w, o;
    initial begin
        for (w = 0; w < 256; w = w + 1) words[w] = 32'd0;
        for (o = 0; o < 9; o = o + 1)
            for (w = 0; w < 16; w = w + 1) words[16*o+w] = note_inc(o, w);
        // (a power of 10 past the remainder's bits is above any frequency: the most it holds)
        for (w = 0; w < 8; w = w + 1) begin
            words[POWERS+w] = power_word(w);
            words[LESS_POWERS+w] = less_power_word(w);
        end
        for (w = 0; w < 16; w = w + 1) words[DIGITS+w] = w < 10 ? "0" + w : "A" + w - 10;
        words[place_at(CR)] = 32'h0d;
        words[place_at(LF)] = 32'h0a;
        words[place_at(V)] = "v";
        words[place_at(TENS)] = "1";
        words[place_at(QUERY)] = "?";
        words[place_at(SPACE)] = " ";
        words[place_at(SPACE_HZ)] = " ";
        words[place_at(SPACE_V)] = " ";
        words[place_at(H)] = "H";
        words[place_at(Z)] = "z";
        words[DIVISOR_WORD] = (32'd1 << RW) - CLK;
        words[TIMES+1] = CLK;
        words[TIMES+2] = 32'd1;
        words[TIMES+3] = CLK + 32'd1;
    end
    reg [31:0] word;

    // The line so far: what kind it is, from its first character (or "0x").
    localparam [2:0] NONE = 3'd0, HEX = 3'd1, DEC = 3'd2, NOTE = 3'd3, VOL = 3'd4, BAD = 3'd5,
        ASK = 3'd6, IGNORED = 3'd7;
    reg [2:0] kind;
    reg [31:0] line;  // the line's characters as hex digits, or a division's quotient
    reg [1:0] count;  // digits so far, up to 3
    reg big;  // a decimal line past its sum's bits
    reg [3:0] note;  // 0 for Cb ... 13 for B#
    reg sharp_flat, has_octave;  // a note's octave is its last character: line's last digit

    // A decimal line's digits are typed into line as hex digits, and summed into rest from the
    // top one down (summing): each digit times its power of 10, an add of the word an edge, the
    // digit counted down in line's top 4 bits; a digit done, line moves up 4 bits and the next
    // power of 10 is read (an edge). The division of a tone in Hz: rest and line, shifted up
    // together an edge a step, the dividend's bits from ROUNDING coming in at the bottom of rest
    // and the quotient's at the bottom of line. A note's phase_inc comes from the table at the
    // edge after it is taken (loading).
    reg [RW-1:0] rest;
    reg [5:0] steps;  // left
    reg loading, summing, dividing, in_hz;
    reg reading;  // summing or converting: the word of the next power of 10 being read
    // The report's work: the frequency, phase_inc * CLK_HZ / 2^32, into rest, a bit of phase_inc
    // at each step, lowest first (rest + bit * CLK_HZ, halved). Each decimal digit is how many
    // times 10^k comes off rest (converting), an edge each, counted down from 15 in line's top 4
    // bits, after an edge to read the word.
    reg multiplying, converting;

    reg [4:0] next;
    reg report;  // the answer to "?": after the hex digits, the frequency and the volume
    reg [2:0] decimals;  // the sum's or the report's digits left, less one: k of the next 10^k
    reg shown;  // a decimal digit sent, so that zeros after it are sent

    wire [7:0] lower = rx_data | 8'h20;
    // Character classes by their bits (a range compare would take a carry chain of its own):
    // 0 to 9 are 8'h30 to 8'h39, a to g 8'h61 to 8'h67, and 0 to 8 8'h30 to 8'h38.
    wire digit = rx_data[7:4] == 4'h3 && (!rx_data[3] || rx_data[2:1] == 2'b00);
    wire a_to_g = lower[7:3] == 5'b01100 && lower[2:0] != 3'd0;
    wire letter = a_to_g && lower[2:0] != 3'd7;  // a to f
    wire octave_digit = rx_data[7:4] == 4'h3 && (!rx_data[3] || rx_data[2:0] == 3'd0);
    wire eol = rx_data == 8'h0d || rx_data == 8'h0a;
    // The hex digit's value; 0 for a character that is none (the x of 0x).
    wire [3:0] nibble = digit ? rx_data[3:0] : letter ? rx_data[3:0] + 4'd9 : 4'd0;
    // The hex digits are phase_inc's, which a tone's answer follows from the edge it is taken,
    // read a nibble at a time; the multiplication reads its bits from the same nibbles.
    wire [4:0] bit_of_inc = 5'd1 - steps[4:0];  // read at steps 33 down to 2: bits 0 up to 31
    wire [2:0] nibble_at = multiplying ? bit_of_inc[4:2] : ~next[2:0];
    wire [3:0] inc_nibble = phase_inc[4*nibble_at+:4];
    wire [3:0] top = next[4:3] == 2'd0 ? inc_nibble : ~line[31:28];
    // A volume's digits, tens and ones (a single digit's tens are the v's 0): 0 to 16.
    wire [4:0] asked = {1'b0, line[3:0]} + (line[4] ? 5'd10 : 5'd0);
    wire volume_ok = count != 2'd0 && count != 2'd3 && line[7:5] == 3'd0 &&
        (!line[4] || !line[3] && line[2:0] != 3'd7);
    wire ten_or_more = volume[4] || volume[3] && volume[2:1] != 2'b00;
    wire [3:0] ones = ten_or_more ? volume[3:0] - 4'd10 : volume[3:0];
    // The character sent: read from the table at the edge it is taken, so that it stands on
    // send_data at the edge after, as send does. A digit's is that of its value.
    wire digit_place = next[4:3] == 2'd0 || next == DECIMAL || next == ONES;
    wire [3:0] value = next == ONES ? ones : top;
    wire [7:0] place_word = digit_place ? DIGITS[7:0] | {4'd0, value} : place_at(next);
    assign send_data = word[7:0];
    // A note's letter, c to b, as its place in the octave plus 1 (Cb being 0).
    reg [3:0] letter_note;
    always @(*) begin
        case (lower)
            "c": letter_note = 4'd1;
            "d": letter_note = 4'd3;
            "e": letter_note = 4'd5;
            "f": letter_note = 4'd6;
            "g": letter_note = 4'd8;
            "a": letter_note = 4'd10;
            default: letter_note = 4'd12;  // b
        endcase
    end
    // The one adder: rest, or in a division rest doubled with the dividend's next bit, plus the
    // word read. A step of a division adds 2^RW - CLK_HZ: it carries out of rest's bits where
    // the divisor fits, and the sum is then the remainder less it. A step of the multiplication
    // adds the word of the bit of phase_inc that it takes (read at the step before): CLK_HZ or
    // 0, and 1 more at the last step, which rounds. In the sum, a carry out of rest's bits makes
    // the line too big. A division waits an edge (steps 33) for its divisor's word.
    // steps 32 down to 1: ROUNDING's bits 31 down to 0
    localparam [32:0] ROUNDING_BITS = {ROUNDING, 1'b0};
    wire [RW-1:0] doubled = {rest[RW-2:0], ROUNDING_BITS[steps]};
    wire [RW:0] product = {1'b0, dividing ? doubled : rest} + {1'b0, word[RW-1:0]};
    wire [31-RW:0] unused_word = word[31:RW];
    wire fits = product[RW];
    wire times_bit = inc_nibble[bit_of_inc[1:0]];
    wire [3:0] digit_left = line[31:28];

    // What a line's end or a press starts. A press waits in pressed while an answer is worked out
    // or going out, and for a line that ends at its edge.
    reg pressed;
    wire line_end = rx_strobe && eol && kind != NONE && kind != IGNORED;
    wire take = dividing && steps == 6'd0;  // line holds the tone: take it, answer it
    // A tone of phase_inc 2^29 or more (an eighth of CLK_HZ or above, or a negative frequency) is
    // refused, in Hz or in hex: the volume takes a sample every 6 edges, and a tone within 20 kHz
    // of a multiple of CLK_HZ / 6 would play in the audio band. A tone in Hz that gives phase_inc
    // 0 (0 Hz) is refused too: q_any, whether a bit of the quotient is set, as they come.
    reg q_any;
    wire refused_tone = line[31:29] != 3'd0 || in_hz && !q_any;
    wire hz_ok = kind == DEC && !big;
    wire summed_ok = !big && rest[RW-1:BIG] == {RW - BIG{1'b0}};  // below 2^BIG
    wire note_ok = kind == NOTE && has_octave;
    wire busy = loading || summing || dividing || multiplying || converting;
    wire idle = !busy && next == IDLE;
    wire press = (set || pressed) && idle && !line_end;
    wire [3:0] start_note = press ? set_note[3:0] : note;
    wire [3:0] start_octave = press ? set_note[7:4] : line[3:0];
    wire typed = rx_strobe && !eol && idle && !press && kind != IGNORED;
    // A character goes out at this edge (if it is not a skipped place); the report's space and
    // each of its decimal digits but the last start the next digit.
    wire sending = !busy && next != IDLE && !tx_busy && !send;
    wire next_digit = sending && (next == SPACE || next == DECIMAL && decimals != 3'd0);
    wire last_digit = sending && next == DECIMAL && decimals == 3'd0;
    wire note_start = press || line_end && note_ok;
    // The word of the sum's or the report's power of 10 (POWERS or LESS_POWERS), of the
    // multiplication's step (TIMES), or the divisor, by their bits: 8'b1110_0kkk, 8'b1110_1kkk,
    // 8'b1111_01lb, 8'b1111_0000.
    wire powers = summing || converting;
    wire [7:0] other_word = {3'b111, !powers, converting,
        powers ? decimals : {multiplying, multiplying && steps == 6'd2, multiplying && times_bit}};
    wire adding = !reading && (summing && digit_left != 4'd0 || converting && product[RW]);

    always @(posedge clk)
        word <= words[note_start ? {start_octave, start_note} : sending ? place_word : other_word];

    always @(posedge clk) begin
        send <= 1'b0;
        // line and rest are cleared (their flip-flops' own reset) once a tone is taken (a note's
        // too, which clears what a line cut by a press left in them), a line ends with no
        // division or with a sum too big, and the report's last digit goes out.
        if (rst || take || loading || line_end && !hz_ok && !note_ok && kind != HEX || last_digit ||
            summing && !reading && digit_left == 4'd0 && decimals == 3'd0 && !summed_ok) begin
            line <= 32'd0;
            rest <= {RW{1'b0}};
        end else if (adding) begin
            rest <= product[RW-1:0];
            line[31:28] <= digit_left - 1'b1;
        end else if (summing && !reading || typed) begin
            // the next digit of the sum up to the top, or a character typed in
            line <= {line[27:0], summing ? 4'h0 : nibble};
        end else if (next_digit) begin
            line[31:28] <= 4'hf;
        end else if ((multiplying || dividing) && steps == 6'd33) begin
            // the first step's word on its way
        end else if (multiplying && steps != 6'd0) begin
            rest <= product[RW:1];
        end else if (dividing && steps != 6'd0) begin
            rest <= fits ? product[RW-1:0] : doubled;
            line <= {line[30:0], fits};
        end
        if (rst) begin
            phase_inc <= POWER_UP;
            volume <= VOLUME;
            kind <= NONE;
            {loading, summing, dividing, multiplying, converting} <= 5'b00000;
            next <= IDLE;
            pressed <= 1'b0;
        end else begin
            pressed <= (pressed || set) && !press;
            if (note_start) begin
                loading <= 1'b1;
                next <= IDLE;
            end else if (loading) begin
                loading <= 1'b0;
                phase_inc <= word;
                report <= 1'b0;
                next <= FIRST_DIGIT;
            end else if (line_end) begin
                // A line's end: its answer, or its division.
                next <= QUERY;
                steps <= 6'd32;
                in_hz <= 1'b1;
                if (kind == HEX && count != 2'd0) begin
                    steps <= 6'd0;
                    in_hz <= 1'b0;
                    dividing <= 1'b1;
                    next <= IDLE;
                end
                if (hz_ok) begin
                    steps <= 6'd33;  // the sum, then an edge to read the divisor
                    summing <= 1'b1;
                    reading <= 1'b1;
                    decimals <= 3'd7;
                    next <= IDLE;
                end
                if (kind == VOL && volume_ok) begin
                    volume <= asked;
                    next <= V;
                end
                if (kind == ASK) begin
                    steps <= 6'd33;
                    multiplying <= 1'b1;
                    next <= IDLE;
                end
            end else if (summing) begin
                reading <= 1'b0;
                if (!reading && digit_left != 4'd0) begin
                    big <= big || product[RW];
                end else if (!reading) begin
                    // this digit done: the next power of 10, or the division
                    reading <= 1'b1;
                    decimals <= decimals - 1'b1;
                    if (decimals == 3'd0) begin
                        summing <= 1'b0;
                        if (summed_ok) dividing <= 1'b1;
                        else next <= QUERY;
                    end
                end
            end else if (multiplying) begin
                steps <= steps - 1'b1;
                if (steps == 6'd0) begin
                    multiplying <= 1'b0;
                    report <= 1'b1;
                    decimals <= 3'd7;
                    next <= FIRST_DIGIT;
                end
            end else if (converting) begin
                reading <= 1'b0;
                if (!reading && !product[RW]) converting <= 1'b0;
            end else if (dividing && steps != 6'd0) begin
                steps <= steps - 1'b1;
                q_any <= steps != 6'd32 && q_any || fits;
            end else if (dividing) begin
                dividing <= 1'b0;
                if (refused_tone) begin
                    next <= QUERY;
                end else begin
                    phase_inc <= line;
                    report <= 1'b0;
                    next <= FIRST_DIGIT;
                end
            end else if (next != IDLE && !tx_busy && !send) begin
                // A volume below 10 has no tens, and a frequency no leading zeros: those places
                // are skipped.
                send <= (next != TENS || ten_or_more) &&
                    (next != DECIMAL || shown || top != 4'd0 || decimals == 3'd0);
                next <= next == ONES || next == QUERY ? CR : next + 1'b1;
                if (next == LAST_DIGIT) next <= report ? SPACE : CR;
                // Each decimal digit is worked out before it is sent: from the space, and after
                // each digit but the last.
                if (next_digit) begin
                    converting <= 1'b1;
                    reading <= 1'b1;
                end
                if (next == SPACE) shown <= 1'b0;
                if (next == DECIMAL) begin
                    shown <= shown || top != 4'd0;
                    decimals <= decimals - 1'b1;
                    if (decimals != 3'd0) next <= DECIMAL;
                end
                if (next == SPACE_V) next <= V;
            end

            // The line's characters. One that comes with a press, or begins a line while an answer
            // is worked out or going out, makes its line ignored; a press ignores the line typed.
            if (rx_strobe && eol) begin
                kind <= NONE;
            end else if (rx_strobe && !typed || press && kind != NONE) begin
                kind <= IGNORED;
            end else if (typed) begin
                if (count != 2'd3) count <= count + 1'b1;
                if (kind == NONE) begin
                    count <= 2'd1;
                    big <= 1'b0;
                    note <= letter_note;
                    {sharp_flat, has_octave} <= 2'b00;
                    if (digit) kind <= DEC;
                    else if (lower == "x" || lower == "v") begin
                        kind <= lower == "x" ? HEX : VOL;
                        count <= 2'd0;
                    end else if (a_to_g) kind <= NOTE;
                    else if (rx_data == "?") kind <= ASK;
                    else kind <= BAD;
                end else begin
                    case (kind)
                        DEC:
                        if (digit) begin
                            // more than 8 digits: one that leaves line's top is not a 0
                            big <= big || line[31:28] != 4'd0;
                        end else if (lower == "x" && count == 2'd1 && line[3:0] == 4'd0) begin
                            kind <= HEX;
                            count <= 2'd0;
                        end else kind <= BAD;
                        HEX: if (!digit && !letter) kind <= BAD;
                        VOL: if (!digit) kind <= BAD;
                        NOTE:
                        if (!has_octave && !sharp_flat && (rx_data == "#" || lower == "b")) begin
                            note <= rx_data == "#" ? note + 1'b1 : note - 1'b1;
                            sharp_flat <= 1'b1;
                        end else if (!has_octave && octave_digit) begin
                            has_octave <= 1'b1;
                        end else kind <= BAD;
                        default: kind <= BAD;
                    endcase
                end
            end
        end
    end
endmodule
