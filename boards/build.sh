#!/bin/sh
# Builds a board's tone into a bitstream, as its run in bench/designs.txt says: Yosys, nextpnr on
# the board's pins at its clock (seed 1), then the family's packer.   boards/build.sh BOARD [DIR]
#   BOARD   a run of kind board of bench/designs.txt: an iCE40 one on Debian's Yosys and
#           nextpnr-ice40, the others on the current toolchain (the WebAssembly builds that
#           make deps installs into build/venv)
#   DIR     where the build goes (default: BOARD's folder, build/): sine_rom.v, written there by
#           the generator (SINE_ROM_GEN, else sine_rom_gen on PATH, else the repository's
#           build/sine_rom_gen) when it is missing or older than the generator, and
#           tone_BOARD.bin (iCE40), .bit (ECP5) or .fs (Gowin), with the netlist, the logs and
#           the cell counts (.stat)
#   DEVICE  (ulx3s) the board's ECP5: lfe5u-85f, as the table has it, or lfe5u-12f, -25f, -45f,
#           in either case (LFE5U-12F, as the docs write parts)
# Prints the cells and nextpnr's Fmax, and fails when the clock is not met.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: build.sh BOARD [DIR]}
run_info "$board"
dir=${2:-$root/boards/$board/build}
gen=${SINE_ROM_GEN:-$(command -v sine_rom_gen || echo "$root/build/sine_rom_gen")}
gen=$(command -v "$gen") || { echo "build.sh: no generator: build it (make) or set SINE_ROM_GEN" >&2 && exit 1; }
case $gen in /*) ;; *) gen=$PWD/$gen ;; esac
mkdir -p "$dir"
cd "$dir"
name=$top
case ,$toolchains, in
*,debian,*)
    [ -f sine_rom.v ] && [ -z "$(find "$gen" -newer sine_rom.v)" ] || "$gen"
    synth "$board" sine_rom.v "$name" || { tail -n 20 "$name.log" >&2 && exit 1; }
    mhz=$(place "$board" "$name.json" "$name.pnr.log" 1 --asc "$name.asc")
    icepack "$name.asc" "$name.bin"
    bits=$name.bin log=$name.pnr.log
    ;;
*)
    # The current toolchain's flow writes BOARD.*; the bitstream takes its top's name.
    said=$(SINE_ROM_GEN=$gen flow bitstream "$board" . current ${DEVICE:+--device "$DEVICE"}) ||
        { echo "build.sh: the build of $board failed" >&2 && exit 1; }
    echo "$said"
    mhz=$(echo "$said" | sed -n 's/^Fmax \([0-9.]*\) MHz.*/\1/p')
    built=$(echo "$said" | sed -n 's/^wrote \(.*\), [0-9]* bytes$/\1/p')
    bits=$name.${built##*.} log=$board.pnr.log
    mv "$built" "$bits"
    cp "$board.stat" "$name.stat"
    ;;
esac
# shellcheck disable=SC2046 # the four counts
set -- $(resources "$name.stat")
echo "$bits: $1 LUTs, $2 flip-flops, $3 block RAMs, $4 DSPs, $(flow fill "$family" "$log") of the part; Fmax $mhz MHz at a $clock MHz clock"
awk -v f="$mhz" -v c="$clock" 'BEGIN { exit !(f >= c) }' ||
    { echo "build.sh: $name misses its $clock MHz clock (log: $dir/$log)" >&2 && exit 1; }
