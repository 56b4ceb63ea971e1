"""One module's testbench, named as its test:  python3 run.py modules.NAME LIST
NAME_tb.v on the files of its list LIST (rtl/*/NAME_tb.f) in Icarus, its includes from rtl/, with a
sine_rom.v that the generator writes in SINE_ROM_WORK/NAME, a directory of the test's own (and the
models of the DSP blocks that its files instantiate: Yosys's SB_MAC16 and MULT9X9, the tests'
MULT18X18D); it must end in PASS."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import ROOT, TESTS, cell_models, env, main, must, need, read, simulate, stop  # noqa: E402
from sine_flow.sources import list_files  # noqa: E402


def module(step, bench_list):
    need("iverilog", "vvp")
    name = step.split(".", 1)[1]
    where = os.path.join(env("WORK"), name)
    os.makedirs(where, exist_ok=True)
    os.chdir(where)
    must([env("GEN")], "the generator")
    files = list_files(ROOT, bench_list)
    models = []
    used = lambda cell: any(re.search(rf"^\s*{cell}\s", read(f), re.M) for f in files)  # noqa: E731
    if used("SB_MAC16"):
        need("yosys-config")
        models.append(cell_models("SB_MAC16.v", "ice40", "SB_MAC16"))
    if used("MULT9X9"):
        need("yosys-config")
        models.append(cell_models("MULT9X9.v", "nexus", "OXIDE_DSP_REG", "OXIDE_DSP_SIM", "MULT9X9"))
    if used("MULT18X18D"):
        models.append(os.path.join(TESTS, "hdl", "MULT18X18D.v"))
    must(["iverilog", "-g2012", "-Wall", "-Wno-timescale", "-DNO_ICE40_DEFAULT_ASSIGNMENTS", f"-I{ROOT}/rtl",
          "-s", f"{name}_tb", "-o", f"{name}.vvp", "sine_rom.v", *models, *files], f"{name}_tb does not compile")
    if not simulate(f"{name}.vvp"):
        stop(f"{name}_tb")
    return f"{name}_tb"


main({"modules.*": module})
