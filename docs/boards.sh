#!/bin/sh
# Renders docs/icebreaker_tone.png: the iCEBreaker's two DAC pins through the test's low-pass
# filter, from the bitstream's simulation (boards.icebreaker.bitstream): 440 Hz from power-up, and
# the tone of the first command. Needs what that test needs and gnuplot (Debian packages yosys,
# nextpnr-ice40, fpga-icestorm, verilator, gnuplot-nox).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
run_tests --preset release -R '^boards\.icebreaker\.' ||
    { echo "boards.sh: the iCEBreaker's tests did not pass; nothing written" >&2 && exit 1; }
wave=$repo/build/tests/boards/icebreaker.wave
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 0.05-3.4 ms (the filter settles in the first 0.03), and 1 ms from where the test starts to measure the command's tone.
awk '!/^#/ && $1 >= 0.05 && $1 <= 3.4' "$wave" >"$work/start.txt"
awk '/^# measure 001b4e82/ { on = 1; next } on && !/^#/ { if (!t0) t0 = $1; if ($1 > t0 + 1) exit; print }' \
    "$wave" >"$work/command.txt"

gnuplot <<PLOT
set terminal pngcairo size 960,420 font "sans,10"
set output "$work/icebreaker_tone.png"
set multiplot layout 1,2
set grid
set key below
set ylabel "filtered DAC pin, full scale 1"
set yrange [-1.1:1.1]
set xlabel "time after configuration (ms)"
set title "Power-up: 440 Hz, PMOD 1A pins 1 (sine) and 2 (cosine)"
plot "$work/start.txt" using 1:2 with lines lw 2 lc rgb "#1f77b4" title "sine", \
     "" using 1:3 with lines lw 2 lc rgb "#d62728" title "cosine"
set title "After the line x1b4e82: 5000.0 Hz"
set xlabel "time (ms)"
plot "$work/command.txt" using 1:2 with lines lw 2 lc rgb "#1f77b4" title "sine", \
     "" using 1:3 with lines lw 2 lc rgb "#d62728" title "cosine"
PLOT
mv "$work/icebreaker_tone.png" docs/
echo "wrote docs/icebreaker_tone.png"
