#!/bin/sh
# The Fmax of each board's FuseSoC target (rtl/*/*.core), built as docs/hdl.md runs it at
# nextpnr's seed 1, which the cores give: PATH="$PWD/build/tools:$PATH" fusesoc run --setup
# --build, so Debian's Yosys (edalize drives it by a Tcl script) and the pinned place and route
# of build/tools. Writes the figures with a hash of each build's sources and core and the tools'
# versions to bench/data/fusesoc.txt, which the docs quote beside make's and package.fusesoc
# checks; writes nothing when a tool is missing or a build fails. Needs make deps and the
# generator (SINE_ROM_GEN, the build's, or sine_rom_gen on PATH).   bench/fusesoc.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/flow${PYTHONPATH:+:$PYTHONPATH}"
exec python3 -m sine_flow --root "$root" fusesoc "$@"
