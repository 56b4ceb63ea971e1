"""Runs a design's cocotb tests on Icarus Verilog, as a cocotb user would set them up:
    python3 cocotb_run.py DESIGN [BUILD_DIR]      (DESIGN: dds or nco; BUILD_DIR cocotb_build/DESIGN)
with cocotb 2 (cocotb_tools.runner) and the Python package sine_rom_gen (pip install
sine-rom-gen[cocotb]): the design's files are sine_rom_gen.rtl_files(DESIGN), sine_rom.v is written
fresh into the build directory by sine_rom_gen.write(), and the timescale is given to the
simulator, 1 ns / 1 ps, since neither the generated file nor the designs have one. The tests are
test_DESIGN.py in the design's folder of the package's RTL tree. Exits 1 when a test fails."""
import os
import sys

from cocotb_tools.runner import get_results, get_runner

import sine_rom_gen


def main(design, build_dir=None):
    build_dir = os.path.abspath(build_dir or os.path.join("cocotb_build", design))
    os.makedirs(build_dir, exist_ok=True)
    runner = get_runner("icarus")
    runner.build(sources=[sine_rom_gen.write(build_dir), *sine_rom_gen.rtl_files(design)], hdl_toplevel=design,
                 timescale=("1ns", "1ps"), build_dir=build_dir, always=True)
    # The simulation runs in the build directory, and writes its results there; the tests are
    # found in the design's folder, and import full_wave.py, the table's model, from the tree's
    # top (the runner hands the simulation this process's sys.path).
    sys.path[:0] = [os.path.join(sine_rom_gen.rtl_dir(), design), sine_rom_gen.rtl_dir()]
    results = runner.test(hdl_toplevel=design, test_module=f"test_{design}", build_dir=build_dir,
                          test_dir=build_dir, results_xml=os.path.join(build_dir, "results.xml"),
                          extra_env={"PYTHONDONTWRITEBYTECODE": "1"})
    tests, failed = get_results(results)
    print(f"{design}: {tests} cocotb tests, {failed} failed")
    return 1 if failed or not tests else 0


if __name__ == "__main__":
    if not 2 <= len(sys.argv) <= 3 or sys.argv[1].endswith(".f"):
        sys.exit("usage: python3 cocotb_run.py DESIGN [BUILD_DIR], DESIGN a folder of the RTL tree (dds, nco)")
    sys.exit(main(*sys.argv[1:]))
