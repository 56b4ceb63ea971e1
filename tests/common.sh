# Sourced by the test scripts.
#   need TOOL...           exits with a skip (77) when a tool is missing, or with a failure where
#                          every test must run (SINE_ROM_REQUIRE_TOOLS set, as in CI)
#   need_header HEADER...  the same for C++ headers (fftw3.h, gtest/gtest.h)
#   missing TOOL PACKAGE [WHAT]   that exit, naming what is skipped; noted in SINE_ROM_SKIP_LOG
#   scratch        makes $work, a temporary directory removed at exit
#   fail TEXT      counts a failed check, also from a subshell;  finish WHAT  ends in one PASS or
#                  FAIL line and status
#   measured RUN MHZ STAT   a failed check unless an Fmax run is as bench/data/fmax.txt has it
#   cells_sim      the path of Yosys's simulation models of the iCE40 cells
# tests_dir is this file's directory, found upward from the script's own.
tests_dir=$(cd "$(dirname "$0")" && while [ ! -f common.sh ] && [ "$PWD" != / ]; do cd ..; done &&
    [ -f common.sh ] && pwd)
if [ -z "$tests_dir" ]; then
    echo "FAIL: $0: no common.sh in its directory or above it"
    exit 2
fi
repo_dir=$(dirname "$tests_dir")

missing() {
    what=${3:-${SINE_ROM_TEST:-$(basename "$0")}}
    if [ -n "${SINE_ROM_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: $what: $1 not found (Debian package $2)"
        exit 1
    fi
    echo "SKIPPED: $what: $1 not found; install the Debian package $2"
    [ -n "${SINE_ROM_SKIP_LOG:-}" ] && echo "$what: $1 not found (Debian package $2)" >>"$SINE_ROM_SKIP_LOG"
    exit 77
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 ||
            missing "$tool" "$(sh "$tests_dir/tools.sh" --package "$tool")"
    done
}

need_header() {
    for header in "$@"; do
        sh "$tests_dir/tools.sh" --has header "$header" ||
            missing "$header" "$(sh "$tests_dir/tools.sh" --package "$header")"
    done
}

# The failures are counted in a file, so that a fail in a subshell ($(...), a pipe) counts too.
# $$ is the script's own process in its subshells as well.
failures_file=${TMPDIR:-/tmp}/sine_rom_failures.$$
: >"$failures_file"
trap 'rm -f "$failures_file"' EXIT
# scratch: a new temporary directory in $work, removed at exit.
scratch() {
    work=$(mktemp -d)
    trap 'rm -rf "$work" "$failures_file"' EXIT
}
fail() {
    echo "mismatch: $*"
    echo x >>"$failures_file"
}
finish() {
    failures=$(wc -l <"$failures_file")
    rm -f "$failures_file"
    [ "$failures" -eq 0 ] && echo "PASS: $1" && exit 0
    echo "FAIL: $1, $failures checks failed"
    exit 1
}

# measured RUN MHZ STAT: the seed-1 figure and the cells of an Fmax run must be those that
# bench/fmax.sh recorded for it; otherwise the design changed since it was measured. Needs
# boards/ice40.sh sourced (resources).
measured() {
    line=$(awk -v run="$1" '$1 == run' "$repo_dir/bench/data/fmax.txt")
    [ -n "$line" ] || { fail "no run $1 in bench/data/fmax.txt"; return; }
    set -- "$@" $line
    # $4..: run design part pins source luts ffs rams dsps seed1 ...
    want_mhz=${13} want="${9} ${10} ${11} ${12}"
    got=$(resources "$3")
    echo "$1, seed 1: $2 MHz; LUTs, FFs, RAMs, DSPs: $got"
    [ "$2" = "$want_mhz" ] && [ "$got" = "$want" ] ||
        fail "$1: bench/data/fmax.txt has $want_mhz MHz and cells $want: the design changed since bench/fmax.sh measured it"
}

cells_sim() {
    echo "$(dirname "$(command -v yosys)")/../share/yosys/ice40/cells_sim.v"
}
