#include "nco_model.h"

#include <algorithm>
#include <cmath>

#include "sine_sample.h"
#include "wave.h"

namespace {

// floor(x / 2^n) for any sign.
int64_t floor_shift(int64_t x, int n) {
    const int64_t d = int64_t{1} << n;
    return x >= 0 ? x / d : -((-x + d - 1) / d);
}

int held(int64_t x) {
    return static_cast<int>(std::clamp<int64_t>(x, -32767, 32767));
}

} // namespace

int fine_u(unsigned a) {
    const double exact = 32767 * std::sin(2 * M_PI * a / 4096);
    const int word = a == 1024 ? 32767 : sine_sample(static_cast<int>(a));
    return std::min(15, static_cast<int>(std::floor(16 * (exact - word) + 8)));
}

namespace {
// 2^19 (2 f + 1) for the word at full-wave point p: f = u, or 15 - u where the word is negative
// (quarters 2 and 3), so that (2 f - 15) / 32 LSB is what the signed word leaves out; with fine
// off, 2^23 alone, the rounding.
int64_t rounding(unsigned p, bool fine) {
    if (!fine)
        return int64_t{1} << 23;
    const unsigned q = (p >> 10) & 3, i = p & 1023;
    const int u = fine_u((q & 1) ? 1024 - i : i);
    const int f = (q & 2) ? 15 - u : u;
    return (int64_t{2} * f + 1) << 19;
}
} // namespace

Quadrature nco_sample(uint32_t phase, bool fine) {
    const unsigned p = phase >> 20;
    const int64_t d15 = (phase >> 5) & 0x7FFF;
    const int64_t m = (d15 * 25736) >> 15; // the fraction of a step, times 2*pi/4096 * 2^24
    const int64_t s = full_wave(p), c = full_wave(p + 1024);
    return {held(floor_shift(s * (int64_t{1} << 24) + c * m + rounding(p, fine), 24)),
            held(floor_shift(c * (int64_t{1} << 24) - s * m + rounding(p + 1024, fine), 24))};
}

namespace {
std::vector<std::vector<double>> quadrature(uint32_t inc, unsigned points, bool fine) {
    std::vector<double> sine, cosine;
    uint32_t acc = 0;
    for (unsigned n = 0; n < points; n++, acc += inc) {
        const Quadrature q = nco_sample(acc, fine);
        sine.push_back(q.sine);
        cosine.push_back(q.cosine);
    }
    return {sine, cosine};
}
} // namespace

std::vector<std::vector<double>> nco_sweep(uint32_t inc, unsigned points) {
    return quadrature(inc, points, true);
}

std::vector<std::vector<double>> nco_coarse_sweep(uint32_t inc, unsigned points) {
    return quadrature(inc, points, false);
}
