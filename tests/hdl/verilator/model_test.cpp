// Clocks the Verilated sine_rom through every address and compares dout with the table and with a
// true sine; dout must change only at a rising edge of clk.
#include <cmath>

#include <gtest/gtest.h>

#include "Vsine_rom.h"
#include "sine_sample.h"
#include "verilated.h"

namespace {

TEST(VerilatedRom, EveryAddressAtRisingEdge) {
    VerilatedContext context;
    Vsine_rom rom{&context};
    const double two_pi = 6.283185307179586;

    // No reset: load a known word first.
    rom.clk = 0;
    rom.addr = 1023;
    rom.eval();
    rom.clk = 1;
    rom.eval();
    ASSERT_EQ(rom.dout, 32767);

    for (int addr = 0; addr <= 1023; addr++) {
        const unsigned held = rom.dout;
        rom.clk = 0;
        rom.eval();
        EXPECT_EQ(rom.dout, held) << "falling edge changed dout, address " << addr;
        rom.addr = addr ^ 0x2AA;
        rom.eval();
        rom.addr = addr;
        rom.eval();
        EXPECT_EQ(rom.dout, held) << "dout followed addr between edges, address " << addr;
        rom.clk = 1;
        rom.eval();
        EXPECT_EQ(rom.dout, sine_sample(addr)) << "address " << addr;
        EXPECT_NEAR(rom.dout, 32767.0 * std::sin(two_pi * addr / 4096.0), 0.5 + 1e-3)
            << "address " << addr;
    }
    rom.final();
}

} // namespace
