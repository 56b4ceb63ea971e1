// The DDS's models beside the table's full wave (wave.h): the common mistake of its mirror, and
// the dithered build's point and dither, which dds_test and the sweep hold the HDL to.
#pragma once

#include <cstdint>
#include <vector>

// The common mistake: mirroring with ~i (1023 - i), one point off.
int full_wave_not_i(unsigned p);

// The dithered DDS (DITHER = 1): the point it takes for a 32-bit phase and 12 bits of dither, one
// of p = phase >> 20 and p + 1; and the dither of the n-th phase since a reset, 12 bits of a 16-bit
// LFSR (x^16 + x^14 + x^13 + x^11 + 1) n + 8 steps from its seed (SEED, 0xACE1 by default): the
// phase of the reset edge reaches the dither 8 edges after it.
unsigned dithered_point(uint32_t phase, unsigned dither);
unsigned dither_at(unsigned n, unsigned seed = 0xACE1);
// The sweep's signals of the DDS (design.txt's sweep lines): its samples of a tone of
// phase_inc from a reset, points of them, plain and with DITHER = 1.
std::vector<std::vector<double>> dds_sweep(uint32_t inc, unsigned points);
std::vector<std::vector<double>> dds_dither_sweep(uint32_t inc, unsigned points);
