#!/bin/sh
# Measures a whole run of sine_rom_gen against cp copying the same file, in alternating pairs, and
# the generator's peak resident memory. Usage: bench/run.sh [PAIRS]   (default 2000)
set -eu
pairs=${1:-2000}
repo=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release >/dev/null
cmake --build "$repo/build" --target sine_rom_gen pair_timer >/dev/null
gen=$repo/build/sine_rom_gen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$gen"
cp sine_rom.v source.v

echo "A = sine_rom_gen (writes sine_rom.v), B = cp source.v copy.v ($(wc -c <source.v) bytes)"
"$repo/build/pair_timer" "$pairs" -- "$gen" -- cp source.v copy.v
if [ -x /usr/bin/time ]; then
    echo "peak RSS by /usr/bin/time -f %M: sine_rom_gen $(/usr/bin/time -f %M "$gen" 2>&1) KiB," \
        "cp $(/usr/bin/time -f %M cp source.v copy.v 2>&1) KiB"
fi
if command -v hyperfine >/dev/null 2>&1; then
    hyperfine -N --warmup 50 --runs 1000 "$gen" "cp source.v copy.v" 2>/dev/null |
        grep -E 'Benchmark|Time|faster|±' || true
fi
