#!/bin/sh
# Plays a board's design in simulation, as make wav and make sim run it: the board's RTL under its
# testbench (rtl/TOP/TOP_tb.v), Verilated, each tone held for HOLD_MS ms (1000 unless set), into
# a WAV, 48 kHz, the sine left and the cosine right on a board with two DACs:
#   boards/play.sh BOARD DIR               the testbench's own command lines, each checked, into
#                                          DIR/TOP.wav
#   boards/play.sh BOARD DIR --lines FILE  the lines of FILE, each byte as it stands and a CR at
#                                          each line's end, sent through the serial port after the
#                                          power-up tone; each line, its answer and what plays
#                                          then printed, into DIR/TOP.sim.wav
# The WAV is written however the simulation ends, and is the same bytes for the same lines. The
# Verilated model, the same for both, is kept in DIR/play. The bitstream itself is simulated by
# boards/sim.sh (the board tests). Needs verilator and sox.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: play.sh BOARD DIR [--lines FILE]}
dir=${2:?usage: play.sh BOARD DIR [--lines FILE]}
lines=
[ "${3:-}" = --lines ] && lines=$(cd "$(dirname "${4:?}")" && pwd)/$(basename "$4")
board_model "$board" "$dir" play.sh
name=$top
echo "play.sh: building the model of $name with Verilator (a minute or two the first time)"
# shellcheck disable=SC2086 # the file names, one word each
verilator --binary -j "${SINE_ROM_JOBS:-$(nproc 2>/dev/null || echo 1)}" -O3 --timing -Wno-fatal -Wno-lint -Wno-style \
    -I"$root/rtl" --top-module "${name}_tb" -Mdir play -o tone_tb \
    sine_rom.v $files "$root/rtl/$name/${name}_tb.v" >play.log 2>&1 ||
    { tail -n 30 play.log >&2; echo "play.sh: Verilator on $name failed" >&2; exit 1; }
what=play wav=$name.wav
[ -z "$lines" ] || what=sim wav=$name.sim.wav
set -- +wave="$board.$what.wave" +hold_ms="${HOLD_MS:-1000}"
# (the power-up tone, then a tone a line, each HOLD_MS and the few ms of its answer)
[ -z "$lines" ] || set -- "$@" +lines="$lines" +total_ms="$(awk -v h="${HOLD_MS:-1000}" 'END { print (NR + 1) * (h + 2) }' "$lines")"
echo "play.sh: playing, each tone ${HOLD_MS:-1000} ms of sound (a line a tone)"
status=0
play/tone_tb "$@" | tee "$what.out" || status=$?
[ "$status" -eq 0 ] && grep -q '^PASS' "$what.out" || status=1
# The WAV of what played, whatever the end; the filtered output it is made of is not kept.
sh "$root/boards/wav.sh" "$board.$what.wave" "$clock" "$wav" && rm -f "$board.$what.wave"
echo "wrote $dir/$wav, $(soxi -D "$wav") s"
[ "$status" -eq 0 ] || { echo "play.sh: the simulation did not pass" >&2 && exit 1; }
