#!/bin/sh
# Builds any run of bench/designs.txt into its bitstream, in a directory of your choice:
#   bench/bitstream.sh RUN DIR [TOOLCHAIN] [--device DEVICE]
# with the current toolchain (the WebAssembly builds that make deps installs into build/venv; any
# family) or debian (Yosys, nextpnr-ice40 and icepack on PATH; iCE40): sine_rom.v from the
# generator (SINE_ROM_GEN, the build's, or sine_rom_gen on PATH), Yosys, nextpnr at seed 1 on the
# run's pins, then the family's packer, into DIR/RUN.bin (iCE40), .bit (ECP5, Nexus) or .fs
# (Gowin), with the logs beside it. It says where the pins came from: a board's or a .pcf of the
# table, or arbitrary ones. --device builds an ECP5 run for another size in the same package
# (lfe5u-12f, -25f, -45f, -85f), as a ULX3S ships.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: bench/bitstream.sh RUN DIR [current|debian] [--device DEVICE]" >&2 && exit 2; }
PYTHONDONTWRITEBYTECODE=1 YOWASP_CACHE_DIR="${YOWASP_CACHE_DIR:-$root/build/yowasp-cache}" PYTHONPATH="$root/flow${PYTHONPATH:+:$PYTHONPATH}" \
    exec python3 -m sine_flow --root "$root" bitstream "$@"
