# Sourced by the test scripts.
#   need TOOL...           exits with a skip (77) when a tool is missing, or with a failure where
#                          every test must run (SINE_ROM_REQUIRE_TOOLS set, as in CI)
#   need_header HEADER...  the same for C++ headers (fftw3.h, gtest/gtest.h)
#   missing TOOL PACKAGE [WHAT]   that exit, naming what is skipped; noted in SINE_ROM_SKIP_LOG
#   fail TEXT      counts a failed check;  finish WHAT  ends in one PASS or FAIL line and status
tests_dir=$(cd "$(dirname "$0")" && while [ ! -f common.sh ]; do cd ..; done && pwd)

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
        echo "#include <$header>" | c++ -E -x c++ - >/dev/null 2>&1 ||
            missing "$header" "$(sh "$tests_dir/tools.sh" --package "$header")"
    done
}

failures=0
fail() {
    echo "mismatch: $*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] && echo "PASS: $1" && exit 0
    echo "FAIL: $1, $failures checks failed"
    exit 1
}
