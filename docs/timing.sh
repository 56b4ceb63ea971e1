#!/bin/sh
# Renders the timing diagrams docs/rom_timing.svg and docs/dds_timing.svg with WaveDrom from the
# simulation that the test hdl.icarus.timing runs, and updates their WaveJSON beside them. Needs
# what that test needs (Debian package iverilog) and yowasp-wavedrom, which make deps installs
# into build/venv.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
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
wavedrom=$venv/bin/yowasp-wavedrom
[ -x "$wavedrom" ] || { echo "timing.sh: no $wavedrom: run make deps" >&2 && exit 1; }
for top in rom dds; do
    cp "build/tests/hdl/${top}_timing.json" docs/
    "$wavedrom" "docs/${top}_timing.json" "docs/${top}_timing.svg"
    echo "wrote docs/${top}_timing.json and docs/${top}_timing.svg"
done
