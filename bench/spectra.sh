#!/bin/sh
# Measures the examples' latency, SFDR and SINAD on their Verilated models (the tests
# hdl.verilator.dds and hdl.verilator.nco, which write what they measured) and writes the figures
# to bench/data/dds.txt and bench/data/nco.txt, which the docs quote and those tests check. Needs
# what the tests need (Debian packages verilator, libgtest-dev, libfftw3-dev).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
# The tests fail while the data files differ from what they measure; the figures are written all
# the same.
ctest --preset release -R '^hdl\.(generate|verilator\.(build|dds|nco))$' >/dev/null || true
for name in dds nco; do
    cp "build/tests/hdl/verilated/$name.txt" bench/data/
    echo "wrote bench/data/$name.txt"
done
