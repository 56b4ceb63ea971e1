#!/bin/sh
# Runs one design's cocotb tests, named as its test:  run.sh cocotb.NAME
# rtl/cocotb_run.py on rtl/NAME/NAME.f with top NAME, under the virtual environment's cocotb, in
# SINE_ROM_WORK/NAME. Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
root=$repo_dir
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
name=${step#cocotb.}
need iverilog vvp cocotb-config numpy-config
mkdir -p "$SINE_ROM_WORK/$name" && cd "$SINE_ROM_WORK/$name" || exit 1
# cocotb's runner finds cocotb-config and the simulator on PATH.
PATH="$venv/bin:$PATH" "$venv/bin/python" "$root/rtl/cocotb_run.py" "$root/rtl/$name/$name.f" "$name" build >run.log 2>&1
status=$?
grep -E 'LATENCY|Error|PASS|FAIL|cocotb tests' run.log
[ "$status" -eq 0 ] && tail -n 1 run.log | grep -q ', 0 failed$' && echo "PASS: $name's cocotb tests" ||
    { tail -n 30 run.log; echo "FAIL: $name's cocotb tests"; exit 1; }
