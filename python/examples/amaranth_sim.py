"""Amaranth's simulator cannot run the Instance inside DDS; this converts DDS to Verilog and
simulates it under Icarus Verilog with cocotb, on the package's files and a fresh sine_rom.v:
    python3 amaranth_sim.py [BUILD_DIR]
The cocotb test is test_amaranth_dds.py, beside this file. Exits 1 when it fails."""
import os
import sys

from amaranth.back import verilog
from cocotb_tools.runner import get_results, get_runner

import sine_rom_gen
from sine_rom_gen.amaranth import DDS


def main(build_dir="sim_build"):
    build_dir = os.path.abspath(build_dir)
    os.makedirs(build_dir, exist_ok=True)
    dds = DDS()
    top = os.path.join(build_dir, "dds_top.v")
    with open(top, "w") as f:
        f.write(verilog.convert(dds, name="dds_top"))
    runner = get_runner("icarus")
    runner.build(sources=[sine_rom_gen.write(build_dir), *sine_rom_gen.rtl_files("dds"), top],
                 hdl_toplevel="dds_top", timescale=("1ns", "1ps"), build_dir=build_dir, always=True)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    results = runner.test(hdl_toplevel="dds_top", test_module="test_amaranth_dds", build_dir=build_dir,
                          test_dir=build_dir, extra_env={"DDS_LATENCY": str(dds.latency)})
    tests, failed = get_results(results)
    print(f"dds_top: {tests} cocotb tests, {failed} failed")
    return 1 if failed or not tests else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
