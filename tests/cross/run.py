"""Builds the program for another CPU through its toolchain file under cmake/, with the release
build's flags, runs it (under qemu-user where the CPU is not this one's) and compares the file it
writes with the golden file, byte for byte:   python3 run.py cross.TARGET
    aarch64  multiply and add fused into one rounding (fmadd), under qemu-aarch64; the whole path
             that docs/building.md gives, so its unit and generator tests run there too
    s390x    big-endian, fused multiply and add (madbr), under qemu-s390x
    i686     x87 arithmetic in 80 bits (-mfpmath=387 -mno-sse), linked statically, run natively
Before it runs, the table's object code is checked for the arithmetic that makes the target
differ."""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import ROOT, env, fail, jobs, main, must, need, ok, run, same  # noqa: E402

# Each target: the emulator it runs under, the instructions its table's code must hold, and
# whether its own tests run.
TARGETS = {"aarch64": (["qemu-aarch64", "-L", "/usr/aarch64-linux-gnu"], "fmadd", True),
           "s390x": (["qemu-s390x", "-L", "/usr/s390x-linux-gnu"], "madbr|madb", False),
           "i686": ([], "fmulp", False)}


def cross(step):
    target = step.split(".", 1)[1]
    runner, marker, tests = TARGETS[target]
    triplet = f"{target}-linux-gnu"
    need("cmake", f"{triplet}-g++", f"{triplet}-objdump", *runner[:1])
    build = os.path.join(env("WORK"), target)
    shutil.rmtree(build, ignore_errors=True)
    must(["cmake", "-S", ROOT, "-B", build, "--toolchain", os.path.join(ROOT, "cmake", f"{triplet}.cmake"),
          "-DCMAKE_BUILD_TYPE=Release", "-DSINE_ROM_HDL_TESTS=OFF", f"-DBUILD_TESTING={'ON' if tests else 'OFF'}"],
         f"the {target} build's configuration", log=build + ".log")
    must(["cmake", "--build", build, "-j", str(jobs())], f"the {target} build")
    code = run([f"{triplet}-objdump", "-d", os.path.join(build, "CMakeFiles", "sine_rom_lib.dir", "src",
                                                         "sine_sample.cpp.o")]).stdout
    if not re.search(marker, code):
        fail(f"no {marker} in the {target} code of the table: the test would not exercise its arithmetic")
    if target == "i686" and re.search("mulsd|addsd", code):
        fail("SSE arithmetic in the i686 x87 build")
    where = os.path.join(build, "run")
    os.makedirs(where, exist_ok=True)
    p = run([*runner, os.path.join(build, "sine_rom_gen")], cwd=where, show=True)
    if p.returncode != 0:
        fail(f"the {target} program exited {p.returncode}")
    if not same(env("GOLDEN"), os.path.join(where, "sine_rom.v")):
        fail(f"the {target} program wrote another file")
    # Its own unit and generator tests, under the emulator that the toolchain file names.
    if tests and not ok(["ctest", "--test-dir", build, "-j", str(jobs()), "--output-on-failure"]):
        fail(f"ctest in the {target} build")
    under = f", under {runner[0]}" if runner else ""
    return f"{target} ({triplet}-g++, Release{under}): the same {os.path.getsize(env('GOLDEN'))} bytes"


main({"cross.*": cross})
