// SFDR and SINAD of the designs' signals (their folders' sweep lines, sweep.h) and of a 16-bit
// rounded ideal sine over a defined sweep of tones, measured on the designs' bit-exact models
// (the Verilated tests hold the HDL to those models sample for sample): 1000 random phase_inc
// values from a fixed seed, and every tone within two table steps (2^20) or one LSB of k/n of
// f_clk, k/n in lowest terms with n from 3 to 16 (at f_clk / 2 a sine is all but 0 in every
// design). 16384 points from a reset, coherent tones (multiples of 2^18) unwindowed and the others
// through the Kaiser window; DC counts as a spur. Multiples of f_clk / 4 are left out: they take at
// most four phases, exact in every design; so are windowed tones within the window's lobe of DC or
// f_clk / 2, whose figures at this length depend on their phase.
// Figures beyond 150 dB are written as 150.
//   sweep           measures every tone and prints bench/data/sweep.txt (bench/sweep.sh)
//   sweep --check FILE [STEP]   measures every STEP-th tone of FILE again (default 20) and
//                   requires its line; requires FILE's summary lines to be those of its tones
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sweep.h"
#include "wave.h"

namespace {

const int points = 16384;
const double two_pi = 6.283185307179586476925;

// A 16-bit rounded ideal sine: the reference of the designs' figures.
std::vector<std::vector<double>> ideal_sweep(uint32_t inc, unsigned points) {
    std::vector<double> x;
    uint32_t acc = 0;
    for (unsigned n = 0; n < points; n++, acc += inc)
        x.push_back(std::round(32767 * std::sin(two_pi * acc / 4294967296.0)));
    return {x};
}

// The designs' signals, then the ideal sine.
const std::vector<SweepSignal> &signals() {
    static const std::vector<SweepSignal> all = [] {
        std::vector<SweepSignal> s = design_signals();
        s.push_back({"ideal", "a 16-bit rounded sine", ideal_sweep});
        return s;
    }();
    return all;
}

std::vector<uint32_t> sweep_tones() {
    std::vector<uint32_t> tones;
    std::mt19937 random(20261220);
    for (int k = 0; k < 1000; k++)
        tones.push_back(static_cast<uint32_t>(random()));
    const int64_t offsets[] = {
        -(int64_t{2} << 20), -(int64_t{1} << 20), -1, 0, 1, 1 << 20, 2 << 20};
    for (int n = 3; n <= 16; n++)
        for (int k = 1; k < n; k++)
            if (std::gcd(k, n) == 1)
                for (int64_t o : offsets)
                    tones.push_back(static_cast<uint32_t>(std::llround(k * 4294967296.0 / n) + o));
    // Multiples of f_clk / 4 take at most four phases, whose words are exact: no spur to measure.
    // A windowed tone within its window's lobe (8 bins, 2^21) of DC or f_clk / 2 overlaps its own
    // mirror at -f, so that its power, and the figures, depend on its phase: not measurable at
    // this length.
    auto unmeasurable = [](uint32_t inc) {
        const uint32_t from_dc = std::min(inc, 0u - inc);
        const uint32_t from_half = inc > (1u << 31) ? inc - (1u << 31) : (1u << 31) - inc;
        const bool windowed = windowed_tone(inc);
        return inc % (1u << 30) == 0 || (windowed && std::min(from_dc, from_half) <= (1u << 21));
    };
    tones.erase(std::remove_if(tones.begin(), tones.end(), unmeasurable), tones.end());
    return tones;
}

// The line of one tone: phase_inc, window, then SFDR and SINAD of each signal, the worst of its
// outputs.
std::string measure_tone(uint32_t inc) {
    const bool windowed = windowed_tone(inc);
    // Figures beyond 150 dB are at the FFT's own floor in double precision, or infinite (a tone
    // whose few phases put every harmonic on the tone or at DC): written as 150.
    auto cap = [](double db) { return std::min(db, 150.0); };
    char line[64];
    std::snprintf(line, sizeof line, "tone 0x%08x %s", inc, windowed ? "kaiser" : "none");
    std::string out = line;
    for (const SweepSignal &signal : signals()) {
        double sfdr = 1e9, sinad = 1e9;
        for (const std::vector<double> &x : signal.samples(inc, points)) {
            const Measurement m = measure(power_spectrum(x, windowed), windowed);
            sfdr = std::min(sfdr, m.sfdr);
            sinad = std::min(sinad, m.sinad);
        }
        std::snprintf(line, sizeof line, " %.2f %.2f", cap(sfdr), cap(sinad));
        out += line;
    }
    return out;
}

// The summary lines of the tone lines: minimum (and its tone), 1st percentile and median of each
// signal's SFDR, the minimum and median of its SINAD, and its label.
std::vector<std::string> summary(const std::vector<std::string> &lines) {
    std::vector<std::string> out;
    const size_t count = signals().size();
    for (size_t k = 0; k < count; k++) {
        std::vector<std::pair<double, std::string>> sfdr;
        std::vector<double> sinad;
        for (const std::string &l : lines) {
            std::istringstream in(l);
            std::string word, tone, window;
            in >> word >> tone >> window;
            std::vector<double> v(2 * count);
            for (double &x : v)
                in >> x;
            sfdr.emplace_back(v[2 * k], tone);
            sinad.push_back(v[2 * k + 1]);
        }
        std::sort(sfdr.begin(), sfdr.end());
        std::sort(sinad.begin(), sinad.end());
        const size_t n = sfdr.size();
        char line[300];
        std::snprintf(line, sizeof line,
                      "summary %s sfdr_min %.2f at %s sfdr_p1 %.2f sfdr_median %.2f sinad_min %.2f "
                      "sinad_median %.2f label %s",
                      signals()[k].name, sfdr[0].first, sfdr[0].second.c_str(), sfdr[n / 100].first,
                      sfdr[n / 2].first, sinad[0], sinad[n / 2], signals()[k].label);
        out.push_back(line);
    }
    return out;
}

} // namespace

int main(int argc, char **argv) {
    if (argc >= 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2]);
        const size_t step = argc >= 4 ? std::strtoul(argv[3], nullptr, 10) : 20;
        std::vector<std::string> tones, summaries;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("tone ", 0) == 0)
                tones.push_back(line);
            else if (line.rfind("summary ", 0) == 0)
                summaries.push_back(line);
        }
        int failures = 0, checked = 0;
        // With other tools than the file's, only its summary is checked against its tones.
        const bool again = recorded_tools(argv[2]) == tool_lines(nullptr);
        if (!again)
            std::printf("the tones are not measured again: other tools than the file's\n");
        if (tones.size() != sweep_tones().size()) {
            std::printf("mismatch: %zu tones in %s, the sweep has %zu\n", tones.size(), argv[2],
                        sweep_tones().size());
            failures++;
        }
        for (size_t k = 0; again && k < tones.size(); k += step, checked++) {
            const std::string again = measure_tone(std::strtoul(tones[k].c_str() + 5, nullptr, 16));
            if (again != tones[k]) {
                std::printf("mismatch: measured\n  %s\nin the data file\n  %s\n", again.c_str(),
                            tones[k].c_str());
                failures++;
            }
        }
        if (summary(tones) != summaries) {
            std::printf("mismatch: the summary lines are not those of the tones\n");
            failures++;
        }
        for (const std::string &s : summaries)
            std::printf("%s\n", s.c_str());
        if (failures) {
            std::printf("FAIL: %s, %d checks failed; run bench/sweep.sh\n", argv[2], failures);
            return 1;
        }
        std::printf("PASS: %d of %zu tones of %s measured again, and its summary\n", checked,
                    tones.size(), argv[2]);
        return 0;
    }
    std::vector<std::string> lines;
    for (uint32_t inc : sweep_tones())
        lines.push_back(measure_tone(inc));
    std::printf(
        "# Written by bench/sweep.sh: SFDR in dBc and SINAD in dB of each signal of the summary\n"
        "# lines below (the designs' folders' sweep lines, the worst of a design's outputs, and a\n"
        "# 16-bit rounded ideal sine), 16384 points from a reset, DC counted as a spur, 150 for\n"
        "# anything above. Tones: 1000 random phase_inc (seed 20261220), and k/n of f_clk (n from\n"
        "# 3 to 16) +-0, 1, 2^20 and 2^21, but for multiples of f_clk / 4.\n");
    const std::string tools = tool_lines(nullptr);
    if (tools.empty()) {
        std::fprintf(stderr, "sweep: FFTW reports no version\n");
        return 1;
    }
    std::printf("%s", tools.c_str());
    for (const std::string &s : summary(lines))
        std::printf("%s\n", s.c_str());
    std::string columns = "# phase_inc window";
    for (const SweepSignal &signal : signals())
        columns += std::string(", ") + signal.name + " sfdr sinad";
    std::printf("%s\n", columns.c_str());
    for (const std::string &l : lines)
        std::printf("%s\n", l.c_str());
    return 0;
}
