// Runs the Verilated full-wave DDS example and compares every sample, and valid, with a C++ model
// of the quarter-wave mirror built on sine_sample, across resets; then measures the spurious-free
// dynamic range of coherent and non-coherent tones with FFTW. Writes dds_spectrum.txt (the
// spectrum of one tone, from the HDL and from a model that mirrors with ~i) for
// docs/dds_spectrum.sh.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Vdds_models.h"
#include "clocked.h"
#include "dds_model.h"
#include "wave.h"

namespace {

const int points = 16384;

struct Out {
    bool valid, valid2, valid3, dither_valid;
    int sample, sample2, sample3, dither_sample, dither2_sample;
    bool operator==(const Out &o) const {
        return valid == o.valid && valid2 == o.valid2 && valid3 == o.valid3 &&
               dither_valid == o.dither_valid && sample == o.sample && sample2 == o.sample2 &&
               sample3 == o.sample3 && dither_sample == o.dither_sample &&
               dither2_sample == o.dither2_sample;
    }
};

// The four DDS instances beside the model: the phase of an enabled edge (accumulator plus
// offset) comes out `latency` enabled edges later, with valid high from then on; at an edge with
// ce low, everything holds.
class Dds : public ClockedModels<Vdds_models> {
  protected:
    // The designs' own LATENCY: as they are, with PHASE_W = 32 and 2, and with DITHER = 1.
    const int latency = design_latency(model.dds_latency);
    const int latency2 = design_latency(model.dds2_latency);
    const int latency3 = design_latency(model.dds3_latency);
    const int dither_latency = design_latency(model.dither_latency);
    Out last{};
    int held_edges = 0;       // edges with ce low at which the outputs held
    int differing_dither = 0; // samples at which the two seeds' instances differ

    Out read() const {
        return {model.dds_valid != 0,
                model.dds2_valid != 0,
                model.dds3_valid != 0,
                model.dither_valid != 0,
                static_cast<int16_t>(model.dds_sample),
                static_cast<int16_t>(model.dds2_sample),
                static_cast<int16_t>(model.dds3_sample),
                static_cast<int16_t>(model.dither_sample),
                static_cast<int16_t>(model.dither2_sample)};
    }

    // One rising edge with these inputs; returns the sample after it, checked against the model:
    // the word of the phase from `latency` enabled edges before, or 0 with valid low while there
    // is none since the reset; the dithered DDS's, the word of the point it takes; at an edge with
    // ce low, what it was.
    int edge(bool rst, uint32_t inc, bool ce = true, uint32_t offset = 0, uint32_t offset2 = 0) {
        const bool enabled = clock(rst, inc, ce, offset, offset2);
        const Out now = read();
        if (!enabled) {
            if (!(now == last) && ++mismatches <= 10)
                ADD_FAILURE() << "an output moved at an edge with ce low, " << taken
                              << " phases since the reset";
            held_edges++;
            return now.sample;
        }
        Phase p{};
        const bool ready = due(latency, p);
        check("valid", now.valid, ready);
        check("sample", now.sample, ready ? full_wave(p.phase >> 20) : 0);
        Phase p2{};
        const bool ready2 = due(latency2, p2);
        check("valid (offset2, PHASE_W 32)", now.valid2, ready2);
        check("sample (offset2, PHASE_W 32)", now.sample2, ready2 ? full_wave(p2.phase2 >> 20) : 0);
        Phase p3{};
        const bool ready3 = due(latency3, p3);
        check("valid (PHASE_W 2)", now.valid3, ready3);
        check("sample (PHASE_W 2)", now.sample3, ready3 ? full_wave(p3.phase >> 20) : 0);
        Phase d{};
        const bool dither_ready = due(dither_latency, d);
        check("valid (dither)", now.dither_valid, dither_ready);
        if (dither_ready) {
            const unsigned point = dithered_point(d.phase, dither_at(d.n));
            check("sample (dither)", now.dither_sample, full_wave(point));
            // The instance with SEED = 0x1D2B, a dither of its own.
            check("sample (dither, SEED 0x1D2B)", now.dither2_sample,
                  full_wave(dithered_point(d.phase, dither_at(d.n, 0x1D2B))));
            differing_dither += now.dither2_sample != now.dither_sample;
            const unsigned below = d.phase >> 20;
            if (now.dither_sample != full_wave(below) &&
                now.dither_sample != full_wave((below + 1) & 0xFFF))
                check("sample (dither), neither neighbouring point", now.dither_sample,
                      full_wave(below));
        } else {
            check("sample (dither)", now.dither_sample, 0);
            check("sample (dither, SEED 0x1D2B)", now.dither2_sample, 0);
        }
        last = now;
        return now.sample;
    }

    // Resets, then returns `points` samples of the tone, beginning with phase 0.
    std::vector<double> tone(uint32_t inc, bool dithered = false) {
        edge(true, inc);
        std::vector<double> out;
        const int wait = dithered ? dither_latency : latency;
        for (int n = 0; n < wait - 1; n++)
            edge(false, inc);
        while (out.size() < points) {
            edge(false, inc);
            out.push_back(dithered ? last.dither_sample : last.sample);
        }
        return out;
    }
};

std::vector<double> model_tone(int (*wave)(unsigned), uint32_t inc) {
    std::vector<double> out;
    for (uint32_t n = 0, acc = 0; n < points; n++, acc += inc)
        out.push_back(wave(acc >> 20));
    return out;
}

TEST_F(Dds, EverySampleMatchesModel) {
    // DC, the Nyquist rate, a negative frequency, a non-coherent word and coherent tones.
    const uint32_t words[] = {0u,          0x80000000u, 0xFFFC0000u, 0x12345679u, 0x00040000u,
                              0x00340000u, 0x00100000u, 0x0FA40000u, 0x40000000u, 0xFFFFFFFFu};
    for (uint32_t inc : words) {
        std::vector<double> out = tone(inc);
        EXPECT_EQ(mismatches, 0) << "phase_inc " << std::hex << inc;
        mismatches = 0;
        EXPECT_EQ(out[0], 0) << "phase 0 after reset, phase_inc " << std::hex << inc;
    }
    // Two seeds, two dithers: the instances part at many samples.
    EXPECT_GT(differing_dither, points);
    EXPECT_EQ(tone(0x80000000u)[1], 0); // phase index 2048: -w[0]
    EXPECT_EQ(tone(0x40000000u)[1], 32767);
    EXPECT_EQ(tone(0xC0000000u)[1], -32767);
}

TEST_F(Dds, ResetValidAndLatencyAcrossChanges) {
    // Before any reset nothing is promised. Then a new phase_inc and new offsets on every edge and
    // resets at random, some only a few edges apart: valid, the zeros while it is low, and every
    // sample of the three instances.
    std::srand(20261220);
    edge(true, 0);
    int resets = 0;
    for (int n = 0; n < 20000; n++) {
        const bool rst = std::rand() % 200 == 0 || (n % 1000 == 500) || (n % 1000 == 503);
        resets += rst;
        const uint32_t inc = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        const uint32_t offset = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        edge(rst, inc, true, offset, offset ^ 0x5A5A5A5Au);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(resets, 50);
}

TEST_F(Dds, ClockEnableHoldsEverything) {
    // ce in long runs low, single edges high or low, and at random; resets with ce high and low,
    // some inside a run of ce low. At every edge with ce low the outputs hold, and at the enabled
    // edges they are those of the same stimulus with ce always high: the model counts only those
    // edges. A register that moved while ce was low would show in the samples after it.
    std::srand(20261223);
    edge(true, 0x01234567u);
    int resets = 0, resets_ce_low = 0, enabled = 0;
    uint32_t inc = 0x01234567u, offset = 0;
    for (int n = 0; n < 30000; n++) {
        const int phase = n / 3000 % 5;
        bool ce;
        switch (phase) {
        case 0:
            ce = std::rand() % 2;
            break; // at random
        case 1:
            ce = n % 3000 < 2000 ? n % 50 == 0 : 1;
            break; // runs of 49 edges low
        case 2:
            ce = n % 2;
            break; // every other edge
        case 3:
            ce = std::rand() % 10 != 0;
            break; // single edges low
        default:
            ce = (n % 300) < 150;
            break; // long runs of 150 low
        }
        const bool rst = std::rand() % 400 == 0;
        resets += rst;
        resets_ce_low += rst && !ce;
        enabled += ce || rst;
        // phase_inc and the offsets change now and then, on enabled edges and on held ones.
        if (std::rand() % 64 == 0)
            inc = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        if (std::rand() % 97 == 0)
            offset += 0x40000000u;
        edge(rst, inc, ce, offset, offset + 0x40000000u);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(held_edges, 8000);
    EXPECT_GT(enabled, 8000);
    EXPECT_GT(resets_ce_low, 10);
    EXPECT_GT(resets, 40);
}

TEST_F(Dds, PhaseOffsetKeysThePhase) {
    // PSK: the offset steps by a quarter of a period every 37 edges. At each step the samples are
    // those of the accumulated phase plus the offset (the model checks every one), and a second
    // instance 2^30 ahead gives the cosine: the sine a quarter period on (of the phase its own
    // latency back: it has one slice, where the first has eight).
    const uint32_t inc = 0x00A3D70Bu;
    uint32_t offset = 0;
    edge(true, inc, true, offset, offset + 0x40000000u);
    int cosines = 0;
    for (int n = 0; n < 4000; n++) {
        if (n % 37 == 36)
            offset += 0x40000000u;
        edge(false, inc, true, offset, offset + 0x40000000u);
        Phase p{};
        if (due(latency2, p)) {
            check("cosine from the second instance", last.sample2,
                  full_wave((p.phase >> 20) + 1024));
            cosines++;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(cosines, 3900);
}

TEST_F(Dds, SpuriousFreeDynamicRange) {
    // The figures go to dds.txt and must equal bench/data/dds.txt: first the latency, the edges
    // from a reset until valid rises.
    char line[160];
    std::string figures;
    const int edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                     [this] { return model.dds_valid; });
    std::snprintf(line, sizeof line, "latency %d\n", edges);
    figures += line;
    const int dither_edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                            [this] { return model.dither_valid; });
    std::snprintf(line, sizeof line, "latency_dither %d\n", dither_edges);
    figures += line;
    const int w2_edges = edges_to_valid([this](bool rst, uint32_t inc) { edge(rst, inc); },
                                        [this] { return model.dds3_valid; });
    std::snprintf(line, sizeof line, "latency_w2 %d\n", w2_edges);
    figures += line;
    figures += "# phase_inc, window, SFDR in dBc and SINAD in dB, and with DITHER = 1\n";

    // Coherent tones (a whole number of periods in the FFT, no window): odd multiples of 2^18, of
    // 2^19, and multiples of 2^20, which need no phase bit the table drops. Non-coherent tones
    // through the Kaiser window, a negative frequency among them. None falls below the bound of
    // a phase truncated to 12 bits, 6.02 * 12 - 3.92 = 68.3 dBc.
    struct Tone {
        uint32_t inc;
        bool windowed;
    };
    const Tone tones[] = {{0x00040000u, false}, {0x00340000u, false}, {0x0FA40000u, false},
                          {0x00080000u, false}, {0x00180000u, false}, {0x00100000u, false},
                          {0x00300000u, false}, {0x12345679u, true},  {0x0ABCDEF1u, true},
                          {0x2468ACE1u, true},  {0xF0F0F0F1u, true}};
    const uint32_t shown = 0x00340000u; // the tone in the spectrum picture
    std::vector<double> hdl;
    Measurement hdl_m{};
    for (const Tone &t : tones) {
        const std::vector<double> power = power_spectrum(tone(t.inc), t.windowed);
        const Measurement m = measure(power, t.windowed);
        // The same tone with DITHER = 1.
        const Measurement dm = measure(power_spectrum(tone(t.inc, true), t.windowed), t.windowed);
        std::snprintf(line, sizeof line, "tone 0x%08x %s %.2f %.2f dither %.2f %.2f\n", t.inc,
                      t.windowed ? "kaiser" : "none", m.sfdr, m.sinad, dm.sfdr, dm.sinad);
        figures += line;
        EXPECT_GE(m.sfdr, 68.25) << "phase_inc " << std::hex << t.inc;
        if (t.inc == shown) {
            hdl = power;
            hdl_m = m;
        }
    }
    EXPECT_EQ(mismatches, 0);

    // The measurement tells the two mirrors apart: ~i falls below the worst exact tone.
    const std::vector<double> wrong = power_spectrum(model_tone(full_wave_not_i, shown), false);
    const Measurement not_i = measure(wrong, false);
    std::snprintf(line, sizeof line, "not_i 0x%08x none %.2f %.2f\n", shown, not_i.sfdr,
                  not_i.sinad);
    figures += line;
    EXPECT_LT(not_i.sfdr, 68.0);

    // With dither the spurs are peaks of noise, so SFDR grows with the transform's length: one tone
    // on the model of the dithered DDS (which the samples above are held to) at three lengths.
    figures += "# dithered phase_inc, then FFT length and SFDR in dBc, three times\n";
    std::string lengths = "dither_length 0x12345679";
    for (int n : {16384, 262144, 1048576}) {
        std::vector<double> x;
        uint32_t acc = 0;
        for (int k = 0; k < n; k++, acc += 0x12345679u)
            x.push_back(full_wave(dithered_point(acc, dither_at(k))));
        std::snprintf(line, sizeof line, " %d %.2f", n,
                      measure(power_spectrum(x, true), true).sfdr);
        lengths += line;
    }
    figures += lengths + "\n";

    // The largest error against the ideal sine of the 32-bit phase, |sample - 32767 sin(2 pi
    // phase / 2^32)|, over every phase: at the ends of each point's phase range, where the sine
    // is monotonic; with DITHER = 1, of either point the dither may take.
    double bound = 0, bound_dither = 0;
    for (unsigned p = 0; p < 4096; p++)
        for (double t : {p / 4096.0, (p + 1) / 4096.0}) {
            const double ideal = 32767 * std::sin(2 * M_PI * t);
            const double e = std::fabs(full_wave(p) - ideal);
            bound = std::max(bound, e);
            bound_dither =
                std::max({bound_dither, e, std::fabs(full_wave((p + 1) % 4096) - ideal)});
        }
    figures += "# the largest error against the ideal sine of the 32-bit phase (LSB), and with "
               "DITHER = 1\n";
    std::snprintf(line, sizeof line, "ideal_error %.2f dither %.2f\n", bound, bound_dither);
    figures += line;
    EXPECT_LT(bound, 32767 * 2 * M_PI / 4096 + 0.5 + 1e-9) << "past one point's step and rounding";

    // The sweep's worst tones, with and without dither, measured on the HDL: its minimum figures.
    for (const char *design : {"dds", "dither"}) {
        uint32_t inc = 0;
        std::string sweep_sfdr;
        ASSERT_TRUE(sweep_minimum(design, inc, sweep_sfdr)) << "no " << design << " in sweep.txt";
        const bool dithered = std::string(design) == "dither";
        const bool windowed = windowed_tone(inc);
        char got[32];
        std::snprintf(got, sizeof got, "%.2f",
                      measure(power_spectrum(tone(inc, dithered), windowed), windowed).sfdr);
        std::printf("%s, the sweep's worst tone 0x%08x: %s dBc\n", design, inc, got);
        EXPECT_EQ(got, sweep_sfdr) << design << ", phase_inc " << std::hex << inc;
    }
    std::fputs(figures.c_str(), stdout);
    EXPECT_EQ(check_figures("dds", figures, Verilated::productVersion()), "");

    // The tone from the HDL and from the ~i model, for the spectrum picture.
    ASSERT_EQ(hdl.size(), wrong.size());
    ASSERT_TRUE(write_spectra("dds_spectrum.txt", hdl, hdl_m, wrong, not_i));
}

// The measurement on signals whose figures are known exactly: a tone of amplitude 1 (power 1/2)
// and one spur, at DC (power c^2), between (b^2/2) or at fs/2 (a^2, as (-1)^n), coherent and
// through the window. SFDR is the tone's power over the spur's, and SINAD the same here.
TEST(Spectrum, KnownSpurs) {
    struct Case {
        const char *where;
        double spur_bin; // 0 for DC, points / 2 for fs/2
        double amplitude, dbc;
    };
    const double a = 1e-3;
    const Case cases[] = {{"DC", 0, a, -10 * std::log10(2 * a * a)},
                          {"between", 3001, a, -20 * std::log10(a)},
                          {"fs/2", points / 2.0, a, -10 * std::log10(2 * a * a)}};
    for (const Case &c : cases)
        for (bool windowed : {false, true}) {
            std::vector<double> x(points);
            const double tone_bin = windowed ? 1234.37 : 1234;
            for (int k = 0; k < points; k++)
                x[k] = std::cos(2 * M_PI * tone_bin * k / points) +
                       c.amplitude * std::cos(2 * M_PI * c.spur_bin * k / points);
            const Measurement m = measure(power_spectrum(x, windowed), windowed);
            EXPECT_NEAR(m.sfdr, c.dbc, 0.05) << c.where << (windowed ? ", windowed" : "");
            EXPECT_NEAR(m.sinad, c.dbc, 0.05) << c.where << (windowed ? ", windowed" : "");
        }
}

// A data file's tool lines come from the binaries that run, and a tool without a version (an
// error's words) writes no figures at all.
TEST(Figures, ToolLinesFromTheBinaries) {
    const std::string said = Verilated::productVersion();
    const std::string lines = tool_lines(said.c_str());
    EXPECT_EQ(
        lines.rfind("# tool verilator " + said.substr(0, said.find(' ')) + "\n# tool fftw3 3.", 0),
        0u)
        << lines;
    for (const char *said : {"", "verilator: not installed", "not"}) {
        EXPECT_EQ(tool_lines(said), "") << said;
        std::remove("probe.txt");
        EXPECT_NE(check_figures("probe", "figure 1\n", said), "") << said;
        EXPECT_EQ(std::fopen("probe.txt", "r"), nullptr) << said;
    }
}

} // namespace
