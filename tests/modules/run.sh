#!/bin/sh
# Runs one module's testbench, named as its test:  run.sh modules.NAME LIST
# NAME_tb.v on the files of its list LIST (rtl/*/NAME_tb.f) in Icarus, its includes from rtl/,, with a sine_rom.v that the generator writes in
# SINE_ROM_WORK/NAME, a directory of the test's own (and Yosys's SB_MAC16 model for the designs that instantiate it); it must end in
# PASS. Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/common.sh
. "$here/../common.sh"
root=$repo_dir
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
name=${step#modules.}
need iverilog vvp
mkdir -p "$SINE_ROM_WORK/$name" && cd "$SINE_ROM_WORK/$name" || exit 1
"$SINE_ROM_GEN" || exit 1
files=$(list_files "$2") || exit 1
models=
# shellcheck disable=SC2086 # the file names, one word each
if grep -qE '^[[:space:]]*SB_MAC16[[:space:]]' $files; then
    need yosys-config
    mac_model SB_MAC16.v || { echo "FAIL: the SB_MAC16 model"; exit 1; }
    models=SB_MAC16.v
fi
# shellcheck disable=SC2086 # the file names, one word each
iverilog -g2012 -Wall -Wno-timescale -DNO_ICE40_DEFAULT_ASSIGNMENTS -I"$root/rtl" -s "${name}_tb" -o "$name.vvp" \
    sine_rom.v $models $files || { echo "FAIL: ${name}_tb does not compile"; exit 1; }
vvp -n "$name.vvp" >"$name.log" 2>&1
status=$?
cat "$name.log"
[ "$status" -eq 0 ] && tail -n 1 "$name.log" | grep -q '^PASS'
