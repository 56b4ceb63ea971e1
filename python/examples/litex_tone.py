"""A LiteX design around sine_rom_gen's DDS: an LED lit by the sign of a 1 Hz sine on an
iCEstick's pins, written as a LiteX build (its Verilog and Yosys script, not run):
    python3 litex_tone.py [BUILD_DIR]"""
import sys

from litex.build.generic_platform import IOStandard, Pins
from litex.build.lattice import LatticeiCE40Platform
from migen import ClockDomain, Module

from sine_rom_gen.litex import DDS

IOS = [("clk12", 0, Pins("21"), IOStandard("LVCMOS33")), ("user_led", 0, Pins("99"), IOStandard("LVCMOS33"))]


class Blink(Module):
    def __init__(self, platform):
        self.clock_domains.cd_sys = ClockDomain()
        self.comb += self.cd_sys.clk.eq(platform.request("clk12"))
        self.submodules.dds = dds = DDS(platform)
        self.comb += dds.phase_inc.eq(round(2**32 / 12e6)), platform.request("user_led").eq(dds.sample[15])


if __name__ == "__main__":
    platform = LatticeiCE40Platform("ice40-hx1k-tq144", IOS, toolchain="icestorm")
    platform.build(Blink(platform), build_dir=sys.argv[1] if len(sys.argv) > 1 else "build", build_name="blink",
                   run=False)
