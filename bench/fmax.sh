#!/bin/sh
# Fmax of the ROM, the examples, their part wrappers and the boards' tones on iCE40 parts over
# nextpnr-ice40 seeds 1-5: synthesizes each design with Yosys as boards/ice40.sh builds it, places
# and routes it once a seed, prints the range and median of the last "Max frequency" of each log,
# and writes every figure with the netlist's cells and a hash of its sources to
# bench/data/fmax.txt, which the docs quote and the tests check. Needs yosys, nextpnr-ice40 and the generator (the build's, or
# sine_rom_gen on PATH).   bench/fmax.sh [SEEDS]   (default "1 2 3 4 5"; other seeds print only)
set -eu
seeds=${1:-1 2 3 4 5}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/boards/ice40.sh"
data=$root/bench/data/fmax.txt
gen=${SINE_ROM_GEN:-$root/build/sine_rom_gen}
[ -x "$gen" ] || gen=sine_rom_gen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$gen"

# Every job in the background is waited for on its own; one that fails fails the script.
pids=
wait_all() {
    for pid in $pids; do
        wait "$pid" || { echo "fmax.sh: $1 failed (logs in $work)" >&2; exit 1; }
    done
    pids=
}

# The runs: name, design, part, and pins from the part's .pcf or placed by nextpnr (-). The
# boards' tones are placed on their pins at their 12 MHz clock, as boards/build.sh builds them.
runs="rom_hx8k:rom_reg:hx8k:pcf rom_up5k:rom_reg:up5k:pcf rom_hx8k_free:rom_reg:hx8k:-
dds_hx8k:dds:hx8k:- dds_basic_hx8k:dds_basic:hx8k:- dds_up5k:dds_up5k:up5k:-
nco_hx8k:nco:hx8k:- nco_basic_hx8k:nco_basic:hx8k:- nco_up5k:nco_up5k:up5k:-
icestick:icestick:icestick:pcf icebreaker:icebreaker:icebreaker:pcf"
for name in rom_reg dds nco dds_basic nco_basic dds_up5k nco_up5k icestick icebreaker; do
    synth $name sine_rom.v $name &
    pids="$pids $!"
done
wait_all "a synthesis"
for run in $runs; do
    IFS=: read -r name design partname pins <<EOF_RUN
$run
EOF_RUN
    part "$partname"
    [ "$pins" = pcf ] && part_flags="$part_flags --pcf $pcf"
    for seed in $seeds; do
        place $design.json $name.$seed.log "$seed" $part_flags >$name.$seed.mhz &
        pids="$pids $!"
    done
done
wait_all "a place and route"

{
    echo "# Written by bench/fmax.sh: Fmax in MHz at each nextpnr-ice40 seed, as nextpnr printed it, with"
    echo "# the cells of the netlist and a hash of the files it was built from (boards/ice40.sh)."
    echo "# $(yosys -V | cut -d' ' -f1-2); $(nextpnr-ice40 --version 2>&1 | head -n 1); seeds $seeds"
    echo "# run          design     part       pins source           luts  ffs rams dsps  MHz at each seed"
    for run in $runs; do
        IFS=: read -r name design partname pins <<EOF_RUN
$run
EOF_RUN
        hash=$(source_hash $design "$partname:$pins" sine_rom.v)
        printf '%-14s %-10s %-10s %-4s %s %5d %4d %4d %4d ' "$name" $design $partname $pins $hash \
            $(resources $design.stat)
        for seed in $seeds; do
            printf ' %s' "$(cat $name.$seed.mhz)"
        done
        echo
    done
} >fmax.txt
# The range and the median of each run.
awk -f "$root/bench/fmax_summary.awk" fmax.txt |
    awk '{ printf "%-14s %-10s %-4s %.1f-%.1f MHz, median %.1f\n", $1, $3, $4, $9, $10, $11 }'
if [ "$seeds" = "1 2 3 4 5" ]; then
    cp fmax.txt "$data"
    echo "wrote $data"
fi
