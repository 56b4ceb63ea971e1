#!/bin/sh
# Simulates a board's bitstream as the board test does, and writes what its DAC pins play as a
# 48 kHz WAV:   boards/sim.sh BOARD DIR
#   BOARD   icestick or icebreaker; DIR holds its tone_BOARD.bin (boards/build.sh writes it)
# Reads the .bin back (iceunpack, icebox_vlog), Verilates it with Yosys's iCE40 cell models under
# the board's testbench (tests/boards/BOARD_tb.v), which sends it the serial commands and measures
# its pins; the testbench's filtered pins (BOARD.wave, time in ms and each pin from -1 to 1) go to
# tone_BOARD.wav through sox: mono for the iCEstick, sine left and cosine right for the iCEBreaker.
# The simulation's log is sim.log, and it must end in PASS. Needs iceunpack, icebox_vlog (Debian
# package fpga-icestorm), verilator, yosys and sox.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
board=${1:?usage: sim.sh icestick|icebreaker DIR}
dir=${2:?usage: sim.sh icestick|icebreaker DIR}
tb=$root/tests/boards
name=tone_$board
cd "$dir"
[ -f "$name.bin" ] || { echo "sim.sh: no $dir/$name.bin: build it first (boards/build.sh)" >&2 && exit 1; }
cells=$(dirname "$(command -v yosys)")/../share/yosys/ice40/cells_sim.v
iceunpack "$name.bin" "$name.unpacked.asc"
icebox_vlog -c -p "$root/boards/$board/$name.pcf" -n "$name" "$name.unpacked.asc" >"$name.bitstream.v"
awk -f "$tb/ports.awk" "$name.bitstream.v" >"$name.netlist.v"
verilator --binary -j "${SINE_ROM_JOBS:-1}" -O1 --timing -Wno-fatal -Wno-lint -Wno-style \
    -DNO_ICE40_DEFAULT_ASSIGNMENTS -I"$tb" --top-module "${board}_tb" -Mdir verilated -o tone_tb \
    "$name.netlist.v" "$cells" "$tb/${board}_tb.v" >verilator.log 2>&1 ||
    { tail -n 30 verilator.log >&2; echo "sim.sh: Verilator on the netlist read back failed" >&2; exit 1; }
status=0
verilated/tone_tb +wave="$board.wave" >sim.log 2>&1 || status=$?
cat sim.log
[ "$status" -eq 0 ] && grep -q '^PASS' sim.log || exit 1
# The testbench's filter gives a sample every 128 edges: 93750 a second at 12 MHz.
channels=1
[ "$board" = icebreaker ] && channels=2
awk -v channels="$channels" 'BEGIN { print "; Sample Rate 93750"; print "; Channels " channels }
    !/^#/ { if (channels == 1) print $1 / 1000, $2; else print $1 / 1000, $2, $3 }' "$board.wave" >"$board.dat"
sox "$board.dat" -r 48000 -b 16 "$name.wav"
echo "wrote $dir/$name.wav"
