// Runs the boards' Verilated sigma-delta DAC (boards/common/sigma_delta.v) at 12 MHz on tones and
// constants: every output bit against a C++ model of its loop, the stream's mean over the whole
// input range, and the audio band (20 Hz-20 kHz) of its one-bit stream: SNR relative to the tone
// it plays, the loudest tone's swing, and the lines a constant leaves in band. The same figures of
// the first-order loop it replaced, on a model of that loop, stand beside them. Writes dac.txt,
// which must equal bench/data/dac.txt (bench/spectra.sh writes it).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vsigma_delta.h"
#include "verilated.h"
#include "wave.h"

namespace {

const double f_clk = 12e6;
const int points = 1 << 22; // 0.35 s: bins of 2.9 Hz

// The loop of sigma_delta.v, bit for bit: sample at 3/4, two integrators fed back from the
// output, a += u - y and b += a - 2 y, and the quantizer on b plus 13 bits of the LFSR, kept as
// j = b + d; each edge uses the sample and the dither's step taken at the edge before (0 and 0 at
// the first after a reset).
struct SecondOrder {
    int64_t a = 0, j = 0, u = 0, dither_step = 0;
    unsigned lfsr = 0xACE1;
    bool step(int sample) {
        const bool up = j >= 0;
        const int64_t y = up ? 32768 : -32768;
        const int64_t a_next = a + u - y;
        j += a + dither_step - 2 * y;
        a = a_next;
        u = (sample >> 1) + (sample >> 2);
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

class Dac : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vsigma_delta dac{&context};
    int mismatches = 0;

    void TearDown() override {
        dac.final();
    }
    bool edge(bool rst, int sample) {
        dac.clk = 0;
        dac.eval();
        dac.rst = rst;
        dac.sample = static_cast<uint16_t>(sample);
        dac.eval();
        dac.clk = 1;
        dac.eval();
        return dac.out != 0;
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

// The audio band of a stream of +-1: the power of the 440 Hz tone (its window's lobe), of the
// rest of the band, and of the strongest line other than the tone (a lobe's width of bins), each
// against the power of a sine that swings the rails (+-1).
struct Band {
    double tone_db, snr_db, line_db, line_hz;
};
// A figure to two places, with no "-0.00".
double two_places(double db) {
    return std::fabs(db) < 0.005 ? 0.0 : db;
}

Band band(const std::vector<double> &stream) {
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
    const int at = static_cast<int>(std::lround(440 / bin_hz)), lobe = 8;
    double tone_p = 0, rest = 0, line = 0;
    int line_bin = 0;
    for (int k = lo; k <= hi; k++)
        (std::abs(k - at) <= lobe ? tone_p : rest) += power[k];
    for (int k = lo; k <= hi; k++) {
        if (std::abs(k - at) <= 2 * lobe)
            continue;
        double p = 0;
        for (int j = std::max(lo, k - lobe); j <= std::min(hi, k + lobe); j++)
            p += power[j];
        if (p > line) {
            line = p;
            line_bin = k;
        }
    }
    return {10 * std::log10(tone_p / full), 10 * std::log10(tone_p / rest),
            10 * std::log10(line / full), line_bin * bin_hz};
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
    // 2^16 edges is (1 + 3/4 sample / 32768) / 2 within 2^-12, so the loop stays in range.
    for (int s : {-32768, -32767, -16384, -1, 0, 1, 16384, 32767}) {
        std::vector<double> out = stream(std::vector<int>(1 << 16, s));
        double mean = 0;
        for (double b : out)
            mean += (b + 1) / 2;
        mean /= out.size();
        EXPECT_NEAR(mean, (1 + 0.75 * s / 32768) / 2, 1.0 / 4096) << "sample " << s;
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
    const Case cases[] = {
        {"tone_0dBFS", 1.0, 0}, {"tone_-6dBFS", 0.5, 0}, {"dc_1", 0, 1}, {"dc_16", 0, 16}};
    for (const Case &c : cases) {
        const std::vector<int> samples = tone(c.amplitude, c.dc);
        const Band b = band(stream(samples));
        const Band before = band(model_stream<FirstOrder>(samples));
        const bool is_tone = c.amplitude > 0;
        std::snprintf(line, sizeof line,
                      "%s second_order %.2f %.2f %.2f %.0f first_order %.2f %.2f %.2f %.0f\n",
                      c.name, is_tone ? two_places(b.tone_db) : 0.0, is_tone ? b.snr_db : 0.0,
                      b.line_db - full_tone, b.line_hz, is_tone ? two_places(before.tone_db) : 0.0,
                      is_tone ? before.snr_db : 0.0, before.line_db - full_tone, before.line_hz);
        figures += line;
        if (is_tone) {
            EXPECT_GE(b.snr_db, 100) << c.name;
        } else {
            EXPECT_LT(b.line_db - full_tone, -110) << c.name;
        }
    }
    // The loudest tone swings at least 0.2 of the rails.
    EXPECT_GE(full_tone, 20 * std::log10(0.2));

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
    EXPECT_EQ(check_figures("dac", figures), "");
}

} // namespace
