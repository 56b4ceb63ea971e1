"""Builds one of the further presets and runs its tests, where its tools are present; run from the
release build's tests, so that it overlaps with them:
    stage.sanitize   clang++ with AddressSanitizer and UndefinedBehaviorSanitizer
    stage.windows    the MinGW-w64 cross build, tested under Wine
with SINE_ROM_JOBS jobs."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import ROOT, jobs, main, missing, need, ok, stop  # noqa: E402
from sine_flow import requirements  # noqa: E402


def stage(step):
    preset = step.split(".", 1)[1]
    if preset == "sanitize":
        need("clang++")
        # The sanitizers' run-time libraries come in a package of their own.
        entry = next(e for e in requirements.entries(ROOT) if e.kind == "sanitizer")
        if not requirements.present(ROOT, entry):
            missing("clang's sanitizer run-time (-fsanitize=address,undefined)", entry.package)
    else:
        need("x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-gcc-posix", "wine")
    count = str(jobs())
    for command in (["cmake", "--preset", preset, f"-DSINE_ROM_JOBS={count}"],
                    ["cmake", "--build", "--preset", preset, "-j", count], ["ctest", "--preset", preset, "-j", count]):
        if not ok(command, cwd=ROOT):
            stop(f"{' '.join(command)}")
    return f"the {preset} preset, built and tested"


main({"stage.sanitize": stage, "stage.windows": stage})
