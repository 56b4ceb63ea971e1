// Runs the Verilated full-wave DDS example and compares every sample with a C++ model of the
// quarter-wave mirror built on sine_sample, then measures the spurious-free dynamic range of
// coherent tones with FFTW. Writes dds_spectrum.txt (the spectrum of one tone, from the HDL and
// from a model that mirrors with ~i) for docs/dds_spectrum.sh.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include <fftw3.h>
#include <gtest/gtest.h>

#include "Vdds.h"
#include "sine_sample.h"
#include "verilated.h"

namespace {

const int latency = 9;
const int points = 16384;

// The sample for phase index p (0..4095): the stored quarter, mirrored and negated.
int full_wave(unsigned p) {
    const unsigned q = p >> 10, i = p & 1023;
    const int v = (q & 1) ? (i == 0 ? 32767 : sine_sample(1024 - i)) : sine_sample(i);
    return (q & 2) ? -v : v;
}

// The common mistake: mirroring with ~i (1023 - i), one point off.
int full_wave_not_i(unsigned p) {
    const unsigned q = p >> 10, i = p & 1023;
    const int v = (q & 1) ? sine_sample(1023 - i) : sine_sample(i);
    return (q & 2) ? -v : v;
}

// The DDS clocked one rising edge at a time, beside the model: a plain 32-bit accumulator whose
// phase comes out `latency` edges later.
class Dds : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vdds dds{&context};
    uint32_t acc = 0;
    std::deque<uint32_t> phases; // the model's phase after each of the last edges
    int mismatches = 0;

    void TearDown() override {
        dds.final();
    }

    // One rising edge with these inputs; returns the sample after it and checks it against the
    // model's phase from `latency` edges before. The samples of the first edges after a reset
    // belong to phases from before it, which the reset cut short, and are not checked.
    int edge(bool rst, uint32_t inc) {
        dds.clk = 0;
        dds.eval();
        dds.rst = rst;
        dds.phase_inc = inc;
        dds.eval();
        dds.clk = 1;
        dds.eval();
        acc = rst ? 0 : acc + inc;
        if (rst)
            phases.clear();
        phases.push_back(acc);
        const int sample = static_cast<int16_t>(dds.sample);
        if (phases.size() > latency) {
            const int want = full_wave(phases.front() >> 20);
            if (sample != want && ++mismatches <= 10)
                ADD_FAILURE() << "phase " << std::hex << phases.front() << std::dec << ": sample "
                              << sample << ", expected " << want;
            phases.pop_front();
        }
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

// Power spectrum (bins 0..N/2) of a real signal.
std::vector<double> spectrum(std::vector<double> x) {
    const int n = static_cast<int>(x.size());
    std::vector<fftw_complex> bins(n / 2 + 1);
    fftw_plan plan = fftw_plan_dft_r2c_1d(n, x.data(), bins.data(), FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    std::vector<double> power;
    for (const fftw_complex &b : bins)
        power.push_back(b[0] * b[0] + b[1] * b[1]);
    return power;
}

// Spurious-free dynamic range in dBc: the tone's bin against the largest other bin, DC included.
double sfdr(const std::vector<double> &power, int tone_bin) {
    double spur = 0;
    for (size_t k = 0; k < power.size(); k++)
        if (static_cast<int>(k) != tone_bin)
            spur = std::max(spur, power[k]);
    return 10 * std::log10(power[tone_bin] / spur);
}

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

TEST_F(Dds, LatencyIsFixedAcrossChangesAndResets) {
    // A new phase_inc on every edge and resets at random: the model sees each at the same edge.
    std::srand(20261220);
    edge(true, 0);
    for (int n = 0; n < 20000; n++) {
        const bool rst = std::rand() % 500 == 0;
        const uint32_t inc = (static_cast<uint32_t>(std::rand()) << 16) ^ std::rand();
        edge(rst, inc);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(Dds, SpuriousFreeDynamicRange) {
    // Coherent tones: a whole number of periods in the FFT, so no window is needed.
    struct Tone {
        uint32_t inc;
        double min_dbc;
    };
    const Tone tones[] = {{0x00040000u, 71.0},
                          {0x00340000u, 71.0},
                          {0x0FA40000u, 71.0},
                          {0x00100000u, 110.0},
                          {0x00300000u, 110.0}};
    const uint32_t shown = 0x00340000u; // the tone in the spectrum picture
    const int shown_bin = shown >> 18;
    std::vector<double> hdl;
    for (const Tone &t : tones) {
        const int bin = static_cast<int>(t.inc >> 18);
        const std::vector<double> power = spectrum(tone(t.inc));
        const double dbc = sfdr(power, bin);
        std::printf("phase_inc 0x%08x: SFDR %.2f dBc\n", t.inc, dbc);
        EXPECT_GE(dbc, t.min_dbc) << "phase_inc " << std::hex << t.inc;
        if (t.inc == shown)
            hdl = power;
    }
    // The measurement tells the two mirrors apart: ~i falls below the bound.
    const std::vector<double> wrong = spectrum(model_tone(full_wave_not_i, shown));
    const double not_i = sfdr(wrong, shown_bin);
    std::printf("~i mirror, phase_inc 0x%08x: SFDR %.2f dBc\n", shown, not_i);
    EXPECT_LT(not_i, 71.0);

    // The tone in dBc per bin, from the HDL and from the ~i model, for the spectrum picture.
    ASSERT_EQ(hdl.size(), wrong.size());
    std::FILE *out = std::fopen("dds_spectrum.txt", "w");
    ASSERT_NE(out, nullptr);
    for (size_t k = 0; k < hdl.size(); k++)
        std::fprintf(out, "%zu %.3f %.3f\n", k, 10 * std::log10(hdl[k] / hdl[shown_bin] + 1e-30),
                     10 * std::log10(wrong[k] / wrong[shown_bin] + 1e-30));
    ASSERT_EQ(std::fclose(out), 0);
}

} // namespace
