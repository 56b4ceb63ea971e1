// Runs the Verilated quadrature NCO example, built both ways (shift and add, and DSP products), and
// compares every sine and cosine sample, and valid, with the bit-exact C++ model across resets and
// changes of phase_inc; checks them against a true sine and cosine, checks that the cosine is the
// sine a quarter period on; then measures SFDR and SINAD with FFTW against the plain DDS and a
// 16-bit rounded ideal sine. Writes nco_spectrum.txt (one non-coherent tone from the HDL, dds
// beside nco) for docs/dds_spectrum.sh.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Vnco_models.h"
#include "clocked.h"
#include "nco_model.h"
#include "wave.h"

namespace {

const int points = 16384;
const double two_pi = 6.283185307179586476925;

struct Sample {
    int sine, cosine;
    int dds;
};

// The NCO beside the bit-exact model, as in the DDS test.
class Nco : public ClockedModels<Vnco_models> {
  protected:
    // The design's own LATENCY, with DSP = 0, and of the builds with DSP = 1 and 2.
    const int latency = design_latency(model.nco_latency);
    double worst_error = 0; // the largest distance from 32767 sin and cos of the true phase

    // The other builds, each checked at its own latency against the same model.
    struct Build {
        const char *name;
        const uint8_t &valid;
        const uint16_t &sine, &cosine;
        int latency;
        bool fine;
        Sample last;
        bool last_valid;
    };
    Build builds[3] = {
        {"DSP",
         model.dsp_valid,
         model.dsp_sine,
         model.dsp_cosine,
         design_latency(model.dsp_latency),
         true,
         {0, 0, 0},
         false},
        {"multipliers",
         model.mul_valid,
         model.mul_sine,
         model.mul_cosine,
         design_latency(model.mul_latency),
         true,
         {0, 0, 0},
         false},
        {"FINE = 0",
         model.coarse_valid,
         model.coarse_sine,
         model.coarse_cosine,
         design_latency(model.coarse_latency),
         false,
         {0, 0, 0},
         false},
    };

    Sample last{0, 0, 0};
    bool last_valid = false;
    int held_edges = 0; // edges with ce low at which the outputs held

    // One rising edge; at an enabled one every output is checked against the model, at one with
    // ce low it must hold.
    Sample edge(bool rst, uint32_t inc, bool ce = true, uint32_t offset = 0) {
        const bool enabled = clock(rst, inc, ce, offset);
        // Beside it, the DDS's sample of the same phase, from the model that dds_test holds the
        // DDS to, sample for sample.
        Phase shown{0, 0, 0};
        const Sample out{
            static_cast<int16_t>(model.nco_sine), static_cast<int16_t>(model.nco_cosine),
            due(static_cast<size_t>(latency), shown) ? full_wave(shown.phase >> 20) : 0};
        for (Build &b : builds) {
            const int sine = static_cast<int16_t>(b.sine), cosine = static_cast<int16_t>(b.cosine);
            const std::string tag = std::string(" (") + b.name + ")";
            if (!enabled) {
                check(("sine held with ce low" + tag).c_str(), sine, b.last.sine);
                check(("cosine held with ce low" + tag).c_str(), cosine, b.last.cosine);
                check(("valid held with ce low" + tag).c_str(), b.valid, b.last_valid);
            } else {
                Phase d{};
                const bool ready = due(b.latency, d);
                const Quadrature want = ready ? nco_sample(d.phase, b.fine) : Quadrature{0, 0};
                check(("valid" + tag).c_str(), b.valid, ready);
                check(("sine" + tag).c_str(), sine, want.sine);
                check(("cosine" + tag).c_str(), cosine, want.cosine);
            }
            b.last = {sine, cosine, 0};
            b.last_valid = b.valid;
        }
        if (!enabled) {
            check("sine held with ce low", out.sine, last.sine);
            check("cosine held with ce low", out.cosine, last.cosine);
            check("valid held with ce low", model.nco_valid, last_valid);
            held_edges++;
            return out;
        }
        Phase p{};
        const bool ready = due(latency, p);
        Quadrature want{0, 0};
        if (ready) {
            want = nco_sample(p.phase);
            const double angle = two_pi * p.phase / 4294967296.0;
            worst_error = std::max({worst_error, std::abs(out.sine - 32767 * std::sin(angle)),
                                    std::abs(out.cosine - 32767 * std::cos(angle))});
        }
        check("valid", model.nco_valid, ready);
        check("sine", out.sine, want.sine);
        check("cosine", out.cosine, want.cosine);
        last = out;
        last_valid = model.nco_valid;
        return out;
    }

    // Resets, then returns `points` samples of the tone, beginning with phase 0.
    std::vector<Sample> tone(uint32_t inc) {
        edge(true, inc);
        for (int n = 0; n < latency - 1; n++)
            edge(false, inc);
        std::vector<Sample> out;
        while (out.size() < points)
            out.push_back(edge(false, inc));
        return out;
    }
};

std::vector<double> sines(const std::vector<Sample> &s) {
    std::vector<double> x;
    for (const Sample &v : s)
        x.push_back(v.sine);
    return x;
}

std::vector<double> cosines(const std::vector<Sample> &s) {
    std::vector<double> x;
    for (const Sample &v : s)
        x.push_back(v.cosine);
    return x;
}

TEST_F(Nco, EverySampleMatchesModel) {
    const uint32_t words[] = {0u,          0x80000000u, 0xFFFC0000u, 0x12345679u,
                              0x00040000u, 0x40000000u, 0xFFFFFFFFu, 0xB6DB6DB7u};
    for (uint32_t inc : words) {
        const std::vector<Sample> out = tone(inc);
        EXPECT_EQ(mismatches, 0) << "phase_inc " << std::hex << inc;
        mismatches = 0;
        EXPECT_EQ(out[0].sine, 0) << std::hex << inc;
        EXPECT_EQ(out[0].cosine, 32767) << std::hex << inc;
    }
    EXPECT_LE(worst_error, 1.5);
}

TEST_F(Nco, ResetValidAndLatencyAcrossChanges) {
    std::srand(20261221);
    edge(true, 0);
    int resets = 0;
    for (int n = 0; n < 20000; n++) {
        const bool rst = std::rand() % 300 == 0 || (n % 2000 == 1000) || (n % 2000 == 1003);
        resets += rst;
        edge(rst, (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand());
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(resets, 40);
    EXPECT_LE(worst_error, 1.5);
}

TEST_F(Nco, ClockEnableAndPhaseOffset) {
    // ce in runs low, single edges and at random, resets with ce high and low; the offset keyed by
    // quarter periods and by odd amounts that reach the bits the correction uses. At every edge
    // with ce low the outputs hold; at the enabled edges they are the model's at the accumulated
    // phase plus the offset.
    std::srand(20261224);
    edge(true, 0x01234567u);
    int resets_ce_low = 0;
    uint32_t inc = 0x01234567u, offset = 0;
    for (int n = 0; n < 12000; n++) {
        const bool ce = n % 4000 < 1000   ? std::rand() % 2
                        : n % 4000 < 2000 ? n % 40 < 3
                                          : std::rand() % 8 != 0;
        const bool rst = std::rand() % 500 == 0;
        resets_ce_low += rst && !ce;
        if (std::rand() % 64 == 0)
            inc = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        if (std::rand() % 50 == 0)
            offset += std::rand() % 2 ? 0x40000000u : 0x00012345u;
        edge(rst, inc, ce, offset);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(held_edges, 4000);
    EXPECT_GT(resets_ce_low, 3);
}

TEST_F(Nco, CosineIsTheSineAQuarterOn) {
    // Steered through random phases, each followed by the same phase plus 2^30: the cosine at
    // the first is the sine at the second, bit for bit, in the HDL.
    std::srand(20261222);
    edge(true, 0);
    std::vector<uint32_t> targets;
    for (int n = 0; n < 4000; n++) {
        const uint32_t p = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        targets.push_back(p);
        targets.push_back(p + 0x40000000u);
    }
    std::vector<Sample> out;
    for (uint32_t t : targets)
        out.push_back(edge(false, t - acc));
    for (int n = 0; n < latency; n++)
        out.push_back(edge(false, 0));
    int differ = 0;
    for (size_t k = 0; k + 1 < targets.size(); k += 2)
        differ += out[k + latency].cosine != out[k + 1 + latency].sine;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(mismatches, 0);

    // And over the model, for phases a small odd step apart across the whole circle.
    int model_differ = 0;
    for (uint32_t p = 0x9E3779B9u, n = 0; n < (1u << 22); n++, p += 1023u)
        model_differ += nco_sample(p).cosine != nco_sample(p + 0x40000000u).sine;
    EXPECT_EQ(model_differ, 0);
}

// The model's largest distance from 32767 sin and cos of the true phase over 2^22 phases a small
// odd step apart across the whole circle.
double model_worst_error() {
    double worst = 0;
    for (uint32_t p = 0x9E3779B9u, n = 0; n < (1u << 22); n++, p += 1023u) {
        const Quadrature a = nco_sample(p);
        const double angle = two_pi * p / 4294967296.0;
        worst = std::max({worst, std::abs(a.sine - 32767 * std::sin(angle)),
                          std::abs(a.cosine - 32767 * std::cos(angle))});
    }
    return worst;
}

// A 16-bit ideal: 32767 sin (or cos), rounded to the nearest whole number.
std::vector<double> ideal_tone(uint32_t inc, bool cosine = false) {
    std::vector<double> x;
    for (uint32_t n = 0, acc = 0; n < points; n++, acc += inc) {
        const double a = two_pi * acc / 4294967296.0;
        x.push_back(std::round(32767 * (cosine ? std::cos(a) : std::sin(a))));
    }
    return x;
}

// First-order correction in real arithmetic, the output rounded to the nearest whole number: from
// the exact sine and cosine at the table's point, or from the table's own words.
std::vector<double> first_order_tone(uint32_t inc, bool words) {
    std::vector<double> x;
    for (uint32_t n = 0, acc = 0; n < points; n++, acc += inc) {
        const unsigned p = acc >> 20;
        const double a = two_pi * p / 4096.0, e = two_pi * (acc & 0xFFFFF) / 4294967296.0;
        const double s = words ? full_wave(p) : 32767 * std::sin(a);
        const double c = words ? full_wave(p + 1024) : 32767 * std::cos(a);
        x.push_back(std::round(s + e * c));
    }
    return x;
}

TEST_F(Nco, SpuriousFreeDynamicRangeAndSinad) {
    // The figures go to nco.txt and must equal bench/data/nco.txt: the latency, the edges from a
    // reset until valid rises; the worst distance from a true sine and cosine; then each tone.
    char line[256];
    std::string figures;
    const int edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                     [this] { return model.nco_valid; });
    std::snprintf(line, sizeof line, "latency %d\n", edges);
    figures += line;
    const int dsp_edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                         [this] { return model.dsp_valid; });
    std::snprintf(line, sizeof line, "latency_dsp %d\n", dsp_edges);
    figures += line;
    const int mul_edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                         [this] { return model.mul_valid; });
    std::snprintf(line, sizeof line, "latency_mul %d\n", mul_edges);
    figures += line;
    const double worst = model_worst_error();
    EXPECT_LE(worst, 1.5);
    std::snprintf(line, sizeof line, "worst_error %.3f LSB over 2^22 phases\n", worst);
    figures += line;
    figures += "# phase_inc, window; SFDR in dBc and SINAD in dB of nco (the worse of sine and "
               "cosine), dds, an ideal rounded sine; SFDR of first order in real arithmetic on "
               "exact values and on the table's words; then SFDR of the sine, nco's and the "
               "ideal's, and of the cosine, nco's and the ideal's\n";

    // Odd multiples of 2^18 and 2^19 (coherent), non-coherent tones through the Kaiser window,
    // negative frequencies; and 0xB6DB6DB7, about -2/7 of f_clk, whose dropped phase bits repeat
    // with a short period, so that the roundings left repeat in step with it. min_dbc is the
    // floor the NCO must keep.
    struct Tone {
        uint32_t inc;
        bool windowed;
        double min_dbc;
    };
    const Tone tones[] = {{0x00040000u, false, 100}, {0x00340000u, false, 100},
                          {0x00080000u, false, 100}, {0x00180000u, false, 100},
                          {0xFFF40000u, false, 100}, {0x12345679u, true, 100},
                          {0x0ABCDEF1u, true, 100},  {0x2468ACE1u, true, 100},
                          {0xF0F0F0F1u, true, 100},  {0xB6DB6DB7u, true, 100}};
    const uint32_t shown = 0x12345679u; // the tone in the spectrum picture
    for (const Tone &t : tones) {
        const std::vector<Sample> out = tone(t.inc);
        const std::vector<double> sine_power = power_spectrum(sines(out), t.windowed);
        const Measurement s = measure(sine_power, t.windowed);
        const Measurement c = measure(power_spectrum(cosines(out), t.windowed), t.windowed);
        std::vector<double> dds;
        for (const Sample &v : out)
            dds.push_back(v.dds);
        const std::vector<double> dds_power = power_spectrum(dds, t.windowed);
        const Measurement d = measure(dds_power, t.windowed);
        const Measurement i = measure(power_spectrum(ideal_tone(t.inc), t.windowed), t.windowed);
        const Measurement ic =
            measure(power_spectrum(ideal_tone(t.inc, true), t.windowed), t.windowed);
        const Measurement f =
            measure(power_spectrum(first_order_tone(t.inc, false), t.windowed), t.windowed);
        const Measurement w =
            measure(power_spectrum(first_order_tone(t.inc, true), t.windowed), t.windowed);
        const double sfdr = std::min(s.sfdr, c.sfdr), sinad = std::min(s.sinad, c.sinad);
        std::snprintf(line, sizeof line,
                      "tone 0x%08x %s nco %.2f %.2f dds %.2f %.2f ideal %.2f %.2f first_order %.2f "
                      "%.2f sine %.2f %.2f cosine %.2f %.2f\n",
                      t.inc, t.windowed ? "kaiser" : "none", sfdr, sinad, d.sfdr, d.sinad, i.sfdr,
                      i.sinad, f.sfdr, w.sfdr, s.sfdr, i.sfdr, c.sfdr, ic.sfdr);
        figures += line;
        EXPECT_GE(sfdr, t.min_dbc) << "phase_inc " << std::hex << t.inc;
        EXPECT_GE(sinad, 97) << "phase_inc " << std::hex << t.inc;
        EXPECT_LT(d.sfdr, 72.5) << "dds, phase_inc " << std::hex << t.inc;
        if (t.inc == shown) {
            ASSERT_TRUE(write_spectra("nco_spectrum.txt", dds_power, d, sine_power, s));
        }
    }
    EXPECT_EQ(mismatches, 0);
    std::fputs(figures.c_str(), stdout);
    EXPECT_EQ(check_figures("nco", figures, Verilated::productVersion()), "");

    // The sweep's worst tone, measured on the HDL (both builds, which edge() holds equal): the
    // sweep's minimum figure.
    uint32_t inc = 0;
    std::string sweep_sfdr;
    ASSERT_TRUE(sweep_minimum("nco", inc, sweep_sfdr)) << "no nco in sweep.txt";
    const bool windowed = windowed_tone(inc);
    const std::vector<Sample> out = tone(inc);
    const double sfdr = std::min(measure(power_spectrum(sines(out), windowed), windowed).sfdr,
                                 measure(power_spectrum(cosines(out), windowed), windowed).sfdr);
    char got[32];
    std::snprintf(got, sizeof got, "%.2f", sfdr);
    std::printf("nco, the sweep's worst tone 0x%08x: %s dBc\n", inc, got);
    EXPECT_EQ(got, sweep_sfdr) << "phase_inc " << std::hex << inc;
    EXPECT_EQ(mismatches, 0);
}

} // namespace
