/*
 * Turns sample sequences into spectra and decibel figures, and keeps those figures in step with
 * recorded text files. Samples go through power_spectrum, whose bins measure reduces to a tone
 * bin, SFDR and SINAD; both must be given the same windowed flag, since it sets the lobe width
 * that measure sums. check_figures puts the tool_lines header above a test's figures and compares
 * the whole text with the data file only when recorded_tools finds the same header there.
 */
#include "wave.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fftw3.h>

#include "sine_sample.h"

int full_wave(unsigned p) {
    const unsigned q = (p >> 10) & 3, i = p & 1023;
    // Odd quadrants read the quarter table backwards. At i = 0 that would be address 1024, one
    // past the last, so the peak is given directly: p = 1024 gives 32767, and p = 3073 (q = 3, i =
    // 1) gives -sine_sample(1023) = -32767.
    const int v = (q & 1) ? (i == 0 ? 32767 : sine_sample(1024 - i)) : sine_sample(i);
    return (q & 2) ? -v : v;
}

std::vector<double> power_spectrum(std::vector<double> x, bool windowed) {
    const int n = static_cast<int>(x.size());
    if (windowed) {
        // The window, worked out once for each length.
        static std::vector<double> window;
        // Tones of one length share the window; a call with another length replaces it.
        if (window.size() != x.size()) {
            const double beta = 20;
            window.resize(x.size());
            for (int k = 0; k < n; k++) {
                // r runs from -1 at the first sample to exactly 1 at the last, so the square root
                // never sees a negative number.
                const double r = 2.0 * k / (n - 1) - 1;
                window[k] = std::cyl_bessel_i(0.0, beta * std::sqrt(1 - r * r)) /
                            std::cyl_bessel_i(0.0, beta);
            }
        }
        for (int k = 0; k < n; k++)
            x[k] *= window[k];
    }
    std::vector<fftw_complex> bins(n / 2 + 1);
    // FFTW_ESTIMATE plans without touching the arrays, which matters because x already holds the
    // samples.
    fftw_plan plan = fftw_plan_dft_r2c_1d(n, x.data(), bins.data(), FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    // One-sided: a bin between DC and fs/2 stands for itself and its mirror at -f, so it counts
    // twice; DC and, for an even length, fs/2 have no mirror and count once.
    std::vector<double> power;
    for (size_t k = 0; k < bins.size(); k++) {
        const bool mirrored = k != 0 && !(n % 2 == 0 && k == bins.size() - 1);
        // The bins are not divided by the length or the window's gain: their users take only
        // ratios within one spectrum.
        power.push_back((mirrored ? 2 : 1) * (bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1]));
    }
    return power;
}

Measurement measure(const std::vector<double> &power, bool windowed) {
    const int bins = static_cast<int>(power.size()), lobe = windowed ? 8 : 0;
    // The search starts at bin 1, so DC is never taken for the tone, though it still counts in
    // total and as a spur. The spectrum must have a bin beyond DC.
    const int tone =
        static_cast<int>(std::max_element(power.begin() + 1, power.end()) - power.begin());
    auto in_tone = [&](int k) { return std::abs(k - tone) <= lobe; };
    double signal = 0, total = 0, spur = 0;
    for (int k = 0; k < bins; k++) {
        total += power[k];
        if (in_tone(k)) {
            signal += power[k];
            continue;
        }
        double p = 0;
        // A spur's lobe is clipped at the ends of the spectrum and leaves out the tone's bins.
        // With the tone at 100 and a lobe of 8, the tone owns 92 to 108, and k = 110 sums 109 to
        // 118.
        for (int j = std::max(0, k - lobe); j <= std::min(bins - 1, k + lobe); j++)
            if (!in_tone(j))
                p += power[j];
        spur = std::max(spur, p);
    }
    return {10 * std::log10(signal / spur), 10 * std::log10(signal / (total - signal)), tone};
}

bool write_spectra(const char *path, const std::vector<double> &a, const Measurement &ma,
                   const std::vector<double> &b, const Measurement &mb) {
    std::FILE *out = std::fopen(path, "w");
    if (!out)
        return false;
    std::fprintf(out, "# SFDR %.1f %.1f\n", ma.sfdr, mb.sfdr);
    // Each spectrum is relative to its tone's single bin, not its lobe, so that bin reads 0. The
    // 1e-30 keeps an empty bin at -300 instead of minus infinity.
    for (size_t k = 0; k < a.size() && k < b.size(); k++)
        std::fprintf(out, "%zu %.3f %.3f\n", k, 10 * std::log10(a[k] / a[ma.tone_bin] + 1e-30),
                     10 * std::log10(b[k] / b[mb.tone_bin] + 1e-30));
    // Closing writes out what is still buffered, so its result counts too.
    return std::fclose(out) == 0;
}

std::string tool_lines(const char *verilator) {
    std::string lines;
    if (verilator) {
        const std::string said = verilator;
        const std::string version = said.substr(0, said.find(' '));
        if (version.empty() || !std::isdigit(static_cast<unsigned char>(version[0])))
            return "";
        lines += "# tool verilator " + version + "\n";
    }
    // fftw_version reads as "fftw-3.3.10-sse2-avx".
    const std::string said = fftw_version, prefix = "fftw-";
    if (said.rfind(prefix, 0) != 0 || said.size() == prefix.size() ||
        !std::isdigit(static_cast<unsigned char>(said[prefix.size()])))
        return "";
    // Cutting at the next dash leaves "3.3.10" of the example, so builds of one version for
    // different instruction sets compare equal.
    const std::string rest = said.substr(prefix.size());
    return lines + "# tool fftw3 " + rest.substr(0, rest.find('-')) + "\n";
}

std::string recorded_tools(const std::string &path) {
    std::string lines;
    if (std::FILE *in = std::fopen(path.c_str(), "r")) {
        // fgets keeps the newline, so the result can be compared directly with that of tool_lines.
        for (char line[512]; std::fgets(line, sizeof line, in);)
            if (std::string(line).rfind("# tool ", 0) == 0)
                lines += line;
        std::fclose(in);
    }
    return lines;
}

std::string check_figures(const char *name, const std::string &figures, const char *verilator,
                          const char *test) {
    const std::string tools = tool_lines(verilator);
    if (tools.empty())
        return "no version of Verilator or FFTW: nothing measured is written";
    const std::string text = std::string("# Measured by hdl.verilator.") + (test ? test : name) +
                             "; bench/spectra.sh writes it here, and the test fails while the two "
                             "differ.\n" +
                             tools + figures;
    const std::string file = std::string(name) + ".txt";
    // Written before any comparison, so the new figures are there even when the check fails.
    if (std::FILE *out = std::fopen(file.c_str(), "w")) {
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
    const char *dir = std::getenv("SINE_ROM_DATA");
    if (!dir)
        return "SINE_ROM_DATA is not set: run the test through ctest";
    const char *measure = std::getenv("SINE_ROM_MEASURE");
    if (measure && std::string(measure) == "1")
        return "";
    const std::string path = std::string(dir) + "/" + file;
    // tools is not empty here, so a data file that is absent or has no tool lines also ends in
    // this branch.
    if (const std::string recorded = recorded_tools(path); recorded != tools) {
        std::printf("%s: not compared with the data file, measured with other tools:\n%sthere, and "
                    "here:\n%s",
                    file.c_str(), recorded.c_str(), tools.c_str());
        return "";
    }
    std::string data;
    if (std::FILE *in = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;)
            data.append(buf, n);
        std::fclose(in);
    }
    if (data == text)
        return "";
    return path + " differs from what was measured (run bench/spectra.sh if the design changed " +
           "on purpose). Measured:\n" + text + "In the data file:\n" + data;
}

bool sweep_minimum(const char *design, uint32_t &tone, std::string &sfdr) {
    const char *dir = std::getenv("SINE_ROM_DATA");
    std::FILE *in = dir ? std::fopen((std::string(dir) + "/sweep.txt").c_str(), "r") : nullptr;
    if (!in)
        return false;
    char name[32], min[32];
    bool found = false;
    // sscanf fills tone from other designs' summary lines too, so it means something only when the
    // result is true. sfdr is set only on a match, as text, to keep the digits as written.
    for (char line[512]; !found && std::fgets(line, sizeof line, in);)
        found = std::sscanf(line, "summary %31s sfdr_min %31s at %x", name, min, &tone) == 3 &&
                std::string(name) == design;
    std::fclose(in);
    if (found)
        sfdr = min;
    return found;
}
