#!/bin/sh
# Plays a board's design in simulation, as make wav and make sim run it: the board's RTL under its
# testbench (rtl/TOP/TOP_tb.v), Verilated, each tone held for HOLD_MS ms (1000 unless set), into
# a WAV, 48 kHz, the sine left and the cosine right on a board with two DACs:
#   boards/play.sh BOARD DIR              the testbench's own command lines, each checked, into
#                                         DIR/TOP.wav
#   boards/play.sh BOARD DIR 'LINE...'    these lines, by a space, sent through the serial port
#                                         after the power-up tone, each answer and the frequency
#                                         and level of each tone printed, into DIR/TOP.sim.wav
# The Verilated model, the same for both, is kept in DIR/play.
# The bitstream itself is simulated by boards/sim.sh (the board tests). Needs verilator and sox.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${1:?usage: play.sh BOARD DIR [LINES]}
dir=${2:?usage: play.sh BOARD DIR [LINES]}
run_info "$board"
name=$top
mkdir -p "$dir"
gen=${SINE_ROM_GEN:-$(command -v sine_rom_gen || echo "$root/build/sine_rom_gen")}
files=$(list_files "$root/$list")
cd "$dir"
"$gen" || { echo "play.sh: no generator: build it (make) or set SINE_ROM_GEN" >&2 && exit 1; }
# shellcheck disable=SC2086 # the file names, one word each
verilator --binary -j "${SINE_ROM_JOBS:-$(nproc 2>/dev/null || echo 1)}" -O3 --timing -Wno-fatal -Wno-lint -Wno-style \
    -I"$root/rtl" --top-module "${name}_tb" -Mdir play -o tone_tb \
    sine_rom.v $files "$root/rtl/$name/${name}_tb.v" >play.log 2>&1 ||
    { tail -n 30 play.log >&2; echo "play.sh: Verilator on $name failed" >&2; exit 1; }
user_lines=${3:-}
what=play wav=$name.wav
[ -z "$user_lines" ] || what=sim wav=$name.sim.wav
set -- +wave="$board.$what.wave" +hold_ms="${HOLD_MS:-1000}"
[ -z "$user_lines" ] || set -- "$@" +lines="$(echo "$user_lines" | tr ' ' ,)"
status=0
play/tone_tb "$@" | tee "$what.out" || status=$?
[ "$status" -eq 0 ] && grep -q '^PASS' "$what.out" || { echo "play.sh: the simulation did not pass" >&2 && exit 1; }
sh "$root/boards/wav.sh" "$board.$what.wave" "$clock" "$wav"
echo "wrote $dir/$wav, $(soxi -D "$wav") s"
