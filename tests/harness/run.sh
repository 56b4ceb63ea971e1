#!/bin/sh
# Checks on the scripts that the tests and the measurements rest on, each ending in one PASS or
# FAIL line:
#   run.sh harness.common   tests/common.sh counts a fail in a subshell or a pipe, and, sourced by
#                           a script with no common.sh above it, stops with an error
#   run.sh harness.fmax     bench/fmax.sh exits non-zero, and writes no figures, when a synthesis
#                           or a place and route fails or prints no figure
set -u
step=$1
. "$(dirname "$0")/../common.sh"
scratch

case $step in
harness.common)
    mkdir -p "$work/tests/area" "$work/elsewhere"
    cp "$tests_dir/common.sh" "$work/tests/"
    cat >"$work/tests/area/check.sh" <<'SCRIPT'
. "$(dirname "$0")/../common.sh"
found=$(fail "in a command substitution")
echo x | fail "in a pipe"
finish "two failures in subshells"
SCRIPT
    out=$(sh "$work/tests/area/check.sh")
    status=$?
    echo "$out"
    [ "$status" -eq 1 ] && echo "$out" | grep -q 'FAIL: two failures in subshells, 2 checks failed' ||
        fail "the failures in subshells were not counted (exit $status)"
    echo '. "$(dirname "$0")/../tests/common.sh"; echo sourced' >"$work/elsewhere/check.sh"
    out=$(cd "$work" && timeout 10 sh elsewhere/check.sh 2>&1)
    status=$?
    echo "$out"
    [ "$status" -eq 2 ] && echo "$out" | grep -q 'no common.sh' ||
        fail "common.sh sourced from outside tests/ did not stop with an error (exit $status)"
    finish "common.sh counts every failure and stops where it is not found"
    ;;
harness.fmax)
    # Stand-ins for the tools, each failing one way, first on PATH; two seeds, so that the data
    # file is not written even if the script went on.
    mkdir "$work/bin"
    tool() { # NAME BODY
        printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"
    }
    data=$repo_dir/bench/data/fmax.txt
    before=$(cat "$data")
    for case in "nextpnr-ice40 exits 1" "nextpnr-ice40 prints no figure" "yosys exits 1"; do
        rm -f "$work/bin/"*
        tool yosys 'exit 0'
        tool nextpnr-ice40 'exit 0'
        case $case in
        "nextpnr-ice40 exits 1") tool nextpnr-ice40 'exit 1' ;;
        "yosys exits 1") tool yosys 'exit 1' ;;
        esac
        out=$(PATH="$work/bin:$PATH" sh "$repo_dir/bench/fmax.sh" "1 2" 2>&1)
        status=$?
        echo "$case: exit $status, $(echo "$out" | grep -c 'MHz') lines of figures"
        echo "$out" | tail -n 2
        [ "$status" -ne 0 ] || fail "bench/fmax.sh exited 0 when $case"
        echo "$out" | grep -q 'MHz' && fail "bench/fmax.sh printed figures when $case"
    done
    [ "$(cat "$data")" = "$before" ] || fail "bench/data/fmax.txt was changed"
    finish "bench/fmax.sh fails with its tools"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
