#!/bin/sh
# Renders the spectrum pictures from the output of the Verilated example tests:
#   docs/dds_spectrum.png  one coherent tone from examples/dds/dds.v, beside the same tone from a
#                          model that mirrors the table with ~i (hdl.verilator.dds)
#   docs/nco_spectrum.png  one non-coherent tone from dds and from examples/nco/nco.v, through
#                          the Kaiser window (hdl.verilator.nco)
# Needs what those tests need and gnuplot (Debian packages verilator, libfftw3-dev, gnuplot-nox).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
ctest --preset release -R '^hdl\.verilator\.(dds|nco)$' >/dev/null
data=$repo/build/tests/hdl/verilated
# SFDR of a column, as the tests measure it: with a main lobe of LOBE bins on each side, the
# power of the tone's lobe (bins TONE-LOBE..TONE+LOBE) against that of the largest other lobe.
sfdr() {
    awk -v c="$2" -v t="$3" -v l="$4" '{ p[$1] = 10 ^ ($c / 10); n = $1 }
        END { for (k = t - l; k <= t + l; k++) s += p[k]
              for (k = 0; k <= n; k++) {
                  if (k >= t - l && k <= t + l) continue
                  q = 0
                  for (j = k - l; j <= k + l; j++) if (j >= 0 && j <= n && (j < t - l || j > t + l)) q += p[j]
                  if (q > m) m = q
              }
              printf "%.1f", 10 * log(s / m) / log(10) }' "$1"
}
# The tone's bin: the largest bin of a column.
tone() {
    awk -v c="$2" 'm == "" || $c > m { m = $c; k = $1 } END { print k }' "$1"
}
plot() { # FILE COLUMN COLOR: one spectrum, as lines from the floor
    echo "plot \"$1\" using (\$1/16384.0):(-160):(0):(\$$2+160) with vectors nohead lc rgb \"$3\""
}

dds=$data/dds_spectrum.txt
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
set title "dds.v (w[1024-i]), phase\\\\_inc 0x00340000: SFDR $(sfdr "$dds" 2 13 0) dBc"
$(plot "$dds" 2 "#1f77b4")
set title "mirrored with \\\\~i (1023-i), same tone: SFDR $(sfdr "$dds" 3 13 0) dBc"
$(plot "$dds" 3 "#d62728")
unset multiplot
PLOT
echo "wrote docs/dds_spectrum.png"

nco=$data/nco_spectrum.txt
bin=$(tone "$nco" 3)
gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$repo/docs/nco_spectrum.png"
set multiplot layout 1,2
set grid
set key off
set xlabel "frequency / f_{clk}"
set ylabel "dBc"
set xrange [0:0.5]
set yrange [-160:5]
set title "dds.v, phase\\\\_inc 0x12345679 (Kaiser window): SFDR $(sfdr "$nco" 2 "$bin" 8) dBc"
$(plot "$nco" 2 "#d62728")
set title "nco.v sine, the same tone: SFDR $(sfdr "$nco" 3 "$bin" 8) dBc"
$(plot "$nco" 3 "#1f77b4")
unset multiplot
PLOT
echo "wrote docs/nco_spectrum.png"
