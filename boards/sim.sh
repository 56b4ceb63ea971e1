#!/bin/sh
# Simulates a board's bitstream as the board test does, and writes what its DAC pins play as a
# 48 kHz WAV:   boards/sim.sh BOARD DIR
#   BOARD   a board's run of bench/designs.txt (icestick, icebreaker); DIR holds its bitstream,
#           TOP.bin for the run's top (boards/build.sh writes it)
# Reads the .bin back (iceunpack, icebox_vlog, on the run's pins), Verilates it with Yosys's iCE40
# cell models under the board's testbench (rtl/TOP/TOP_tb.v), which sends it the serial
# commands and measures its pins; the testbench's filtered pins (BOARD.wave: "# pins N", then the
# time in ms and each pin from -1 to 1) go to TOP.wav (boards/wav.sh), a channel a pin: the sine
# left and the cosine right on the iCEBreaker. The simulation's log is sim.log, and it must end in PASS.
# Needs iceunpack, icebox_vlog (Debian package fpga-icestorm), verilator, yosys and sox.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: sim.sh BOARD DIR}
dir=${2:?usage: sim.sh BOARD DIR}
run_info "$board"
name=$top
cd "$dir"
[ -f "$name.bin" ] || { echo "sim.sh: no $dir/$name.bin: build it first (boards/build.sh)" >&2 && exit 1; }
iceunpack "$name.bin" "$name.unpacked.asc"
icebox_vlog -c -p "$root/$pins" -n "$name" "$name.unpacked.asc" >"$name.bitstream.v"
awk -f "$root/boards/ports.awk" "$name.bitstream.v" >"$name.netlist.v"
models=$(cells_sim) || exit 1
# The model's C++ unoptimized (OPT_FAST=-O0): compiling it optimized takes longer than it saves.
verilator --binary -j "${SINE_ROM_JOBS:-1}" -O1 -MAKEFLAGS OPT_FAST=-O0 --timing -Wno-fatal -Wno-lint -Wno-style \
    -DNO_ICE40_DEFAULT_ASSIGNMENTS -I"$root/rtl" --top-module "${name}_tb" -Mdir verilated -o tone_tb \
    "$name.netlist.v" "$models" "$root/rtl/$name/${name}_tb.v" >verilator.log 2>&1 ||
    { tail -n 30 verilator.log >&2; echo "sim.sh: Verilator on the netlist read back failed" >&2; exit 1; }
status=0
verilated/tone_tb +wave="$board.wave" >sim.log 2>&1 || status=$?
cat sim.log
[ "$status" -eq 0 ] && grep -q '^PASS' sim.log || exit 1
sh "$root/boards/wav.sh" "$board.wave" "$clock" "$name.wav"
echo "wrote $dir/$name.wav"
