#!/bin/sh
# Measures the examples' latency, SFDR and SINAD on their Verilated models, and the boards' DAC in
# the audio band (the programs of the tests hdl.verilator.dds, hdl.verilator.nco and
# hdl.verilator.dac, run here to write their figures without comparing them) and writes them, with
# the tools' versions, to bench/data/dds.txt, nco.txt, dac.txt and ladder.txt (the ladder's DAC),
# which the docs quote and those tests check. A sample that differs from the model fails the script
# before anything is written. Needs what the tests need (Debian packages verilator, libgtest-dev,
# libfftw3-dev, pkg-config).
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
cd build/tests/hdl/verilated
for name in dds nco dac; do
    rm -f "$name.txt"
    SINE_ROM_DATA="$repo/bench/data" SINE_ROM_MEASURE=1 "./${name}_test" >"$name.log" 2>&1 ||
        { cat "$name.log" && echo "spectra.sh: ${name}_test failed; nothing written" >&2 && exit 1; }
done
for name in dds nco dac ladder; do
    cp "$name.txt" "$repo/bench/data/"
    echo "wrote bench/data/$name.txt"
done
