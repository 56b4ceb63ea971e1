# Sourced by the test scripts.
#   need TOOL...   exits with a skip (77) when a tool is missing, or with a failure where every
#                  test must run (SINE_ROM_REQUIRE_TOOLS set, as in CI)
#   fail TEXT      counts a failed check;  finish WHAT  ends in one PASS or FAIL line and status
tests_dir=$(cd "$(dirname "$0")/.." && pwd)

missing() {
    if [ -n "${SINE_ROM_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: $1 not found (Debian package $2)"
        exit 1
    fi
    echo "SKIPPED: $1 not found; install the Debian package $2"
    exit 77
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 ||
            missing "$tool" "$(sh "$tests_dir/tools.sh" --package "$tool")"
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
