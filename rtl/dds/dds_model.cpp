/*
 * Each sweep steps a 32-bit phase that wraps as the accumulator does and looks up its top 12 bits
 * in the full wave. The dithered sweep first adds LFSR bits below the point, so a carry may move
 * it on by one.
 */
#include "dds_model.h"

#include <algorithm>
#include <vector>

#include "sine_sample.h"
#include "wave.h"

int full_wave_not_i(unsigned p) {
    const unsigned q = (p >> 10) & 3, i = p & 1023;
    // At p = 1024, i is 0 and this reads sample 1023; 1024 - i would reach the peak.
    const int v = (q & 1) ? sine_sample(1023 - i) : sine_sample(i);
    return (q & 2) ? -v : v;
}

unsigned dithered_point(uint32_t phase, unsigned dither) {
    // A fraction of 0xC00 carries with dither 0x400 but not 0x3FF; the mask wraps point 4095 to 0.
    return ((phase >> 20) + ((((phase >> 8) & 0xFFF) + dither) >> 12)) & 0xFFF;
}

unsigned dither_at(unsigned n, unsigned seed) {
    // The LFSR's states from 0xACE1, once; a seed is one of them, so a state from another seed is
    // a step further along the same cycle.
    static const std::vector<uint16_t> states = [] {
        std::vector<uint16_t> s{0xACE1};
        for (int k = 1; k < 65535; k++) {
            const unsigned x = s.back();
            s.push_back(static_cast<uint16_t>(
                (x << 1) | (((x >> 15) ^ (x >> 13) ^ (x >> 12) ^ (x >> 10)) & 1)));
        }
        return s;
    }();
    // A seed outside the cycle, such as 0, gives 65535, which the modulo below makes equal to
    // starting from 0xACE1.
    const unsigned start =
        static_cast<unsigned>(std::find(states.begin(), states.end(), seed) - states.begin());
    return states[(start + n + 8) % 65535] & 0xFFF;
}

std::vector<std::vector<double>> dds_sweep(uint32_t inc, unsigned points) {
    std::vector<double> x;
    uint32_t acc = 0;
    for (unsigned n = 0; n < points; n++, acc += inc)
        x.push_back(full_wave(acc >> 20));
    return {x};
}

std::vector<std::vector<double>> dds_dither_sweep(uint32_t inc, unsigned points) {
    std::vector<double> x;
    uint32_t acc = 0;
    for (unsigned n = 0; n < points; n++, acc += inc)
        x.push_back(full_wave(dithered_point(acc, dither_at(n))));
    return {x};
}
