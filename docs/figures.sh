#!/bin/sh
# Writes the measured figures into the pages: each block between "<!-- figures: NAME [RUN...] -->"
# and "<!-- end figures -->" in README.md and docs/*.md is rendered anew from the data files that
# the measuring scripts write (bench/data/) and from the runs of bench/designs.txt, by the flow's
# package (flow/sine_flow/render.py). The pages change only when all of them rendered.
#   docs/figures.sh           rewrites the blocks
#   docs/figures.sh --check   changes nothing; fails when a block differs from its data, or when a
#                             run's design, wrapper or pin file changed since bench/fmax.sh measured it
root=$(cd "$(dirname "$0")/.." && pwd)
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/flow${PYTHONPATH:+:$PYTHONPATH}" exec python3 -m sine_flow --root "$root" figures "$@"
