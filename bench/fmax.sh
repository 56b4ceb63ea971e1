#!/bin/sh
# Fmax of every run of bench/designs.txt over nextpnr seeds 1-5, on each toolchain found (Debian's
# Yosys and nextpnr on PATH; the current one, the WebAssembly builds that make deps puts in
# build/venv): synthesizes each run with Yosys as the flow's package (flow/sine_flow) builds
# it, places and routes it once a seed, prints the range and median of the last "Max frequency" of each log, and writes
# every figure with the netlist's cells, a hash of its sources and the tools' versions to the
# toolchain's data file (bench/data/fmax.txt, fmax-current.txt), which the docs quote and the
# tests check. A toolchain's file is not written if a run's sources changed while it was measured.
# Runs at most SINE_ROM_JOBS tools at once (default: the processors). Needs the generator
# (SINE_ROM_GEN, the build's, or sine_rom_gen on PATH).
#   bench/fmax.sh [SEEDS [TOOLCHAIN...]]   (default "1 2 3 4 5", every toolchain found; other
#                                          seeds print only)
#   bench/fmax.sh --runs RUN...            those runs alone, on each toolchain found that places
#                                          them; their rows replace theirs in the data files,
#                                          every other row stays as it was
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/flow${PYTHONPATH:+:$PYTHONPATH}"
[ "${1:-}" = --runs ] && exec python3 -m sine_flow --root "$root" fmax "$@"
seeds=${1:-1 2 3 4 5}
[ $# -gt 0 ] && shift
exec python3 -m sine_flow --root "$root" fmax --seeds "$seeds" "$@"
