#!/bin/sh
# Measures SFDR and SINAD of the DDS (with and without dither), the NCO and an ideal rounded sine
# over the sweep of tests/hdl/verilator/sweep.cpp, on the models the Verilated tests hold the HDL
# to, and writes bench/data/sweep.txt, which the docs quote and hdl.verilator.sweep checks. Needs
# what the Verilated tests need (Debian packages verilator, libgtest-dev, libfftw3-dev, pkg-config).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
cd "$repo"
# The sweep writes the version of the FFTW it was built with, and fails, writing nothing here, when
# FFTW reports none.
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
run_tests --preset release -R '^hdl\.(generate|verilator\.build)$' ||
    { echo "sweep.sh: the Verilated models did not build (ctest -R hdl.verilator.build); nothing written" >&2 && exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tests/hdl/verilated/sweep >"$work/sweep.txt"
mv "$work/sweep.txt" bench/data/sweep.txt
grep '^summary' bench/data/sweep.txt
echo "wrote bench/data/sweep.txt"
