#!/bin/sh
# Renders the spectrum pictures from the output of the Verilated example tests:
#   docs/dds_spectrum.png  one coherent tone from rtl/dds/dds.v, beside the same tone from a
#                          model that mirrors the table with ~i (hdl.verilator.dds)
#   docs/nco_spectrum.png  one non-coherent tone from dds and from rtl/nco/nco.v, through
#                          the Kaiser window (hdl.verilator.nco)
# Needs what those tests need and gnuplot (Debian packages verilator, libfftw3-dev, gnuplot-nox).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
run_tests --preset release -R '^hdl\.verilator\.(dds|nco)$' ||
    { echo "dds_spectrum.sh: the tests that write the spectra did not pass; nothing written" >&2 && exit 1; }
data=$repo/build/tests/hdl/verilated
# Both pictures are drawn in a scratch directory, and moved into docs/ once both are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The SFDR of a column as the test measured it, from the file's first line "# SFDR A B".
sfdr() {
    awk -v c="$2" 'NR == 1 { print $(c + 1); exit }' "$1"
}
plot() { # FILE COLUMN COLOR: one spectrum, as lines from the floor
    echo "plot \"$1\" using (\$1/16384.0):(-160):(0):(\$$2+160) with vectors nohead lc rgb \"$3\""
}

dds=$data/dds_spectrum.txt
gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$work/dds_spectrum.png"
set multiplot layout 1,2
set grid
set key off
set xlabel "frequency / f_{clk}"
set ylabel "dBc"
set logscale x
set xrange [1.0/16384:0.5]
set format x "10^{%L}"
set yrange [-140:5]
set title "dds.v (w[1024-i]), phase\\\\_inc 0x00340000: SFDR $(sfdr "$dds" 2) dBc"
$(plot "$dds" 2 "#1f77b4")
set title "mirrored with \\\\~i (1023-i), same tone: SFDR $(sfdr "$dds" 3) dBc"
$(plot "$dds" 3 "#d62728")
unset multiplot
PLOT

nco=$data/nco_spectrum.txt
gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$work/nco_spectrum.png"
set multiplot layout 1,2
set grid
set key off
set xlabel "frequency / f_{clk}"
set ylabel "dBc"
set xrange [0:0.5]
set yrange [-160:5]
set title "dds.v, phase\\\\_inc 0x12345679 (Kaiser window): SFDR $(sfdr "$nco" 2) dBc"
$(plot "$nco" 2 "#d62728")
set title "nco.v sine, the same tone: SFDR $(sfdr "$nco" 3) dBc"
$(plot "$nco" 3 "#1f77b4")
unset multiplot
PLOT
mv "$work/dds_spectrum.png" "$work/nco_spectrum.png" docs/
echo "wrote docs/dds_spectrum.png and docs/nco_spectrum.png"
