// What the Verilated model tests share: the full-wave table, the spurious-free dynamic range and
// SINAD of a spectrum, and the files of the figures they measure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sample at phase index p (0..4095): the stored quarter, mirrored and negated.
int full_wave(unsigned p);
// Whether a tone needs the window over the tests' 16384 points: one that is no multiple of 2^18
// has no whole number of periods in them.
inline bool windowed_tone(uint32_t inc) {
    return inc % (1u << 18) != 0;
}

// The one-sided power spectrum (bins 0..N/2) of a real signal, with a Kaiser window (beta 20)
// or none: each bin at its true share of the signal's power, its mirror at -f included.
std::vector<double> power_spectrum(std::vector<double> x, bool windowed);

// The tone is the largest bin. SFDR: its power against the largest spur's, in dBc; SINAD: its
// power against all the rest, in dB. With the window, a tone or a spur is the power of its main
// lobe (the bin and the 8 on each side), so that neither depends on where it falls between bins.
struct Measurement {
    double sfdr, sinad;
    int tone_bin;
};
Measurement measure(const std::vector<double> &power, bool windowed);

// Writes two spectra for a picture: a first line "# SFDR A B" with their SFDR in dBc, then a line
// a bin with the bin and each spectrum in dBc of its own tone. Returns false if the file could not
// be written.
bool write_spectra(const char *path, const std::vector<double> &a, const Measurement &ma,
                   const std::vector<double> &b, const Measurement &mb);

// The "# tool NAME VERSION" lines of what a program measures with, as the binaries that run report
// them: Verilator's as its models were built (verilator, Verilated::productVersion(); none for
// nullptr), then FFTW's as the library says. "" when either has no version.
std::string tool_lines(const char *verilator);

// The "# tool" lines at the head of a data file, "" when it has none or cannot be read.
std::string recorded_tools(const std::string &path);

// The figures a test measured, one a line, are the data the docs quote: writes them to NAME.txt in
// the working directory after the tool lines, and compares them with bench/data/NAME.txt (the
// directory comes from SINE_ROM_DATA) when that file records the same tools, and not with
// SINE_ROM_MEASURE=1 (bench/spectra.sh). Returns "" when the two agree or are not compared, and
// otherwise what differs. The header names the test that measures them, hdl.verilator.TEST (NAME
// unless given).
std::string check_figures(const char *name, const std::string &figures, const char *verilator,
                          const char *test = nullptr);

// The tone at which the sweep (bench/data/sweep.txt, through SINE_ROM_DATA) found a design's
// lowest SFDR (the name of a signal of its summary lines), and that SFDR as written there. False
// if absent.
bool sweep_minimum(const char *design, uint32_t &tone, std::string &sfdr);
