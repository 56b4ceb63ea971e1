// The NCO's bit-exact model, which nco_test and the sweep hold the HDL to.
#pragma once

#include <cstdint>
#include <vector>

// The NCO's sine and cosine at a 32-bit phase, corrected to first order, with the words' own
// rounding put back (FINE = 1, the default) or not (FINE = 0), as nco.md gives the formula.
struct Quadrature {
    int sine, cosine;
};
Quadrature nco_sample(uint32_t phase, bool fine = true);
// u of the word at magnitude point a (0..1024, 1024 the peak 32767): what the word leaves out of
// 32767 sin(2 pi a / 4096), in sixteenths of an LSB, offset by 8 and held to 0..15.
int fine_u(unsigned a);
// The sweep's signals of the NCO (design.txt's sweep lines): its sine and its cosine of a tone
// of phase_inc from a reset, points of each, with FINE = 1 and FINE = 0.
std::vector<std::vector<double>> nco_sweep(uint32_t inc, unsigned points);
std::vector<std::vector<double>> nco_coarse_sweep(uint32_t inc, unsigned points);
