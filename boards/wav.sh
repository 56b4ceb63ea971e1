#!/bin/sh
# What a board's testbench wrote with +wave=FILE as a 48 kHz WAV, a channel a DAC pin (the sine
# left and the cosine right on the iCEBreaker), through sox:   boards/wav.sh WAVE CLOCK_MHZ OUT.wav
# The testbench's filter gives a sample every 128 edges: CLOCK / 128 a second.
set -eu
wave=${1:?usage: wav.sh WAVE CLOCK_MHZ OUT.wav} clock=${2:?} out=${3:?}
awk -v rate="$(awk -v c="$clock" 'BEGIN { print c * 1e6 / 128 }')" '
    $1 == "#" && $2 == "pins" { pins = $3; print "; Sample Rate " rate; print "; Channels " pins; next }
    !/^#/ { line = $1 / 1000; for (p = 1; p <= pins; p++) line = line " " $(p + 1); print line }' \
    "$wave" >"$out.dat"
# No dither: the same wave gives the same bytes.
sox -D "$out.dat" -r 48000 -b 16 "$out"
rm -f "$out.dat"
