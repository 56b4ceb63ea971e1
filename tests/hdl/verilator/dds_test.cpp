// Runs the Verilated full-wave DDS example and compares every sample, and valid, with a C++ model
// of the quarter-wave mirror built on sine_sample, across resets; then measures the spurious-free
// dynamic range of coherent and non-coherent tones with FFTW. Writes dds_spectrum.txt (the
// spectrum of one tone, from the HDL and from a model that mirrors with ~i) for
// docs/dds_spectrum.sh.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clocked.h"
#include "wave.h"

namespace {

const int latency = 9;
const int points = 16384;

// The DDS beside the model: the accumulator's phase comes out `latency` edges later, with valid
// high from then on.
class Dds : public ClockedModels {
  protected:
    // One rising edge with these inputs; returns the sample after it, checked against the model:
    // the word of the phase from `latency` edges before, or 0 with valid low while there is none
    // since the reset.
    int edge(bool rst, uint32_t inc) {
        clock(rst, inc);
        uint32_t phase = 0;
        const bool ready = due(latency, phase);
        const int sample = static_cast<int16_t>(model.dds_sample);
        check("valid", model.dds_valid, ready);
        check("sample", sample, ready ? full_wave(phase >> 20) : 0);
        return sample;
    }

    // Resets, then returns `points` samples of the tone, beginning with phase 0.
    std::vector<double> tone(uint32_t inc) {
        edge(true, inc);
        std::vector<double> out;
        for (int n = 0; n < latency - 1; n++)
            edge(false, inc);
        while (out.size() < points)
            out.push_back(edge(false, inc));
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
    EXPECT_EQ(tone(0x80000000u)[1], 0); // phase index 2048: -w[0]
    EXPECT_EQ(tone(0x40000000u)[1], 32767);
    EXPECT_EQ(tone(0xC0000000u)[1], -32767);
}

TEST_F(Dds, ResetValidAndLatencyAcrossChanges) {
    // Before any reset nothing is promised. Then a new phase_inc on every edge and resets at
    // random, some only a few edges apart: valid, the zeros while it is low, and every sample.
    std::srand(20261220);
    edge(true, 0);
    int resets = 0;
    for (int n = 0; n < 20000; n++) {
        const bool rst = std::rand() % 200 == 0 || (n % 1000 == 500) || (n % 1000 == 503);
        resets += rst;
        const uint32_t inc = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        edge(rst, inc);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(resets, 50);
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
    figures += "# phase_inc, window, SFDR in dBc, SINAD in dB\n";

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
        std::snprintf(line, sizeof line, "tone 0x%08x %s %.2f %.2f\n", t.inc,
                      t.windowed ? "kaiser" : "none", m.sfdr, m.sinad);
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
    std::fputs(figures.c_str(), stdout);
    EXPECT_EQ(check_figures("dds", figures), "");

    // The tone from the HDL and from the ~i model, for the spectrum picture.
    ASSERT_EQ(hdl.size(), wrong.size());
    ASSERT_TRUE(write_spectra("dds_spectrum.txt", hdl, hdl_m, wrong, not_i));
}

} // namespace
