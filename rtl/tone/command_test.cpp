// The boards' command line against a model of its rules as docs/boards.md states them: random
// lines of every documented form and many that are not, each ended by CR, LF, CR LF or LF CR,
// with presses of the button at random edges (before a line, inside it, at its end, while its
// answer goes out). Every byte answered, and phase_inc and the volume after each line, must equal
// the model's: on tone_command alone, with a transmitter busy a few edges a character, and once
// through tone_serial, bit by bit at 115200 baud from a host with its own clock.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Vtone_command.h"
#include "Vtone_command_25mhz.h"
#include "Vtone_command_27mhz.h"
#include "Vtone_command_3mhz.h"
#include "Vtone_serial.h"
#include "verilated.h"

namespace {

// The model: what a line does, from the rules alone, at a clock of clk_hz.
struct Model {
    uint64_t clk_hz = 12000000;
    uint32_t phase_inc = 157482; // A4 at 12 MHz
    unsigned volume = 6;

    static std::string hex8(uint32_t v) {
        char text[16];
        std::snprintf(text, sizeof text, "%08X\r\n", v);
        return text;
    }
    // A note: {octave, note}, note 0 for Cb up to 13 for B#. Its frequency in octave 8, times 2^16
    // and rounded, times 2^(octave + 8), divided by the clock and rounded down.
    std::string note(unsigned octave, unsigned n) {
        const double f8 = 440.0 * std::pow(2.0, (static_cast<double>(n) - 10) / 12 + 4);
        const uint64_t table = static_cast<uint64_t>(std::llround(f8 * 65536));
        phase_inc = static_cast<uint32_t>((table << (octave + 8)) / clk_hz);
        return hex8(phase_inc);
    }
    // A line, without its end: the answer, and the state it leaves.
    std::string line(const std::string &s) {
        const std::string refused = "?\r\n";
        if (s.empty())
            return "";
        auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
        auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
        auto is_hex = [&](char c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); };
        // phase_inc in hex: x or 0x, then at least one digit; the last 8 count.
        size_t h = lower(s[0]) == 'x'                                  ? 1
                   : s.size() > 1 && s[0] == '0' && lower(s[1]) == 'x' ? 2
                                                                       : 0;
        if (h) {
            if (s.size() == h)
                return refused;
            uint32_t v = 0;
            for (size_t k = h; k < s.size(); k++) {
                if (!is_hex(s[k]))
                    return refused;
                const char c = lower(s[k]);
                v = v << 4 | static_cast<uint32_t>(is_digit(c) ? c - '0' : c - 'a' + 10);
            }
            if (v >= 0x20000000u) // an eighth of the clock or more, or a negative frequency
                return refused;
            phase_inc = v;
            return hex8(v);
        }
        // A frequency in Hz: digits only, 1 to below an eighth of the clock (phase_inc below 2^29).
        if (is_digit(s[0])) {
            uint64_t f = 0;
            for (char c : s) {
                if (!is_digit(c))
                    return refused;
                f = std::min<uint64_t>(f * 10 + static_cast<uint64_t>(c - '0'), clk_hz);
            }
            const uint64_t inc = ((f << 32) + clk_hz / 2) / clk_hz;
            if (f == 0 || inc >= 0x20000000u)
                return refused;
            phase_inc = static_cast<uint32_t>(inc);
            return hex8(phase_inc);
        }
        // The volume: v and 1 or 2 digits, 0 to 16.
        if (lower(s[0]) == 'v') {
            if (s.size() < 2 || s.size() > 3 || !is_digit(s[1]) ||
                (s.size() == 3 && !is_digit(s[2])))
                return refused;
            const unsigned v = static_cast<unsigned>(std::stoi(s.substr(1)));
            if (v > 16)
                return refused;
            volume = v;
            return "v" + std::to_string(v) + "\r\n";
        }
        // The report.
        if (s == "?") {
            const uint64_t hz = (static_cast<uint64_t>(phase_inc) * clk_hz + (1ull << 31)) >> 32;
            char text[48];
            std::snprintf(text, sizeof text, "%08X %llu Hz v%u\r\n", phase_inc,
                          static_cast<unsigned long long>(hz), volume);
            return text;
        }
        // A note: a letter, # or b if it has one, and the octave, 0 to 8.
        const std::string letters = "cdefgab";
        const unsigned places[] = {1, 3, 5, 6, 8, 10, 12};
        const size_t at = letters.find(lower(s[0]));
        if (at == std::string::npos)
            return refused;
        unsigned n = places[at];
        size_t k = 1;
        if (k < s.size() && (s[k] == '#' || lower(s[k]) == 'b')) {
            n = s[k] == '#' ? n + 1 : n - 1;
            k++;
        }
        if (k + 1 != s.size() || s[k] < '0' || s[k] > '8')
            return refused;
        return note(static_cast<unsigned>(s[k] - '0'), n);
    }
};

// A random line: one of the documented forms, often bent, or any bytes at all.
std::string random_line(std::mt19937 &rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto flip_case = [&](std::string s) {
        for (char &c : s)
            if (pick(2) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c = static_cast<char>(c ^ 0x20);
        return s;
    };
    auto digits = [&](int n, const char *set) {
        std::string s;
        const int size = static_cast<int>(std::string(set).size());
        for (int k = 0; k < n; k++)
            s += set[pick(size)];
        return s;
    };
    std::string s;
    switch (pick(9)) {
    case 0: // Hz, up to just above the range, with leading zeros at times
        s = std::string(static_cast<size_t>(pick(4) == 0 ? pick(4) : 0), '0') +
            std::to_string(pick(3)   ? pick(7000000)
                           : pick(3) ? pick(100)
                                     : pick(20000000));
        break;
    case 1: // a long decimal
        s = digits(1 + pick(14), "0123456789");
        break;
    case 2: { // a note, octaves 0-8 and a few past them
        s = std::string(1, "ABCDEFGabcdefg"[pick(14)]);
        if (pick(2))
            s += "#bB"[pick(3)];
        s += static_cast<char>('0' + (pick(10) ? pick(9) : 9));
        break;
    }
    case 3: // hex: x, X, 0x, 0X and 1 to 10 digits
        s = std::string(pick(2) ? "0" : "") + "xX"[pick(2)] +
            digits(1 + pick(10), "0123456789abcdefABCDEF");
        break;
    case 4: // the volume, in and out of range
        s = std::string("vV").substr(static_cast<size_t>(pick(2)), 1) +
            (pick(4) ? std::to_string(pick(18)) : digits(pick(4), "0123456789"));
        break;
    case 5:
        s = "?";
        break;
    case 6: { // a documented form with one character changed, added or dropped
        const char *forms[] = {"440", "A4", "C#5", "Bb3", "x1b4e82", "0x1B4E82", "v16", "?", "0x5"};
        s = forms[pick(9)];
        const size_t at = static_cast<size_t>(pick(static_cast<int>(s.size())));
        const char any = static_cast<char>(1 + pick(255));
        if (any == '\r' || any == '\n')
            break;
        switch (pick(3)) {
        case 0:
            s[at] = any;
            break;
        case 1:
            s.insert(at, 1, any);
            break;
        default:
            s.erase(at, 1);
        }
        break;
    }
    case 7: // any bytes, long at times
        for (int k = 1 + (pick(4) ? pick(6) : pick(60)); k > 0; k--) {
            char c = static_cast<char>(pick(256));
            s += c == '\r' || c == '\n' ? ' ' : c;
        }
        break;
    default: // empty
        break;
    }
    return flip_case(s);
}

const char *ends[] = {"\r", "\n", "\r\n", "\n\r"};

std::string printable(const std::string &s) {
    std::string out;
    for (unsigned char c : s) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}

// One test line: its text, its end, and the press of the button with it, if any: where, and the
// note ({octave, note}).
struct Case {
    std::string text, end;
    enum { NONE, BEFORE, INSIDE, AT_END, AFTER } press;
    unsigned at; // INSIDE: before the character of this index (or at its edge, when strobe_too)
    bool strobe_too;
    unsigned octave, note;
};

Case random_case(std::mt19937 &rng) {
    Case c;
    c.text = random_line(rng);
    c.end = ends[rng() % 4];
    c.press = rng() % 4 ? Case::NONE : static_cast<decltype(c.press)>(1 + rng() % 4);
    if (c.press == Case::INSIDE && c.text.empty())
        c.press = Case::AT_END;
    c.at = c.text.empty() ? 0 : static_cast<unsigned>(rng() % c.text.size());
    c.strobe_too = rng() % 2;
    c.octave = rng() % 9;
    c.note = rng() % 14;
    return c;
}

// What the model answers for one case, and the state after it: a press inside a line cancels
// the line (no answer to it, only the note's); a press at or after its end is taken after it.
std::string model_answer(Model &m, const Case &c) {
    std::string answer;
    if (c.press == Case::BEFORE)
        answer += m.note(c.octave, c.note);
    if (c.press == Case::INSIDE)
        return answer + m.note(c.octave, c.note);
    // The end: a line ended, then what its end's second character gives (an empty line).
    answer += m.line(c.text);
    if (c.press == Case::AT_END || c.press == Case::AFTER)
        answer += m.note(c.octave, c.note);
    return answer;
}

class CommandLine : public ::testing::Test {
  public:
    uint8_t held_note = 0; // set_note holds from a press until the next

    // The button's inputs at this edge, with the others already set, then the rising edge.
    template <class Dut> void press_and_clock(Dut &dut, bool set, uint8_t note) {
        dut.__SYM__set = set;
        if (set)
            held_note = note;
        dut.set_note = held_note;
        dut.eval();
        dut.clk = 1;
        dut.eval();
    }
    VerilatedContext context;
    int failures = 0;
    void check(int n, const Case &c, const std::string &heard, const std::string &want,
               uint32_t phase, uint32_t want_phase, unsigned volume, unsigned want_volume) {
        if ((heard != want || phase != want_phase || volume != want_volume) && ++failures <= 10) {
            const char *press[] = {"none", "before", "inside", "at the end", "after"};
            ADD_FAILURE() << "line " << n << " \"" << printable(c.text) << "\" ended by \""
                          << printable(c.end) << "\", press " << press[c.press] << " (at " << c.at
                          << (c.strobe_too ? " with its strobe" : "") << ", note " << c.octave
                          << ":" << c.note << "): heard \"" << printable(heard) << "\", phase_inc "
                          << std::hex << phase << ", v" << std::dec << volume << "; the model: \""
                          << printable(want) << "\", " << std::hex << want_phase << ", v"
                          << std::dec << want_volume;
        }
    }
};

// tone_command with strobes as a receiver gives them, at random edges, into a transmitter that
// is busy for a few edges after each character; at the boards' 12 MHz, and at 3 MHz, where the
// report's frequency has fewer bits than its largest power of 10.
template <class Dut> class CommandOf : public CommandLine {
  public:
    Dut dut{&context};
    int busy_left = 0;
    std::string heard;
    std::mt19937 rng{20270103};

    void TearDown() override {
        dut.final();
    }
    void edge(bool strobe = false, uint8_t data = 0, bool set = false, uint8_t note = 0,
              bool rst = false) {
        dut.clk = 0;
        dut.tx_busy = busy_left != 0;
        dut.rst = rst;
        dut.rx_strobe = strobe;
        dut.rx_data = data;
        press_and_clock(dut, set, note);
        // The transmitter, as it saw send at this edge.
        if (busy_left)
            busy_left--;
        if (dut.send) {
            if (dut.tx_busy)
                ADD_FAILURE() << "a character sent while the transmitter is busy";
            heard += static_cast<char>(dut.send_data);
            busy_left = 3 + static_cast<int>(rng() % 12);
        }
    }
    void idle(int edges) {
        for (int k = 0; k < edges; k++)
            edge();
    }
    // Until nothing has been sent for a while: every answer out.
    void settle() {
        size_t seen = heard.size();
        for (int quiet = 0; quiet < 600; quiet++) {
            edge();
            if (heard.size() != seen) {
                seen = heard.size();
                quiet = 0;
            }
        }
    }
    void gap() {
        idle(static_cast<int>(rng() % 3 ? rng() % 4 : rng() % 60));
    }
    void run(const Case &c) {
        const uint8_t note = static_cast<uint8_t>(c.octave << 4 | c.note);
        if (c.press == Case::BEFORE) {
            edge(false, 0, true, note);
            settle();
        }
        for (size_t k = 0; k < c.text.size(); k++) {
            const bool press = c.press == Case::INSIDE && k == c.at;
            if (press && !c.strobe_too) {
                edge(false, 0, true, note);
                gap();
            }
            edge(true, static_cast<uint8_t>(c.text[k]), press && c.strobe_too, note);
            gap();
        }
        for (size_t k = 0; k < c.end.size(); k++) {
            edge(true, static_cast<uint8_t>(c.end[k]), k == 0 && c.press == Case::AT_END, note);
            gap();
        }
        if (c.press == Case::AFTER) {
            idle(static_cast<int>(rng() % 120));
            edge(false, 0, true, note);
        }
        settle();
    }
};

class Command : public CommandOf<Vtone_command> {};
class Command3MHz : public CommandOf<Vtone_command_3mhz> {};
// The ULX3S's and the Tang Nano 9K's clocks.
class Command25MHz : public CommandOf<Vtone_command_25mhz> {};
class Command27MHz : public CommandOf<Vtone_command_27mhz> {};

// The documented examples, then random lines; n lines in all.
template <class Fixture> void every_line(Fixture &t, uint64_t clk_hz, int lines) {
    t.edge(false, 0, false, 0, true);
    Model model;
    model.clk_hz = clk_hz;
    model.note(4, 10); // after a reset: the note A4 at the clock
    EXPECT_EQ(t.dut.phase_inc, model.phase_inc);
    EXPECT_EQ(t.dut.volume, model.volume);
    // The documented examples first, then random lines.
    const char *examples[] = {
        "440",     "1000",    "C#5",     "x1b4e82",   "0x1B4E82",  "0x5",
        "0x0",     "X5",      "100",     "5000",      "10000",     "A4",
        "Bb3",     "Cb0",     "B#8",     "v10",       "v0",        "v17",
        "v",       "?",       "1b4e82",  "f 440",     "6000000",   "6000001",
        "0",       "1499999", "1500000", "1999000",   "4000440",   "4165667",
        "4499000", "3124999", "3375000", "x1FFFFFFF", "x20000000", "xFFFD98D6"};
    int n = 0;
    for (const char *text : examples) {
        Case c{text, "\r\n", Case::NONE, 0, false, 0, 0};
        t.heard.clear();
        t.run(c);
        const std::string want = model_answer(model, c);
        t.check(n++, c, t.heard, want, t.dut.phase_inc, model.phase_inc, t.dut.volume,
                model.volume);
    }
    for (; n < lines; n++) {
        const Case c = random_case(t.rng);
        t.heard.clear();
        t.run(c);
        const std::string want = model_answer(model, c);
        t.check(n, c, t.heard, want, t.dut.phase_inc, model.phase_inc, t.dut.volume, model.volume);
    }
    EXPECT_EQ(t.failures, 0);
}

TEST_F(Command, EveryLineAsTheModelSays) {
    every_line(*this, 12000000, 20000);
}

TEST_F(Command3MHz, EveryLineAsTheModelSays) {
    every_line(*this, 3000000, 5000);
}

TEST_F(Command25MHz, EveryLineAsTheModelSays) {
    every_line(*this, 25000000, 5000);
}

TEST_F(Command27MHz, EveryLineAsTheModelSays) {
    every_line(*this, 27000000, 5000);
}

// tone_serial on the wire: each character a frame of 8N1 at the host's 115200 baud (its bit
// edges at its own times, not the design's whole clocks), the answer read off tx the same way.
class Serial : public CommandLine {
  protected:
    Vtone_serial dut{&context};
    std::mt19937 rng{31};
    uint64_t now = 0;         // edges since the start
    bool tx_line = true;      // what the host drives on rx
    uint64_t frame_start = 0; // the host's receiver: the start bit's edge, 0 when idle
    std::string heard;
    bool last_tx = true;
    unsigned frame_bits = 0, frame_value = 0;
    const double edges_per_bit = 12e6 / 115200;

    void TearDown() override {
        dut.final();
    }
    void edge(bool set = false, uint8_t note = 0, bool rst = false) {
        dut.clk = 0;
        dut.rst = rst;
        dut.rx = tx_line;
        press_and_clock(dut, set, note);
        now++;
        // The host's receiver: a falling edge starts a frame, each bit read at its middle.
        const bool tx = dut.tx;
        if (frame_start == 0 && last_tx && !tx) {
            frame_start = now;
            frame_bits = 0;
            frame_value = 0;
        }
        last_tx = tx;
        if (frame_start) {
            const double middle =
                static_cast<double>(frame_start) + (frame_bits + 0.5) * edges_per_bit;
            if (static_cast<double>(now) >= middle) {
                if (frame_bits >= 1 && frame_bits <= 8)
                    frame_value |= static_cast<unsigned>(tx) << (frame_bits - 1);
                if (frame_bits == 9) {
                    if (!tx)
                        ADD_FAILURE() << "a frame on tx with a low stop bit";
                    heard += static_cast<char>(frame_value);
                    frame_start = 0;
                } else
                    frame_bits++;
            }
        }
    }
    // Until the edge at the host's time t.
    void until(double t) {
        while (static_cast<double>(now) < t)
            edge();
    }
    // One character on rx, 8N1, with a press of the button at bit `press_bit` of it (or none, -1).
    void send(uint8_t c, int press_bit = -1, uint8_t note = 0) {
        const double start = static_cast<double>(now);
        for (int bit = 0; bit < 10; bit++) {
            tx_line = bit == 0 ? false : bit == 9 ? true : (c >> (bit - 1)) & 1;
            if (bit == press_bit)
                edge(true, note);
            until(start + (bit + 1) * edges_per_bit);
        }
    }
    void settle() {
        size_t seen = heard.size();
        for (uint64_t quiet = 0; quiet < 2400 || frame_start; quiet++) {
            edge();
            if (heard.size() != seen) {
                seen = heard.size();
                quiet = 0;
            }
        }
    }
};

TEST_F(Serial, LinesOnTheWire) {
    for (int k = 0; k < 20; k++)
        edge(false, 0, true);
    Model model;
    for (int n = 0; n < 1500; n++) {
        Case c = random_case(rng);
        // A press inside a line comes while one of its characters is on the wire, so that the
        // receiver's strobe cannot fall on the same edge; at its end, during the end's frame,
        // before the strobe: either way the line has not ended.
        if (c.press == Case::AT_END)
            c.press = Case::AFTER;
        const uint8_t note = static_cast<uint8_t>(c.octave << 4 | c.note);
        heard.clear();
        if (c.press == Case::BEFORE) {
            edge(true, note);
            settle();
        }
        for (size_t k = 0; k < c.text.size(); k++)
            send(static_cast<uint8_t>(c.text[k]),
                 c.press == Case::INSIDE && k == c.at ? static_cast<int>(rng() % 9) : -1, note);
        for (char e : c.end)
            send(static_cast<uint8_t>(e));
        if (c.press == Case::AFTER) {
            for (unsigned k = rng() % 3000; k > 0; k--)
                edge();
            edge(true, note);
        }
        settle();
        const std::string want = model_answer(model, c);
        check(n, c, heard, want, dut.phase_inc, model.phase_inc, dut.volume, model.volume);
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
