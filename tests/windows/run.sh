#!/bin/sh
# Checks on the Windows build, run on the build host:
#   run.sh windows.generator EXE EMULATOR...   the .exe under the emulator (Wine) in fresh
#                                              directories, against the golden file
#   run.sh windows.imports OBJDUMP EXE...      each .exe imports no DLL beyond KERNEL32.dll and
#                                              msvcrt.dll
# Ends in one PASS or FAIL line; exits 0 on pass, 1 on failure.
set -u
step=$1
shift
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"

case $step in
windows.imports)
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
windows.generator)
    exe=$1
    shift
    scratch
    # The golden file has LF line ends; with CR LF each of its lines is one byte longer.
    golden=$SINE_ROM_GOLDEN
    lines=$(wc -l <"$golden")
    crlf_size=$(($(wc -c <"$golden") + lines))

    # Arguments change nothing.
    mkdir "$work/run"
    out=$(cd "$work/run" && "$@" "$exe" --help -o other.v x)
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -z "$out" ] || fail "printed '$out'"
    [ "$(ls "$work/run")" = sine_rom.v ] || fail "wrote $(ls "$work/run" | tr '\n' ' ')"
    file=$work/run/sine_rom.v
    size=$(wc -c <"$file")
    [ "$size" -eq "$crlf_size" ] || fail "sine_rom.v is $size bytes, expected $crlf_size"
    got=$(wc -l <"$file")
    crlf=$(grep -c "$(printf '\r')\$" "$file")
    [ "$got" -eq "$lines" ] && [ "$crlf" -eq "$lines" ] ||
        fail "$got lines, $crlf ending in CR LF, expected $lines and $lines"
    tr -d '\r' <"$file" | cmp - "$golden" || fail "text differs from the golden file once CRs are dropped"

    # A second run replaces the file.
    printf 'stale\n' >"$file"
    out=$(cd "$work/run" && "$@" "$exe" 2>&1)
    status=$?
    size=$(wc -c <"$file")
    [ "$status" -eq 0 ] && [ "$size" -eq "$crlf_size" ] ||
        fail "second run did not replace the file: exit status $status, $size bytes, printed '$out'"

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
