#!/bin/sh
# Fmax of the ROM and of the examples on iCE40 parts over nextpnr-ice40 seeds 1-5: synthesizes
# each design with Yosys, places and routes it once per seed and prints the range and the median
# of the last "Max frequency" figure of each log. Needs a built generator (make), yosys and
# nextpnr-ice40.   bench/fmax.sh [SEEDS]   (default "1 2 3 4 5")
set -eu
seeds=${1:-1 2 3 4 5}
repo=$(cd "$(dirname "$0")/.." && pwd)
hdl=$repo/tests/hdl
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$repo/build/sine_rom_gen"

# The netlists, each read in the order given; the UP5K ones in their pin wrappers.
dds="$repo/examples/dds/dds_phase.v $repo/examples/dds/dds.v"
nco="$repo/examples/nco/nco_mul.v $repo/examples/nco/nco.v"
synth() {
    yosys -q -p "read_verilog $1; synth_ice40 $2 -json $3" || exit 1
}
synth "sine_rom.v $hdl/sine_rom_reg.v" "-top sine_rom_reg" rom_reg.json &
synth "sine_rom.v $dds" "-top dds" dds.json &
synth "$dds sine_rom.v" "-top dds" dds_rev.json &
synth "sine_rom.v $dds $hdl/up5k_pins.v" "-top dds_up5k" dds_up5k.json &
synth "sine_rom.v $repo/examples/dds/dds_phase.v $nco" "-top nco" nco.json &
synth "sine_rom.v $dds $nco $hdl/up5k_pins.v" "-dsp -top nco_up5k" nco_up5k.json &
wait

# run NAME JSON FLAGS...: one place and route a seed, in parallel; the figures go to NAME.mhz.
run() {
    name=$1 json=$2
    shift 2
    for seed in $seeds; do
        nextpnr-ice40 "$@" --json "$json" --freq 300 --seed "$seed" --timing-allow-fail \
            --log "$name.$seed.log" >/dev/null 2>&1 &
    done
    wait
    for seed in $seeds; do
        grep 'Max frequency' "$name.$seed.log" | tail -n 1 | sed -n 's/.*: *\([0-9.][0-9.]*\) MHz.*/\1/p'
    done >"$name.mhz"
}
# report TEXT NAME: the figures in seed order, then the range and the median.
report() {
    printf '%-50s %s\n' "$1" "$(sort -n "$2.mhz" | awk -v all="$(tr '\n' ' ' <"$2.mhz")" \
        '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
           printf "%.1f-%.1f MHz, median %.1f (seeds in order: %s)", v[1], v[NR], m, all }')"
}

run rom_hx8k rom_reg.json --hx8k --package ct256 --pcf "$hdl/hx8k-ct256.pcf"
run rom_up5k rom_reg.json --up5k --package sg48 --pcf "$hdl/up5k-sg48.pcf"
run rom_hx8k_free rom_reg.json --hx8k --package ct256
run dds_hx8k dds.json --hx8k --package ct256
run dds_rev_hx8k dds_rev.json --hx8k --package ct256
run dds_up5k dds_up5k.json --up5k --package sg48
run nco_hx8k nco.json --hx8k --package ct256
run nco_up5k nco_up5k.json --up5k --package sg48
echo "nextpnr-ice40, seeds $seeds"
report "sine_rom_reg, HX8K-CT256, tests/hdl pins" rom_hx8k
report "sine_rom_reg, UP5K-SG48, tests/hdl pins" rom_up5k
report "sine_rom_reg, HX8K-CT256, pins placed by nextpnr" rom_hx8k_free
report "dds, HX8K-CT256, pins placed by nextpnr" dds_hx8k
report "dds, the same, dds.v read before sine_rom.v" dds_rev_hx8k
report "dds_up5k (pin wrapper), UP5K-SG48" dds_up5k
report "nco, HX8K-CT256, pins placed by nextpnr" nco_hx8k
report "nco_up5k (pin wrapper, SB_MAC16), UP5K-SG48" nco_up5k
