"""Runs a design's cocotb tests on Icarus Verilog, as a cocotb user would set them up:
    python3 rtl/cocotb_run.py rtl/dds/dds.f dds [BUILD_DIR]
with cocotb 2 (cocotb_tools.runner). sine_rom.v is written fresh by sine_rom_gen (SINE_ROM_GEN, or
on PATH) into the build directory, the design's files are those of its file list (rtl/files.sh),
and the timescale is given to the simulator, 1 ns / 1 ps, since neither the generated file nor the
designs have one. The tests are test_TOP.py beside the list. Exits 1 when a test fails."""
import os
import subprocess
import sys

from cocotb_tools.runner import get_results, get_runner


def main(file_list, top, build_dir=None):
    here = os.path.dirname(os.path.abspath(__file__))
    build_dir = os.path.abspath(build_dir or os.path.join("cocotb_build", top))
    os.makedirs(build_dir, exist_ok=True)
    subprocess.run([os.environ.get("SINE_ROM_GEN", "sine_rom_gen")], cwd=build_dir, check=True)
    files = subprocess.run(["sh", os.path.join(here, "files.sh"), file_list], capture_output=True,
                           text=True, check=True).stdout.split()
    runner = get_runner("icarus")
    runner.build(sources=[os.path.join(build_dir, "sine_rom.v"), *files], hdl_toplevel=top,
                 timescale=("1ns", "1ps"), build_dir=build_dir, always=True)
    # The simulation runs in the build directory, and writes its results there; the tests are
    # found beside the list, and import full_wave.py, the table's model, from here.
    # (the runner hands the simulation this process's sys.path)
    sys.path[:0] = [os.path.dirname(os.path.abspath(file_list)), here]
    results = runner.test(hdl_toplevel=top, test_module=f"test_{top}", build_dir=build_dir, test_dir=build_dir,
                          results_xml=os.path.join(build_dir, "results.xml"), extra_env={"PYTHONDONTWRITEBYTECODE": "1"})
    tests, failed = get_results(results)
    print(f"{top}: {tests} cocotb tests, {failed} failed")
    return 1 if failed or not tests else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
