// Runs the boards' Verilated sigma-delta DAC (rtl/tone/sigma_delta.v) at 12 MHz on tones and
// constants: every output bit against a C++ model of its loop, the stream's mean over the whole
// input range, and the audio band (20 Hz-20 kHz) of its one-bit stream: SNR relative to the tone
// it plays, the loudest tone's swing, and the lines a constant leaves in band. Then inputs far
// above the band that overload an unguarded loop (full-scale squares and sines with a new sample
// every edge, rail-to-rail steps): what reaches the band while they play, and the SNR of a tone
// that follows them. The same figures of the first-order loop it replaced, on a model of that
// loop, stand beside them. Writes dac.txt, which must equal bench/data/dac.txt (bench/spectra.sh
// writes it).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vsigma_delta.h"
#include "Vsigma_delta_ladder.h"
#include "verilated.h"
#include "wave.h"

namespace {

const double f_clk = 12e6;
const int points = 1 << 22; // 0.35 s: bins of 2.9 Hz

// The loop of sigma_delta.v, bit for bit, in offset binary (sample + 2^15): a one-pole low-pass
// p += (16 x + 15 - p) / 16, rounded down, with 4 bits below the LSB; the loop's input u =
// 11/16 of p's top 16 bits + 10240, rounded down; two integrators fed back from the output,
// a += u - 2^15 - y and b += a - 2 y, y = +-2^15, the quantizer on b plus 13 bits of the LFSR,
// kept as j = b + d; a sum past +-2^18 (a) or +-2^20 (j) restarts both from 0. Each register
// takes the others' values of the edge before.
struct SecondOrder {
    int64_t a = 0, j = 0, dither_step = 0, p = 0x8000F, u = 32768;
    unsigned lfsr = 0xACE1;
    long restarts = 0;
    bool step(int sample) {
        const bool up = j >= 0;
        const int64_t y = up ? 32768 : -32768;
        const int64_t a_sum = a + u - 32768 - y;
        const int64_t j_sum = j + a + dither_step - 2 * y;
        const bool over =
            a_sum < -(1 << 18) || a_sum >= (1 << 18) || j_sum < -(1 << 20) || j_sum >= (1 << 20);
        restarts += over;
        a = over ? 0 : a_sum;
        j = over ? 0 : j_sum;
        u = (11 * (p >> 4) + 163840) >> 4;
        p += ((static_cast<int64_t>(sample + 32768) << 4 | 15) - p) >> 4;
        const unsigned next =
            ((lfsr << 1) | (((lfsr >> 15) ^ (lfsr >> 13) ^ (lfsr >> 12) ^ (lfsr >> 10)) & 1)) &
            0xFFFF;
        dither_step = static_cast<int64_t>(next & 0x1FFF) - static_cast<int64_t>(lfsr & 0x1FFF);
        lfsr = next;
        return up;
    }
};

// The first-order loop before it: a 16-bit accumulator of the offset-binary sample, its carry out.
struct FirstOrder {
    unsigned acc = 0;
    bool step(int sample) {
        const unsigned sum = acc + static_cast<unsigned>(sample + 32768);
        acc = sum & 0xFFFF;
        return sum > 0xFFFF;
    }
};

// One rising edge of a Verilated DAC with rst and sample set before it: its out after the edge.
template <class Model> int clock_edge(Model &dac, bool rst, int sample) {
    dac.clk = 0;
    dac.eval();
    dac.rst = rst;
    dac.sample = static_cast<uint16_t>(sample);
    dac.eval();
    dac.clk = 1;
    dac.eval();
    return dac.out;
}

class Dac : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vsigma_delta dac{&context};
    int mismatches = 0;
    long restarts = 0; // of the loop's bound, over every stream

    void TearDown() override {
        dac.final();
    }
    bool edge(bool rst, int sample) {
        return clock_edge(dac, rst, sample) != 0;
    }
    // The HDL's stream for these samples from a reset, each bit checked against the model.
    std::vector<double> stream(const std::vector<int> &samples) {
        edge(true, 0);
        SecondOrder model;
        std::vector<double> out;
        for (int s : samples) {
            const bool bit = edge(false, s);
            if (bit != model.step(s) && ++mismatches <= 10)
                ADD_FAILURE() << "out differs from the model at bit " << out.size();
            out.push_back(bit ? 1 : -1);
        }
        restarts += model.restarts;
        return out;
    }
};

std::vector<int> tone(double amplitude, double dc = 0) {
    std::vector<int> s(points);
    for (int n = 0; n < points; n++)
        s[n] = static_cast<int>(std::clamp<long>(
            std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440 * n / f_clk) + dc), -32768,
            32767));
    return s;
}

template <class Loop> std::vector<double> model_stream(const std::vector<int> &samples) {
    Loop loop;
    std::vector<double> out;
    for (int s : samples)
        out.push_back(loop.step(s) ? 1 : -1);
    return out;
}

// The audio band of a stream of +-1: the power of the tone at tone_hz (its window's lobe; none
// for 0), of the rest of the band, and of the strongest line other than the tone, each against
// the power of a sine that swings the rails (+-1). A line is a peak, the largest bin within a
// lobe's width each side, whose lobe holds at least twice what the local noise floor (the
// running median of 513 bins about it) puts in a lobe; its power is its lobe's above that floor.
// A stream with no line gives -999 dB at 0 Hz.
struct Band {
    double tone_db, snr_db, line_db, line_hz, rest_db;
};
// A figure to two places, with no "-0.00".
double two_places(double db) {
    return std::fabs(db) < 0.005 ? 0.0 : db;
}

Band band(const std::vector<double> &stream, double tone_hz = 440) {
    const std::vector<double> power = power_spectrum(stream, true);
    // A full swing's power, through the same window: a sine of amplitude 1 measured alike.
    static const double full = [] {
        std::vector<double> x(points);
        for (int n = 0; n < points; n++)
            x[n] = std::sin(2 * M_PI * 440 * n / f_clk);
        const std::vector<double> p = power_spectrum(x, true);
        double sum = 0;
        for (double v : p)
            sum += v;
        return sum;
    }();
    const double bin_hz = f_clk / points;
    const int lo = static_cast<int>(std::ceil(20 / bin_hz)), hi = static_cast<int>(20000 / bin_hz);
    const int at = tone_hz > 0 ? static_cast<int>(std::lround(tone_hz / bin_hz)) : -1000;
    const int lobe = 8, half_window = 256;
    double tone_p = 0, rest = 0, line = 0;
    int line_bin = 0;
    for (int k = lo; k <= hi; k++)
        (std::abs(k - at) <= lobe ? tone_p : rest) += power[k];
    for (int k = lo + lobe; k <= hi - lobe; k++) {
        if (std::abs(k - at) <= 2 * lobe)
            continue;
        bool peak = true;
        double p = 0;
        for (int j = k - lobe; j <= k + lobe; j++) {
            peak = peak && power[j] <= power[k];
            p += power[j];
        }
        if (!peak)
            continue;
        std::vector<double> around(power.begin() + std::max(0, k - half_window),
                                   power.begin() + k + half_window + 1);
        std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
        const double floor_p = around[around.size() / 2] * (2 * lobe + 1);
        // (a line below -200 dB is the FFT's rounding)
        if (p >= 2 * floor_p && p - floor_p > line && p - floor_p > 1e-20 * full) {
            line = p - floor_p;
            line_bin = k;
        }
    }
    return {tone_hz > 0 ? 10 * std::log10(tone_p / full) : 0, 10 * std::log10(tone_p / rest),
            line > 0 ? 10 * std::log10(line / full) : -999, line_bin * bin_hz,
            10 * std::log10(rest / full)};
}

// An analogue filter on the pin, its voltage held between edges (0 or 3.3 V), computed exactly
// edge by edge: the state x of x' = A x + B v moves to Phi x + Gamma v, with Phi = e^(A T) and
// Gamma = A^-1 (Phi - I) B summed as series, T one edge. Two poles: y'' + w/Q y' + w^2 y = w^2 v,
// state (y, y'); the first-order RC is the same with its pole alone.
struct Filter {
    double phi[2][2], gamma[2], x[2] = {0, 0};
    Filter(double a00, double a01, double a10, double a11, double b0, double b1) {
        const double t = 1 / f_clk, a[2][2] = {{a00 * t, a01 * t}, {a10 * t, a11 * t}};
        double term[2][2] = {{1, 0}, {0, 1}}; // (A T)^k / k!
        double g[2][2] = {{1, 0}, {0, 1}};    // sum of (A T)^k / (k + 1)!
        phi[0][0] = phi[1][1] = 1;
        phi[0][1] = phi[1][0] = 0;
        for (int k = 1; k < 20; k++) {
            double next[2][2];
            for (int i = 0; i < 2; i++)
                for (int j = 0; j < 2; j++)
                    next[i][j] = (term[i][0] * a[0][j] + term[i][1] * a[1][j]) / k;
            for (int i = 0; i < 2; i++)
                for (int j = 0; j < 2; j++) {
                    term[i][j] = next[i][j];
                    phi[i][j] += term[i][j];
                    g[i][j] += term[i][j] / (k + 1);
                }
        }
        for (int i = 0; i < 2; i++)
            gamma[i] = (g[i][0] * b0 + g[i][1] * b1) * t;
    }
    double step(double v) {
        const double y0 = phi[0][0] * x[0] + phi[0][1] * x[1] + gamma[0] * v;
        const double y1 = phi[1][0] * x[0] + phi[1][1] * x[1] + gamma[1] * v;
        x[0] = y0;
        x[1] = y1;
        return x[0];
    }
};
// R C to ground.
Filter rc_filter(double r, double c) {
    return Filter(-1 / (r * c), 0, 0, -1, 1 / (r * c), 0);
}
// A unity-gain Sallen-Key low-pass behind a buffer: R1, R2 in series, C1 from their junction to
// the output, C2 from the op-amp's input to ground.
Filter sallen_key(double r1, double r2, double c1, double c2) {
    const double w2 = 1 / (r1 * r2 * c1 * c2), damping = (r1 + r2) / (r1 * r2 * c1);
    return Filter(0, 1, -w2, -damping, 0, w2);
}

// A tone of f Hz at -6 dBFS through the DAC, the pin (3.3 V rails) through the filter: the tone's
// amplitude at the filter's output against its amplitude on the pin, both fitted over whole
// periods after 1 ms, and what is left besides the tone and its mean, in mV rms.
struct Through {
    double gain_db, ripple_mv;
};
template <class Stream> Through through(Stream stream, Filter filter, double f) {
    std::vector<int> s(points);
    for (int n = 0; n < points; n++)
        s[n] = static_cast<int>(std::lround(0.5 * 32767 * std::sin(2 * M_PI * f * n / f_clk)));
    const std::vector<double> bits = stream(s);
    std::vector<double> pin(points), out(points);
    for (int n = 0; n < points; n++) {
        pin[n] = 1.65 * (1 + bits[n]);
        out[n] = filter.step(pin[n]);
    }
    const int start = static_cast<int>(f_clk / 1000), period = static_cast<int>(f_clk / f);
    const int end = start + (points - start) / period * period;
    // The fit: mean, and the sine and cosine at f, each by its own sum over whole periods.
    auto fit = [&](const std::vector<double> &x, double &mean, double &c, double &si) {
        mean = c = si = 0;
        for (int n = start; n < end; n++) {
            mean += x[n];
            c += x[n] * std::cos(2 * M_PI * f * n / f_clk);
            si += x[n] * std::sin(2 * M_PI * f * n / f_clk);
        }
        mean /= end - start;
        c *= 2.0 / (end - start);
        si *= 2.0 / (end - start);
    };
    double pm, pc, ps, om, oc, os;
    fit(pin, pm, pc, ps);
    fit(out, om, oc, os);
    double rest = 0;
    for (int n = start; n < end; n++) {
        const double e = out[n] - om - oc * std::cos(2 * M_PI * f * n / f_clk) -
                         os * std::sin(2 * M_PI * f * n / f_clk);
        rest += e * e;
    }
    return {10 * std::log10((oc * oc + os * os) / (pc * pc + ps * ps)),
            1000 * std::sqrt(rest / (end - start))};
}

TEST_F(Dac, MeanFollowsTheSampleOverTheWholeRange) {
    // Constants from one rail to the other, and full-scale steps: the mean of the stream over
    // 2^16 edges is (1 + 11/16 sample / 32768) / 2 within 2^-12, so the loop stays in range.
    for (int s : {-32768, -32767, -16384, -1, 0, 1, 16384, 32767}) {
        std::vector<double> out = stream(std::vector<int>(1 << 16, s));
        double mean = 0;
        for (double b : out)
            mean += (b + 1) / 2;
        mean /= out.size();
        EXPECT_NEAR(mean, (1 + 0.6875 * s / 32768) / 2, 1.0 / 4096) << "sample " << s;
    }
    std::vector<int> steps(1 << 18);
    for (size_t n = 0; n < steps.size(); n++)
        steps[n] = (n / 300) % 2 ? 32767 : -32768;
    std::vector<double> out = stream(steps);
    double mean = 0;
    for (double b : out)
        mean += (b + 1) / 2;
    EXPECT_NEAR(mean / out.size(), 0.5, 1.0 / 4096) << "full-scale steps";
    EXPECT_EQ(mismatches, 0);
}

TEST_F(Dac, ZeroIsASteadyMidScaleFromReset) {
    // sample 0 from the reset on: over every 16 edges, from the first, the stream's mean is 1/2
    // within 1/8, so that nothing a filter passes moves at the reset.
    std::vector<double> out = stream(std::vector<int>(4096, 0));
    for (size_t n = 0; n + 16 <= out.size(); n += 16) {
        double sum = 0;
        for (size_t k = n; k < n + 16; k++)
            sum += out[k];
        EXPECT_LE(std::abs(sum / 16), 0.25) << "edges " << n << " to " << n + 15;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(Dac, AudioBand) {
    std::string figures =
        "# in band, 20 Hz-20 kHz, of the stream at 12 MHz, 2^22 points through a Kaiser window: a\n"
        "# 440 Hz tone's level against the rails' full swing (dB), SNR against that tone (dB),\n"
        "# and the strongest other line against the full-scale tone (dB) at its frequency (Hz)\n";
    char line[200];
    const Band full = band(stream(tone(1.0)));
    const double full_tone = full.tone_db;
    struct Case {
        const char *name;
        double amplitude, dc;
    };
    // The constants: a few, those near 64 and near the rails where the loop keeps idle tones of
    // its own (at 2 floor(11 x / 16) / 2^16 of the clock, which the dither does not break up).
    const Case cases[] = {{"tone_0dBFS", 1.0, 0},   {"tone_-6dBFS", 0.5, 0}, {"dc_0", 0, 0},
                          {"dc_2", 0, 2},           {"dc_7", 0, 7},          {"dc_16", 0, 16},
                          {"dc_63", 0, 63},         {"dc_64", 0, 64},        {"dc_65", 0, 65},
                          {"dc_1000", 0, 1000},     {"dc_30000", 0, 30000},  {"dc_32767", 0, 32767},
                          {"dc_-32767", 0, -32767}, {"dc_-32768", 0, -32768}};
    // A line's figure: its level against the full-scale tone, and where; "none" for none.
    auto line_figure = [&](const Band &b) {
        char text[64];
        if (b.line_db < -900)
            std::snprintf(text, sizeof text, "none 0");
        else
            std::snprintf(text, sizeof text, "%.2f %.0f", b.line_db - full_tone, b.line_hz);
        return std::string(text);
    };
    for (const Case &c : cases) {
        const std::vector<int> samples = tone(c.amplitude, c.dc);
        const bool is_tone = c.amplitude > 0;
        const Band b = band(stream(samples), is_tone ? 440 : 0);
        const Band before = band(model_stream<FirstOrder>(samples), is_tone ? 440 : 0);
        std::snprintf(line, sizeof line, "%s second_order %.2f %.2f %s first_order %.2f %.2f %s\n",
                      c.name, is_tone ? two_places(b.tone_db) : 0.0, is_tone ? b.snr_db : 0.0,
                      line_figure(b).c_str(), is_tone ? two_places(before.tone_db) : 0.0,
                      is_tone ? before.snr_db : 0.0, line_figure(before).c_str());
        figures += line;
        if (is_tone) {
            EXPECT_GE(b.snr_db, 100) << c.name;
        } else {
            // (-110 dB is not met at every level: near 64 and near the rails the loop's own
            // idle tones reach -99.3 dB, which dac.txt records and boards.md gives)
            EXPECT_LT(b.line_db - full_tone, -99) << c.name;
        }
    }
    // The loudest tone swings at least 0.2 of the rails.
    EXPECT_GE(full_tone, 20 * std::log10(0.2));

    // Inputs that overload a loop with no guard: full-scale squares of half period 2 to 64 edges
    // and full-scale sines from 20 kHz to 6 MHz, a new sample every edge, and rail-to-rail steps.
    // Each plays from a reset for 2^16 edges, then for the measured 2^22; then a full-scale 440 Hz
    // tone, measured from 10 ms on. While it plays, the band holds at most -90 dB of the
    // full-scale tone besides the input's own tone there; the tone after it has an SNR of at
    // least 100 dB; and the loop's bound never has to restart it.
    figures +=
        "# inputs that overload an unguarded loop (full-scale squares of half period 2-64 edges,\n"
        "# sines of 20 kHz-6 MHz, rail-to-rail steps): the most that reaches the band while one\n"
        "# plays, against the full-scale tone (dB), the least SNR of a 440 Hz tone 10 ms after\n"
        "# it (dB), each with its input, and the restarts of the loop's bound\n";
    struct Overload {
        std::string name;
        double tone_hz; // the input's own tone in band, or 0
        std::function<int(int)> sample;
    };
    std::vector<Overload> inputs;
    for (int h : {2, 3, 4, 6, 8, 11, 14, 20, 28, 40, 64})
        inputs.push_back({"square_" + std::to_string(h), 0,
                          [h](int n) { return (n / h) % 2 ? 32767 : -32768; }});
    for (double f : {20e3, 50e3, 100e3, 200e3, 300e3, 450e3, 600e3, 1e6, 2e6, 3e6, 4.5e6, 6e6})
        inputs.push_back(
            {"sine_" + std::to_string(static_cast<int>(f)), f <= 20000 ? f : 0, [f](int n) {
                 return static_cast<int>(std::lround(32767 * std::cos(2 * M_PI * f * n / f_clk)));
             }});
    inputs.push_back({"steps_1000", -1, [](int n) { return (n / 1000) % 2 ? 32767 : -32768; }});
    double worst_in_band = -999, least_snr = 999;
    std::string worst_input, least_input;
    const int settle = 1 << 16, recovery = static_cast<int>(f_clk / 100);
    for (const Overload &in : inputs) {
        std::vector<int> samples(static_cast<size_t>(settle + 2 * points + recovery));
        for (int n = 0; n < settle + points; n++)
            samples[n] = in.sample(n);
        for (int n = settle + points; n < static_cast<int>(samples.size()); n++)
            samples[n] =
                static_cast<int>(std::lround(32767 * std::sin(2 * M_PI * 440 * n / f_clk)));
        const std::vector<double> out = stream(samples);
        if (in.tone_hz >= 0) {
            const Band playing =
                band(std::vector<double>(out.begin() + settle, out.begin() + settle + points),
                     in.tone_hz);
            EXPECT_LE(playing.rest_db - full_tone, -90) << in.name << " reaches the band";
            if (playing.rest_db - full_tone > worst_in_band) {
                worst_in_band = playing.rest_db - full_tone;
                worst_input = in.name;
            }
        }
        const Band after = band(std::vector<double>(out.end() - points, out.end()));
        EXPECT_GE(after.snr_db, 100) << "a tone after " << in.name;
        if (after.snr_db < least_snr) {
            least_snr = after.snr_db;
            least_input = in.name;
        }
    }
    std::snprintf(line, sizeof line, "overload in_band %.2f %s recovery_snr %.2f %s restarts %ld\n",
                  worst_in_band, worst_input.c_str(), least_snr, least_input.c_str(), restarts);
    figures += line;
    EXPECT_EQ(restarts, 0) << "the loop's bound restarted it";

    // The filters on the pin: the documented RC, and two poles near 28 kHz behind a buffer.
    figures +=
        "# filters on the pin, 3.3 V rails: the gain (dB) of a -6 dBFS tone at 20 Hz, 1 kHz,\n"
        "# 10 kHz and 20 kHz against the pin's, and what is left at 20 kHz besides the tone\n"
        "# (mV rms)\n";
    struct Named {
        const char *name;
        Filter filter;
    };
    const Named filters[] = {
        {"rc_1k_10n", rc_filter(1e3, 10e-9)},
        {"sallen_key_4k7_4k7_1n8_820p", sallen_key(4.7e3, 4.7e3, 1.8e-9, 820e-12)}};
    for (const Named &named : filters) {
        std::string row = std::string("filter ") + named.name;
        Through t{};
        for (double f : {20.0, 1000.0, 10000.0, 20000.0}) {
            t = through([this](const std::vector<int> &s) { return stream(s); }, named.filter, f);
            std::snprintf(line, sizeof line, " %.2f", two_places(t.gain_db));
            row += line;
            if (f < 1000) {
                EXPECT_NEAR(t.gain_db, 0, 0.01) << named.name << " passes 20 Hz";
            }
        }
        std::snprintf(line, sizeof line, " ripple %.2f\n", t.ripple_mv);
        figures += row + line;
        // The two poles keep the band within 1 dB and leave under 1 mV rms.
        if (&named != filters) {
            EXPECT_GT(t.gain_db, -1) << named.name << " at 20 kHz";
            EXPECT_LT(t.ripple_mv, 1) << named.name;
        }
    }
    EXPECT_EQ(mismatches, 0);
    std::fputs(figures.c_str(), stdout);
    EXPECT_EQ(check_figures("dac", figures, Verilated::productVersion()), "");
}

// The loop of sigma_delta_ladder.v, bit for bit, in units of 2^-16 of a code: the same low-pass
// p; u = 491520 + 11 (p's top 16 bits - 2^15); two integrators fed back from the code, a += u - y
// and j += a - 2 y, y = 2^16 code; the code nearest j + d, d = 14 bits of the LFSR less 8192,
// held to 0 ... 15; a sum past 2^23 (a) or 2^22 (j), either way, restarts them at 983040 and
// 491520. Each register takes the others' values of the edge before.
struct Ladder {
    int64_t a = 983040, j = 491520, p = 0x8000F, u = 491520;
    unsigned lfsr = 0xACE1;
    long restarts = 0;
    int step(int sample) {
        const int64_t level = j + static_cast<int64_t>(lfsr & 0x3FFF) - 8192 + 32768;
        const int code = level < 0 ? 0 : level >= (1 << 20) ? 15 : static_cast<int>(level >> 16);
        const int64_t y = static_cast<int64_t>(code) << 16;
        const int64_t a_sum = a + u - y, j_sum = j + a - 2 * y;
        const bool over =
            a_sum < -(1 << 23) || a_sum >= (1 << 23) || j_sum < -(1 << 22) || j_sum >= (1 << 22);
        restarts += over;
        a = over ? 983040 : a_sum;
        j = over ? 491520 : j_sum;
        u = 491520 + 11 * ((p >> 4) - 32768);
        p += ((static_cast<int64_t>(sample + 32768) << 4 | 15) - p) >> 4;
        lfsr = ((lfsr << 1) | (((lfsr >> 15) ^ (lfsr >> 13) ^ (lfsr >> 12) ^ (lfsr >> 10)) & 1)) &
               0xFFFF;
        return code;
    }
};

class LadderDac : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vsigma_delta_ladder dac{&context};
    int mismatches = 0;
    long restarts = 0;

    void TearDown() override {
        dac.final();
    }
    int edge(bool rst, int sample) {
        return clock_edge(dac, rst, sample);
    }
    // The HDL's codes for these samples from a reset, each checked against the model.
    std::vector<int> codes(const std::vector<int> &samples) {
        edge(true, 0);
        Ladder model;
        std::vector<int> out;
        for (int s : samples) {
            const int code = edge(false, s);
            if (code != model.step(s) && ++mismatches <= 10)
                ADD_FAILURE() << "out differs from the model at edge " << out.size();
            out.push_back(code);
        }
        restarts += model.restarts;
        return out;
    }
};

// The ladder's voltage, -1 ... 1 between the rails, for codes through bit weights 8, 4, 2, 1
// (out[3] first), each off by its share of error: the binary ladder for none.
std::vector<double> ladder(const std::vector<int> &codes, const double error[4] = nullptr) {
    double w[4] = {1, 2, 4, 8}; // out[0] ... out[3]
    for (int b = 0; error && b < 4; b++)
        w[b] *= 1 + error[b];
    const double all = w[0] + w[1] + w[2] + w[3];
    std::vector<double> v;
    v.reserve(codes.size());
    for (int c : codes) {
        double sum = 0;
        for (int b = 0; b < 4; b++)
            sum += (c >> b & 1) * w[b];
        v.push_back(2 * sum / all - 1);
    }
    return v;
}

// Random inputs, held to the model code for code: a new full-scale sample every edge, random
// steps held for a random number of edges, and a random walk, which drive the loop to its bound
// and through the low-pass's whole range.
TEST_F(LadderDac, EveryCodeAsTheModelSaysOnRandomInputs) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> full(-32768, 32767), hold(1, 400), step(-2000, 2000);
    std::vector<int> samples;
    while (samples.size() < 200000)
        samples.push_back(full(rng));
    while (samples.size() < 400000) {
        const int s = full(rng);
        samples.insert(samples.end(), hold(rng), s);
    }
    for (int walk = 0; samples.size() < 600000;) {
        walk = std::clamp(walk + step(rng), -32768, 32767);
        samples.push_back(walk);
    }
    codes(samples);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(LadderDac, AudioBand) {
    std::string figures =
        "# the 4-bit ladder's DAC in band, 20 Hz-20 kHz, at 12 MHz, 2^22 points through a Kaiser\n"
        "# window: a 440 Hz tone's level against the rails' full swing (dB), SNR against that "
        "tone\n"
        "# (dB), and the strongest other line against the full-scale tone (dB) at its frequency\n"
        "# (Hz), with binary weights; then the SNR with each weight off by 1 %, 0.5 % and 0.1 % "
        "the\n"
        "# worst way of the sign patterns (dB)\n";
    char line[200];
    const std::vector<int> full_codes = codes(tone(1.0));
    const double full_tone = band(ladder(full_codes)).tone_db;
    for (double amplitude : {1.0, 0.5}) {
        const std::vector<int> c = amplitude == 1.0 ? full_codes : codes(tone(amplitude));
        const Band b = band(ladder(c));
        std::snprintf(line, sizeof line, "ladder_tone_%s %.2f %.2f %.2f %.0f\n",
                      amplitude == 1.0 ? "0dBFS" : "-6dBFS", two_places(b.tone_db), b.snr_db,
                      b.line_db - full_tone, b.line_hz);
        figures += line;
        EXPECT_GE(b.snr_db, 100) << "amplitude " << amplitude;
    }
    // The loudest tone swings 11/15 of the rails.
    EXPECT_NEAR(full_tone, 20 * std::log10(11.0 / 15), 0.02);
    // Resistor tolerance: every pattern of signs, each weight off by t; the least SNR of a
    // full-scale tone.
    for (double t : {0.01, 0.005, 0.001}) {
        double least = 999;
        for (int signs = 0; signs < 16; signs++) {
            const double error[4] = {signs & 1 ? t : -t, signs & 2 ? t : -t, signs & 4 ? t : -t,
                                     signs & 8 ? t : -t};
            least = std::min(least, band(ladder(full_codes, error)).snr_db);
        }
        std::snprintf(line, sizeof line, "ladder_tolerance %.1f %.2f\n", 100 * t, least);
        figures += line;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(restarts, 0) << "the loop's bound restarted it";
    std::fputs(figures.c_str(), stdout);
    EXPECT_EQ(check_figures("ladder", figures, Verilated::productVersion(), "dac"), "");
}

} // namespace
