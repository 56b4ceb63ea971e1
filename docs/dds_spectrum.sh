#!/bin/sh
# Renders docs/dds_spectrum.png from the output of the DDS model test (hdl.verilator.dds): the
# spectrum of one coherent tone from the Verilated examples/dds/dds.v, beside the same tone from
# a model that mirrors the table with ~i. Needs what that test needs and gnuplot (Debian packages
# verilator, libfftw3-dev, gnuplot-nox).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
ctest --preset release -R '^hdl\.verilator\.dds$' >/dev/null
data=$repo/build/tests/hdl/dds/dds_spectrum.txt
# SFDR of each column: the largest bin other than the tone's (bin 13), in dBc.
sfdr() {
    awk -v c="$1" '$1 != 13 && (m == "" || $c > m) { m = $c } END { printf "%.1f", -m }' "$data"
}

gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$repo/docs/dds_spectrum.png"
set multiplot layout 1,2
set grid
set key off
set xlabel "frequency / f_{clk}"
set ylabel "dBc"
set logscale x
set xrange [1.0/16384:0.5]
set format x "10^{%L}"
set yrange [-140:5]
set title "dds.v (w[1024-i]), phase\\\\_inc 0x00340000: SFDR $(sfdr 2) dBc"
plot "$data" using (\$1/16384.0):(-140):(0):(\$2+140) with vectors nohead lc rgb "#1f77b4"
set title "mirrored with \\\\~i (1023-i), same tone: SFDR $(sfdr 3) dBc"
plot "$data" using (\$1/16384.0):(-140):(0):(\$3+140) with vectors nohead lc rgb "#d62728"
unset multiplot
PLOT
echo "wrote docs/dds_spectrum.png"
