#!/bin/sh
# Cross-compiles the program for another CPU with Debian's cross compilers, runs it (under
# qemu-user where the CPU is not this one's) and compares the file it writes with the native
# build's, byte for byte:   run.sh TARGET NATIVE_PROGRAM
#   aarch64  multiply and add fused into one rounding (fmadd), under qemu-aarch64
#   s390x    big-endian, fused multiply and add (madbr), under qemu-s390x
#   i686     x87 arithmetic in 80 bits (-mfpmath=387 -mno-sse), run natively
# The program is linked statically, so no target C library needs to be found at run time. Before
# it runs, the table's object code is checked for the arithmetic that makes the target differ.
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
target=$1
native=$2
here=$(cd "$(dirname "$0")" && pwd)
src=$here/../../src
. "$here/../common.sh"

case $target in
aarch64) triplet=aarch64-linux-gnu flags= runner=qemu-aarch64 marker='fmadd' ;;
s390x) triplet=s390x-linux-gnu flags= runner=qemu-s390x marker='madbr|madb' ;;
i686) triplet=i686-linux-gnu flags="-mfpmath=387 -mno-sse" runner= marker='fmulp' ;;
*) echo "unknown target: $target" && exit 2 ;;
esac
need $triplet-g++ $triplet-objdump $runner

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The release build's optimization, as CMake gives it.
cxx="$triplet-g++ -std=c++17 -O3 -DNDEBUG $flags"
$cxx -c "$src/sine_sample.cpp" -o sine_sample.o || fail "compiling for $target"
$triplet-objdump -d sine_sample.o | grep -qE "$marker" ||
    fail "no $marker in the $target code of the table: the test would not exercise its arithmetic"
$triplet-objdump -d sine_sample.o | grep -qE 'mulsd|addsd' && [ "$target" = i686 ] &&
    fail "SSE arithmetic in the i686 x87 build"
$cxx -static -I "$src" "$src/main.cpp" "$src/rom_module.cpp" sine_sample.o -o sine_rom_gen ||
    fail "linking for $target"
mkdir native cross
(cd native && "$native") || fail "the native program failed"
(cd cross && $runner ../sine_rom_gen)
status=$?
[ "$status" -eq 0 ] || fail "the $target program exited $status"
cmp native/sine_rom.v cross/sine_rom.v || fail "the $target program wrote another file"
finish "$target ($triplet-g++ -O3${flags:+ $flags}${runner:+, under $runner}): the same $(wc -c <native/sine_rom.v 2>/dev/null) bytes"
