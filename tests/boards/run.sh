#!/bin/sh
# Runs one check of a board's tone, named as its test:  run.sh boards.BOARD.STEP
# in SINE_ROM_WORK/BOARD (build/tests/boards/BOARD):
#   build      `make -C boards/BOARD` in a copy of rtl/, boards/, bench/ and flow/, as a user builds
#              it from the installed tree, with the generator of this build: sine_rom.v must be
#              the golden file, and the bitstream's figures those of bench/data/fmax.txt
#              (check_run: its floor in bench/designs.txt is twice its clock)
#   generator  (boards.generator) boards/build.sh in a fresh copy of the tree with no generator on
#              PATH and none named: it takes the tree's build/sine_rom_gen, and writes sine_rom.v
#              again when the generator is newer than the file, and only then
#   bitstream  boards/sim.sh: the .bin read back with iceunpack and icebox_vlog, Verilated under
#              the board's testbench rtl/TOP/TOP_tb.v with Yosys's cell models; it must end in PASS. The
#              filtered output goes to BOARD.wave, which docs/boards.sh draws, and to
#              tone_BOARD.wav, 48 kHz, which must be as long as the simulation
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/common.sh
. "$here/../common.sh"
root=$repo_dir
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
board=${step#boards.}
board=${board%.*}
if [ "$step" = boards.generator ]; then
    scratch
    # A tree as a fresh clone has it after make, and a Yosys that stops the build after the file.
    mkdir -p "$work/tree/build" "$work/bin" && cp -R "$root/rtl" "$root/boards" "$root/bench" "$root/flow" "$work/tree/" &&
        cp "$SINE_ROM_GEN" "$work/tree/build/sine_rom_gen" || exit 1
    printf '#!/bin/sh\nexit 1\n' >"$work/bin/yosys" && chmod +x "$work/bin/yosys"
    build() {
        (unset SINE_ROM_GEN && PATH="$work/bin:/usr/bin:/bin" sh "$work/tree/boards/build.sh" icestick "$work/out") \
            >"$work/build.log" 2>&1
        grep -q 'not found' "$work/build.log" && { cat "$work/build.log"; fail "build.sh did not find the generator"; }
    }
    command -v sine_rom_gen >/dev/null 2>&1 && [ "$(command -v sine_rom_gen)" != /usr/bin/sine_rom_gen ] &&
        echo "note: a sine_rom_gen on PATH that the test leaves out: $(command -v sine_rom_gen)"
    build
    cmp "$work/out/sine_rom.v" "$SINE_ROM_GOLDEN" && echo "the tree's build/sine_rom_gen wrote sine_rom.v" ||
        fail "build.sh did not write sine_rom.v with the tree's build/sine_rom_gen"
    # A stale file, newer than the generator, is kept; older than it, it is written again.
    echo stale >"$work/out/sine_rom.v"
    build
    [ "$(cat "$work/out/sine_rom.v")" = stale ] && echo "a sine_rom.v newer than the generator is kept" ||
        fail "build.sh wrote sine_rom.v again though it was newer than the generator"
    touch -d @1000000000 "$work/out/sine_rom.v"
    build
    cmp "$work/out/sine_rom.v" "$SINE_ROM_GOLDEN" && echo "one older than the generator is written again" ||
        fail "build.sh kept a sine_rom.v older than the generator"
    finish "boards/build.sh finds the tree's generator and writes the file again when it is newer"
fi
run_info "$board" || exit 2
name=$top
dir=$SINE_ROM_WORK/$board
mkdir -p "$dir" && cd "$dir" || exit 1

case $step in
boards.*.build)
    need make yosys nextpnr-ice40 icepack
    rm -rf tree $name.* sine_rom.v && mkdir tree && cp -R "$root/rtl" "$root/boards" "$root/bench" "$root/flow" tree/ &&
        rm -rf tree/boards/$board/build || exit 1
    make -C tree/boards/$board SINE_ROM_GEN="$SINE_ROM_GEN" >build.out 2>&1
    status=$?
    cat build.out
    [ $status -eq 0 ] || { tail -n 20 tree/boards/$board/build/$name.pnr.log; exit 1; }
    cp tree/boards/$board/build/sine_rom.v tree/boards/$board/build/$name.* . || exit 1
    cmp sine_rom.v "$SINE_ROM_GOLDEN" || fail "sine_rom.v differs from the golden file"
    mhz=$(sed -n 's/.*Fmax \([0-9.]*\) MHz.*/\1/p' build.out)
    check_run "$board" "$mhz" "$name.stat"
    finish "$name.bin meets its $clock MHz clock at $mhz MHz"
    ;;
boards.*.bitstream)
    need iceunpack icebox_vlog verilator yosys yosys-config sox
    [ -f $name.bin ] || { echo "FAIL: no $name.bin (boards.$board.build)"; exit 1; }
    sh "$root/boards/sim.sh" "$board" . || exit 1
    cp "$board.wave" "$SINE_ROM_WORK/$board.wave" || exit 1
    # The WAV: 48 kHz, a channel for each of the board's pins, and as long as the simulation.
    rate=$(soxi -r $name.wav) channels=$(soxi -c $name.wav) seconds=$(soxi -D $name.wav)
    want=$(awk '$1 == "#" && $2 == "pins" { print $3; exit }' "$board.wave")
    length=$(awk '!/^#/ { t = $1 } END { print t / 1000 }' "$board.wave")
    echo "$name.wav: $rate Hz, $channels channels, $seconds s (the simulation: $length s)"
    [ "$rate" = 48000 ] && [ "$channels" = $want ] &&
        awk -v a="$seconds" -v b="$length" 'BEGIN { exit !(a > b - 0.001 && a < b + 0.001) }' ||
        fail "$name.wav is not 48 kHz, $want channels and the simulation's length"
    finish "$name.bin plays the commands as the testbench asks, and $name.wav holds it"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
