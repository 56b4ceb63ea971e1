#!/bin/sh
# Renders the timing diagrams docs/rom_timing.svg and docs/dds_timing.svg with WaveDrom from the
# simulation that the test hdl.icarus.timing runs, and updates their WaveJSON beside them. Needs
# what that test needs (Debian package iverilog) and Node.js with npm; wavedrom-cli is installed
# into build/wavedrom/node_modules.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
# The test fails while the committed diagrams are stale, and writes the fresh WaveJSON all the same,
# once its simulation has run: a missing file is a failure of the simulation.
rm -f build/tests/hdl/rom_timing.json build/tests/hdl/dds_timing.json
ctest --preset release -R '^hdl\.icarus\.timing$' >/dev/null || true
for top in rom dds; do
    [ -s "build/tests/hdl/${top}_timing.json" ] ||
        { echo "timing.sh: the simulation wrote no ${top}_timing.json (ctest -R hdl.icarus.timing -V)" >&2 && exit 1; }
done
wavedrom=$repo/build/wavedrom
[ -x "$wavedrom/node_modules/.bin/wavedrom-cli" ] ||
    npm install --prefix "$wavedrom" --no-save --no-audit --no-fund wavedrom-cli@3.2.0 >/dev/null
for top in rom dds; do
    cp "build/tests/hdl/${top}_timing.json" docs/
    "$wavedrom/node_modules/.bin/wavedrom-cli" -i "docs/${top}_timing.json" -s "docs/${top}_timing.svg"
    echo "wrote docs/${top}_timing.json and docs/${top}_timing.svg"
done
