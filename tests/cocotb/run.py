"""One design's cocotb tests, named as its test:  python3 run.py cocotb.NAME
rtl/cocotb_run.py NAME under the virtual environment's cocotb, with the Python package installed
from a wheel of the tree (its sources through sine_rom_gen.rtl_files), in SINE_ROM_WORK/NAME."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import ROOT, env, installed_package, main, need, run, stop  # noqa: E402
from sine_flow import tools  # noqa: E402


def cocotb(step):
    need("iverilog", "vvp", "cocotb-config", "numpy-config")
    name = step.split(".", 1)[1]
    where = os.path.join(env("WORK"), name)
    os.makedirs(where, exist_ok=True)
    venv = os.path.join(tools.venv(ROOT), "bin")
    site = installed_package(where)
    # cocotb's runner finds cocotb-config and the simulator on PATH.
    p = run([os.path.join(venv, "python"), os.path.join(ROOT, "rtl", "cocotb_run.py"), name, "build"], cwd=where,
            env={**os.environ, "PATH": venv + os.pathsep + os.environ["PATH"], "PYTHONPATH": site})
    print("\n".join(line for line in p.stdout.splitlines() if re.search("LATENCY|Error|PASS|FAIL|cocotb tests", line)))
    if p.returncode != 0 or not p.stdout.rstrip().endswith(", 0 failed"):
        print("\n".join(p.stdout.splitlines()[-30:]))
        stop(f"{name}'s cocotb tests")
    return f"{name}'s cocotb tests"


main({"cocotb.*": cocotb})
