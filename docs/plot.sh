#!/bin/sh
# Renders docs/sine_rom.png: the 1024 words of sine_rom.v as the Icarus testbench read them back,
# and the full period that a DDS rebuilds from that quarter by symmetry.
# Needs a built generator (make), iverilog and gnuplot (Debian packages iverilog, gnuplot-nox).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$repo/build/sine_rom_gen"
iverilog -g2012 -o tb.vvp sine_rom.v "$repo/rtl/sine_rom/sine_rom_tb.v"
vvp -n tb.vvp +words=quarter.txt | tail -n 1

# Phase p of 4096 from the stored quarter: sin(pi/2 + x) = sin(pi/2 - x), sin(pi + x) = -sin(x).
awk '{ w[$1] = $2 }
     END { w[1024] = 32767
           for (p = 0; p < 4096; p++) {
               q = int(p / 1024); i = p % 1024
               v = (q % 2 == 0) ? w[i] : w[1024 - i]
               print p, (q < 2 ? v : -v) } }' quarter.txt >full.txt

gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$repo/docs/sine_rom.png"
set multiplot layout 1,2
set grid
set key off
set title "sine\\\\_rom: 1024 words read back in simulation"
set xlabel "addr"
set ylabel "dout"
set xrange [0:1023]
set yrange [0:34000]
plot "quarter.txt" using 1:2 with lines lw 2 lc rgb "#1f77b4"
set title "Full period rebuilt from the quarter by symmetry"
set xlabel "phase index (4096 per period)"
set ylabel "amplitude"
set xrange [0:4095]
set yrange [-34000:34000]
set xtics 1024
plot "full.txt" using 1:2 with lines lw 2 lc rgb "#d62728"
unset multiplot
PLOT
echo "wrote docs/sine_rom.png"
