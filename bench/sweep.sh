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
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
ctest --preset release -R '^hdl\.(generate|verilator\.build)$' >/dev/null
SINE_ROM_TOOLS=$(tool_lines fftw3) build/tests/hdl/verilated/sweep >bench/data/sweep.new
mv bench/data/sweep.new bench/data/sweep.txt
grep '^summary' bench/data/sweep.txt
echo "wrote bench/data/sweep.txt"
