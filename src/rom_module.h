#ifndef ROM_MODULE_H
#define ROM_MODULE_H

#include <cstdio>

// Writes the Verilog source of module sine_rom (1032 lines) to out. Write errors are left in the
// stream's error state for the caller to check.
void write_rom_module(std::FILE *out);

#endif
