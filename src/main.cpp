// sine_rom_gen: writes sine_rom.v, a 1024 x 16-bit quarter-sine ROM, into the working directory.
#include <cstdio>

#include "rom_module.h"

int main() {
    std::FILE *out = std::fopen("sine_rom.v", "w");
    if (!out) {
        std::fputs("error", stdout);
        return 1;
    }
    write_rom_module(out);
    // Flush and check the error state before closing, so that a full disk or a failed write is
    // reported rather than leaving a cut file behind a successful exit.
    bool failed = std::fflush(out) != 0 || std::ferror(out);
    if (std::fclose(out) != 0 || failed) {
        std::fputs("error", stdout);
        return 255;
    }
    return 0;
}
