#!/bin/sh
# Builds a board's top with Verilator around boards/console.cpp and runs it: the design behind a
# pseudo-terminal, its sound into DIR/TOP.console.wav (make -C boards/BOARD console).
#   boards/console.sh BOARD DIR PORTS...   PORTS: the macros of console.cpp for the board's pins
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: console.sh BOARD DIR PORTS...}
dir=${2:?usage: console.sh BOARD DIR PORTS...}
shift 2
board_model "$board" "$dir" console.sh
name=$top
hz=$(awk -v c="$clock" 'BEGIN { printf "%d", c * 1e6 }')
echo "console: building the model of $name with Verilator (a minute or two the first time)"
# shellcheck disable=SC2086 # the file names and macros, one word each
verilator --cc --exe --build -j "${SINE_ROM_JOBS:-$(nproc 2>/dev/null || echo 1)}" -O3 -Wno-fatal -Wno-lint -Wno-style \
    -I"$root/rtl" --top-module "$name" --prefix Vboard -Mdir console -o console \
    -CFLAGS "-O2 -DCLK_HZ=$hz $*" sine_rom.v $files "$root/boards/console.cpp" >console.log 2>&1 ||
    { tail -n 30 console.log >&2; echo "console.sh: the model of $name did not build" >&2; exit 1; }
exec console/console "$name.console.wav"
