#!/bin/sh
# Renders the timing diagrams that the designs' folders give (rtl/*/design.txt: docs/NAME.svg) with
# WaveDrom from the simulation that the test hdl.icarus.timing runs, and updates their WaveJSON
# beside them. Needs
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
names=$(flow timings | cut -d' ' -f1)
for name in $names; do rm -f "build/tests/hdl/$name.json"; done
ctest --preset release -R '^hdl\.icarus\.timing$' >/dev/null || true
for name in $names; do
    [ -s "build/tests/hdl/$name.json" ] ||
        { echo "timing.sh: the simulation wrote no $name.json (ctest -R hdl.icarus.timing -V)" >&2 && exit 1; }
done
wavedrom=$venv/bin/yowasp-wavedrom
[ -x "$wavedrom" ] || { echo "timing.sh: no $wavedrom: run make deps" >&2 && exit 1; }
for name in $names; do
    cp "build/tests/hdl/$name.json" docs/
    "$wavedrom" "docs/$name.json" "docs/$name.svg"
    echo "wrote docs/$name.json and docs/$name.svg"
done
