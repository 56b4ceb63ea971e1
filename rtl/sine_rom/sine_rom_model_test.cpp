// Clocks the Verilated sine_rom through every address and compares dout with the table and with a
// true sine; dout must change only at a rising edge of clk. A register clocked by the same edge
// must see the word of the edge before: two edges from addr to q, as in the hardware.
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Vsine_rom_model.h"
#include "sine_sample.h"
#include "verilated.h"

namespace {

class VerilatedRom : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vsine_rom_model rom{&context};

    void TearDown() override {
        rom.final();
    }

    void rising_edge(int addr) {
        rom.clk = 0;
        rom.eval();
        rom.addr = addr;
        rom.eval();
        rom.clk = 1;
        rom.eval();
    }
};

TEST_F(VerilatedRom, EveryAddressAtRisingEdge) {
    const double two_pi = 6.283185307179586;

    // No reset: load a known word first.
    rising_edge(1023);
    ASSERT_EQ(rom.dout, 32767);

    int prev = 1023;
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
        EXPECT_EQ(rom.q, sine_sample(prev)) << "q after the edge for address " << addr;
        prev = addr;
    }
}

TEST_F(VerilatedRom, SameEdgeRegisterOnRandomAddresses) {
    std::srand(20261220);
    int prev = std::rand() & 1023;
    rising_edge(prev);
    for (int i = 0; i < 4096; i++) {
        const int addr = std::rand() & 1023;
        rising_edge(addr);
        ASSERT_EQ(rom.dout, sine_sample(addr)) << "edge " << i << ", address " << addr;
        ASSERT_EQ(rom.q, sine_sample(prev)) << "edge " << i << ", address " << prev;
        prev = addr;
    }
}

} // namespace
