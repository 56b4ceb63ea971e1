#!/bin/sh
# Checks on the Windows build, run on the build host:
#   run.sh generator EXE EMULATOR...   the .exe under the emulator (Wine) in fresh directories
#   run.sh imports OBJDUMP EXE...      each .exe imports no DLL beyond KERNEL32.dll and msvcrt.dll
# Ends in one PASS or FAIL line; exits 0 on pass, 1 on failure.
set -u
step=$1
shift
. "$(dirname "$0")/../common.sh"

case $step in
imports)
    objdump=$1
    shift
    for exe in "$@"; do
        [ -n "$exe" ] || continue
        dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort | tr '\n' ' ')
        echo "$(basename "$exe"): $dlls"
        [ "$dlls" = "KERNEL32.dll msvcrt.dll " ] || fail "$(basename "$exe") imports $dlls"
    done
    finish "imports of $# programs"
    ;;
generator)
    exe=$1
    shift
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The module text with LF line ends, built here: header, 1024 case lines, trailer.
    awk 'BEGIN {
        printf "module  sine_rom( \n  input            clk, \n  input  wire[9:0] addr, \n"
        printf "  output reg[15:0] dout); \n  always @(posedge clk) \n    case(addr) \n"
        for (n = 0; n <= 1023; n++)
            printf "     %d:dout<=\t16\047d%d;\n", n, int(32767 * sin(n * 6.2831852 / 4096) + 0.5)
        printf "    endcase \nendmodule\n"
    }' >"$work/expected.v"

    # Arguments change nothing.
    mkdir "$work/run"
    out=$(cd "$work/run" && "$@" "$exe" --help -o other.v x)
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -z "$out" ] || fail "printed '$out'"
    [ "$(ls "$work/run")" = sine_rom.v ] || fail "wrote $(ls "$work/run" | tr '\n' ' ')"
    file=$work/run/sine_rom.v
    size=$(wc -c <"$file")
    [ "$size" -eq 28529 ] || fail "sine_rom.v is $size bytes, expected 28529"
    lines=$(wc -l <"$file")
    crlf=$(grep -c "$(printf '\r')\$" "$file")
    [ "$lines" -eq 1032 ] && [ "$crlf" -eq 1032 ] ||
        fail "$lines lines, $crlf ending in CR LF, expected 1032 and 1032"
    tr -d '\r' <"$file" | cmp - "$work/expected.v" || fail "text differs once CRs are dropped"

    # A second run replaces the file.
    out=$(cd "$work/run" && "$@" "$exe")
    [ $? -eq 0 ] && [ "$(wc -c <"$file")" -eq 28529 ] || fail "second run did not replace the file"

    # A directory named sine_rom.v in the way.
    mkdir -p "$work/dir/sine_rom.v"
    out=$(cd "$work/dir" && "$@" "$exe")
    status=$?
    [ "$status" -eq 1 ] || fail "directory in the way: exit status $status, expected 1"
    [ "$out" = error ] || fail "directory in the way: printed '$out', expected 'error'"
    finish "sine_rom_gen.exe run by: $*"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
