"""An Amaranth design around sine_rom_gen's DDS: LED 0 lit by the sign of a 1 Hz sine, so that it
blinks once a second, on amaranth-boards' iCEstick or iCEBreaker. Builds the bitstream without
loading it:  python3 amaranth_tone.py icestick|icebreaker [BUILD_DIR]"""
import sys

from amaranth.hdl import Elaboratable, Module

from sine_rom_gen.amaranth import DDS


class Blink(Elaboratable):
    def elaborate(self, platform):
        m = Module()
        m.submodules.dds = dds = DDS()
        m.d.comb += dds.phase_inc.eq(round(2**32 / platform.default_clk_frequency))  # 1 Hz
        m.d.comb += platform.request("led", 0).o.eq(dds.sample[15])
        return m


if __name__ == "__main__":
    from amaranth_boards.icebreaker import ICEBreakerPlatform
    from amaranth_boards.icestick import ICEStickPlatform

    board = {"icestick": ICEStickPlatform, "icebreaker": ICEBreakerPlatform}[sys.argv[1]]
    board().build(Blink(), name="blink", build_dir=sys.argv[2] if len(sys.argv) > 2 else "build",
                  do_program=False)
