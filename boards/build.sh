#!/bin/sh
# Builds a board's tone into a bitstream, as its run in bench/designs.txt says: Yosys, nextpnr on
# the board's pins at its clock (seed 1), then icepack.   boards/build.sh BOARD [DIR]
#   BOARD   icestick or icebreaker
#   DIR     where the build goes (default: BOARD's folder, build/): sine_rom.v, written there by
#           the generator (SINE_ROM_GEN, else sine_rom_gen on PATH, else the repository's
#           build/sine_rom_gen) when it is missing or older than the generator, and
#           tone_BOARD.json, .asc, .bin, the logs and the cell counts (.stat)
# Prints the cells and nextpnr's Fmax, and fails when the clock is not met.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: build.sh icestick|icebreaker [DIR]}
run_info "$board"
dir=${2:-$root/boards/$board/build}
gen=${SINE_ROM_GEN:-$(command -v sine_rom_gen || echo "$root/build/sine_rom_gen")}
gen=$(command -v "$gen") || { echo "build.sh: no generator: build it (make) or set SINE_ROM_GEN" >&2 && exit 1; }
case $gen in /*) ;; *) gen=$PWD/$gen ;; esac
mkdir -p "$dir"
cd "$dir"
[ -f sine_rom.v ] && [ -z "$(find "$gen" -newer sine_rom.v)" ] || "$gen"
name=$top
synth "$board" sine_rom.v "$name" || { tail -n 20 "$name.log" >&2 && exit 1; }
mhz=$(place "$board" "$name.json" "$name.pnr.log" 1 --asc "$name.asc")
icepack "$name.asc" "$name.bin"
# shellcheck disable=SC2046 # the four counts
set -- $(resources "$name.stat")
echo "$name.bin: $1 LUTs, $2 flip-flops, $3 block RAMs, $4 SB_MAC16; Fmax $mhz MHz at a $clock MHz clock"
awk -v f="$mhz" -v c="$clock" 'BEGIN { exit !(f >= c) }' ||
    { echo "build.sh: $name misses its $clock MHz clock (log: $dir/$name.pnr.log)" >&2 && exit 1; }
