#!/bin/sh
# Builds a board's tone into a bitstream: Yosys, nextpnr-ice40 on the board's pins at its clock
# (seed 1), then icepack.   boards/build.sh BOARD [DIR]
#   BOARD   icestick or icebreaker
#   DIR     where the build goes (default: BOARD's folder, build/): sine_rom.v, written there by
#           the generator (SINE_ROM_GEN, else sine_rom_gen on PATH) unless it is there already,
#           and tone_BOARD.json, .asc, .bin, the logs and the cell counts (.stat)
# Prints the cells and nextpnr's Fmax, and fails when the clock is not met.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/boards/ice40.sh"
board=${1:?usage: build.sh icestick|icebreaker [DIR]}
part "$board"
dir=${2:-$root/boards/$board/build}
gen=${SINE_ROM_GEN:-sine_rom_gen}
case $gen in */*) gen=$(cd "$(dirname "$gen")" && pwd)/${gen##*/} ;; esac
mkdir -p "$dir"
cd "$dir"
[ -f sine_rom.v ] || "$gen"
name=tone_$board
synth "$board" sine_rom.v $name || { tail -n 20 $name.log >&2; exit 1; }
mhz=$(place $name.json $name.pnr.log 1 $part_flags --pcf "$pcf" --asc $name.asc)
icepack $name.asc $name.bin
set -- $(resources $name.stat)
echo "$name.bin: $1 LUTs, $2 flip-flops, $3 block RAMs, $4 SB_MAC16; Fmax $mhz MHz at a $freq MHz clock"
awk -v f="$mhz" -v c="$freq" 'BEGIN { exit !(f >= c) }' ||
    { echo "build.sh: $name misses its $freq MHz clock (log: $dir/$name.pnr.log)" >&2; exit 1; }
