# shellcheck shell=sh
# Sourced by the test scripts.
#   need TOOL...           exits with a skip (77) when a tool is missing, or with a failure where
#                          every test must run (SINE_ROM_REQUIRE_TOOLS set, as in CI); a yowasp-
#                          tool is one of build/venv
#   need_header HEADER...  the same for C++ headers (fftw3.h, gtest/gtest.h)
#   missing TOOL PACKAGE [WHAT]   that exit, naming what is skipped; noted in SINE_ROM_SKIP_LOG
#   scratch        makes $work, a temporary directory removed at exit
#   fail TEXT      counts a failed check, also from a subshell;  finish WHAT  ends in one PASS or
#                  FAIL line and status
#   check_run RUN MHZ STAT  a failed check unless a run's figures are those of bench/data/fmax.txt
#   routed_cells FAMILY OUT  Yosys's models of the cells a routed netlist of the family takes
# tests_dir is this file's directory, found upward from the script's own.
tests_dir=$(cd "$(dirname "$0")" && while [ ! -f common.sh ] && [ "$PWD" != / ]; do cd ..; done &&
    [ -f common.sh ] && pwd)
if [ -z "$tests_dir" ]; then
    echo "FAIL: $0: no common.sh in its directory or above it"
    exit 2
fi
# shellcheck disable=SC2034 # the root of the tree, for the scripts that source this
repo_dir=$(dirname "$tests_dir")

missing() {
    what=${3:-${SINE_ROM_TEST:-$(basename "$0")}}
    case $2 in
    *==*) from="PyPI package $2, which make deps installs into build/venv" ;;
    *) from="Debian package $2" ;;
    esac
    if [ -n "${SINE_ROM_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: $what: $1 not found ($from)"
        exit 1
    fi
    echo "SKIPPED: $what: $1 not found; install the $from"
    [ -n "${SINE_ROM_SKIP_LOG:-}" ] && echo "$what: $1 not found ($from)" >>"$SINE_ROM_SKIP_LOG"
    exit 77
}

need() {
    for tool in "$@"; do
        # A PyPI one (its package pinned, NAME==VERSION) is in the virtual environment.
        tool_package=$(sh "$tests_dir/tools.sh" --package "$tool")
        case $tool_package in
        *==*) sh "$tests_dir/tools.sh" --has pypi "$tool" ;;
        *) command -v "$tool" >/dev/null 2>&1 ;;
        esac || missing "$tool" "$tool_package"
    done
}

need_header() {
    for header in "$@"; do
        sh "$tests_dir/tools.sh" --has header "$header" ||
            missing "$header" "$(sh "$tests_dir/tools.sh" --package "$header")"
    done
}

# The failures are counted in a file, so that a fail in a subshell ($(...), a pipe) counts too.
failures_file=$(mktemp)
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

# check_run RUN MHZ STAT: a run placed at seed 1 (MHZ, and STAT, OUT.stat of its synthesis beside
# OUT.pnr.log and OUT.json) against its toolchain's data file, as the flow's package judges it.
# Needs bench/flow.sh sourced, with the toolchain in use.
check_run() {
    # shellcheck disable=SC2154 # toolchain is use_toolchain's
    flow check-run "$toolchain" "$1" "$2" "$3" || fail "$1: placed at seed 1, not as bench/fmax.sh measured it"
}

# routed_cells FAMILY OUT: into OUT, the current Yosys's models of the cells that a routed netlist
# of the family takes (the block RAMs and the cells Yosys has no model of are tests/hdl/routed/'s).
routed_cells() { flow routed-cells "$1" "$2"; }
