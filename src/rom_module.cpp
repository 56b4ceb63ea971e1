/*
 * Prints the ROM as a clocked case statement: six header lines, one line per address with its word
 * from sine_sample, and two closing lines.
 */
#include "rom_module.h"

#include "sine_sample.h"

void write_rom_module(std::FILE *out) {
    std::fprintf(out, "%s\n", "module  sine_rom( ");
    std::fprintf(out, "%s\n", "  input            clk, ");
    std::fprintf(out, "%s\n", "  input  wire[9:0] addr, ");
    std::fprintf(out, "%s\n", "  output reg[15:0] dout); ");
    std::fprintf(out, "%s\n", "  always @(posedge clk) ");
    std::fprintf(out, "%s\n", "    case(addr) ");
    // These 1024 entries cover every value of the 10-bit addr.
    for (int addr = 0; addr <= 1023; addr++)
        std::fprintf(out, "%s%d%s%d%s\n", "     ", addr, ":dout<=\t16'd", sine_sample(addr), ";");
    std::fprintf(out, "%s\n", "    endcase ");
    std::fprintf(out, "%s\n", "endmodule");
}
