#!/bin/sh
# Builds the program for another CPU through its toolchain file under cmake/, with the release
# build's flags, runs it (under qemu-user where the CPU is not this one's) and compares the file it
# writes with the golden file, byte for byte:   run.sh cross.TARGET
#   aarch64  multiply and add fused into one rounding (fmadd), under qemu-aarch64; the whole
#            path that docs/building.md gives, so its unit and generator tests run there too
#   s390x    big-endian, fused multiply and add (madbr), under qemu-s390x
#   i686     x87 arithmetic in 80 bits (-mfpmath=387 -mno-sse), linked statically, run natively
# Before it runs, the table's object code is checked for the arithmetic that makes the target
# differ. Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
target=${1#cross.}
case $target in
aarch64) runner="qemu-aarch64 -L /usr/aarch64-linux-gnu" marker='fmadd' tests=ON ;;
s390x) runner="qemu-s390x -L /usr/s390x-linux-gnu" marker='madbr|madb' tests=OFF ;;
i686) runner='' marker='fmulp' tests=OFF ;;
*) echo "unknown target: $target" && exit 2 ;;
esac
triplet=$target-linux-gnu
need cmake $triplet-g++ $triplet-objdump ${runner%% *}

build=$SINE_ROM_WORK/$target
rm -rf "$build"
cmake -S "$repo_dir" -B "$build" --toolchain "$repo_dir/cmake/$triplet.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DSINE_ROM_HDL_TESTS=OFF -DBUILD_TESTING=$tests >"$build.log" 2>&1 &&
    cmake --build "$build" -j "${SINE_ROM_JOBS:-1}" >>"$build.log" 2>&1 ||
    { tail -n 30 "$build.log"; fail "the $target build"; finish "$target"; }
object=$build/CMakeFiles/sine_rom_lib.dir/src/sine_sample.cpp.o
$triplet-objdump -d "$object" | grep -qE "$marker" ||
    fail "no $marker in the $target code of the table: the test would not exercise its arithmetic"
if [ "$target" = i686 ] && $triplet-objdump -d "$object" | grep -qE 'mulsd|addsd'; then
    fail "SSE arithmetic in the i686 x87 build"
fi
mkdir -p "$build/run" && rm -f "$build/run/sine_rom.v"
(cd "$build/run" && $runner "$build/sine_rom_gen")
status=$?
[ "$status" -eq 0 ] || fail "the $target program exited $status"
cmp "$SINE_ROM_GOLDEN" "$build/run/sine_rom.v" || fail "the $target program wrote another file"
if [ "$tests" = ON ]; then
    # Its own unit and generator tests, under the emulator that the toolchain file names.
    ctest --test-dir "$build" -j "${SINE_ROM_JOBS:-1}" --output-on-failure || fail "ctest in the $target build"
fi
finish "$target ($triplet-g++, Release${runner:+, under ${runner%% *}}): the same $(wc -c <"$SINE_ROM_GOLDEN") bytes"
