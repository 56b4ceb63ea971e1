#!/bin/sh
# Measures what the designs' model tests measure (the model lines of rtl/*/design.txt that name
# data files: the examples' latency, SFDR and SINAD, the boards' DACs in the audio band), their
# programs run here to write their figures without comparing them, and writes them, with the
# versions of the tools they were built with, to those files of bench/data/, which the docs quote
# and the tests check. A sample that differs from the model fails the script before anything is
# written. Needs what the tests need (Debian packages verilator, libgtest-dev, libfftw3-dev,
# pkg-config).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
cd "$repo"
# The programs write the versions of the Verilator and FFTW they were built with, and fail,
# writing nothing here, when either reports none.
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
run_tests --preset release -R '^hdl\.(generate|verilator\.build)$' ||
    { echo "spectra.sh: the Verilated models did not build (ctest -R hdl.verilator.build); nothing written" >&2 && exit 1; }
# The designs' model tests that measure data files (the model lines of rtl/*/design.txt).
flow models | while read -r _ program data; do [ -z "$data" ] || echo "$program $data"; done >build/spectra.txt
cd build/tests/hdl/verilated
while read -r program data; do
    # shellcheck disable=SC2086 # the data files, one word each
    rm -f $data
    SINE_ROM_DATA="$repo/bench/data" SINE_ROM_MEASURE=1 "./$program" >"$program.log" 2>&1 ||
        { cat "$program.log" && echo "spectra.sh: $program failed; nothing written" >&2 && exit 1; }
done <"$repo/build/spectra.txt"
while read -r program data; do
    for file in $data; do
        cp "$file" "$repo/bench/data/" && echo "wrote bench/data/$file"
    done
done <"$repo/build/spectra.txt"
