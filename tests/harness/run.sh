#!/bin/sh
# Checks on the scripts that the tests and the measurements rest on, each ending in one PASS or
# FAIL line:
#   run.sh harness.common   tests/common.sh counts a fail in a subshell or a pipe, and, sourced by
#                           a script with no common.sh above it, stops with an error
#   run.sh harness.fmax     bench/fmax.sh exits non-zero, and writes no figures, when a synthesis
#                           or a place and route fails or prints no figure
#   run.sh harness.toolchain   a run's test on a stand-in nextpnr-ice40 of another version, with
#                           other figures, checks floors only and passes; the same stand-in at the
#                           recorded version fails it
set -u
step=$1
# shellcheck source=tests/common.sh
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
        out=$(PATH="$work/bin:$PATH" TMPDIR="$work" sh "$repo_dir/bench/fmax.sh" "1 2" 2>&1)
        status=$?
        echo "$case: exit $status, $(echo "$out" | grep -c 'MHz') lines of figures"
        echo "$out" | tail -n 2
        [ "$status" -ne 0 ] || fail "bench/fmax.sh exited 0 when $case"
        echo "$out" | grep -q 'MHz' && fail "bench/fmax.sh printed figures when $case"
    done
    [ "$(cat "$data")" = "$before" ] || fail "bench/data/fmax.txt was changed"
    finish "bench/fmax.sh fails with its tools"
    ;;
harness.toolchain)
    need yosys
    # A stand-in nextpnr-ice40 first on PATH: it reports $STANDIN_VERSION and writes a log whose
    # figure is not the recorded one.
    mkdir "$work/bin" "$work/hdl"
    cat >"$work/bin/nextpnr-ice40" <<'TOOL'
#!/bin/sh
[ "$1" = --version ] && echo "nextpnr-ice40 -- Next Generation Place and Route (Version $STANDIN_VERSION)" && exit 0
while [ $# -gt 0 ]; do
    [ "$1" = --log ] && echo "Info: Max frequency for clock 'clk': 999.99 MHz (PASS at 300.00 MHz)" >"$2"
    shift
done
TOOL
    chmod +x "$work/bin/nextpnr-ice40"
    root=$repo_dir
    # shellcheck source=bench/flow.sh
    . "$repo_dir/bench/flow.sh"
    recorded=$(recorded_version "$repo_dir/bench/data/fmax.txt" nextpnr-ice40)
    (cd "$work/hdl" && "$SINE_ROM_GEN") || fail "the generator"
    for version in 0.7 "$recorded"; do
        out=$(PATH="$work/bin:$PATH" STANDIN_VERSION=$version SINE_ROM_WORK="$work/hdl" \
            sh "$tests_dir/hdl/run.sh" hdl.fmax.rom_hx8k 2>&1)
        status=$?
        echo "$out" | sed "s/^/  $version: /"
        if [ "$version" = 0.7 ]; then
            [ $status -eq 0 ] || fail "the test failed on nextpnr-ice40 0.7 (exit $status)"
            echo "$out" | grep -q "nextpnr-ice40 0.7 differs from the recorded $recorded: checking floors only" ||
                fail "the test did not say that it checked floors only"
        else
            [ $status -eq 1 ] || fail "the test passed other figures on the recorded version (exit $status)"
            echo "$out" | grep -q 'the design changed since bench/fmax.sh measured it' ||
                fail "the test did not name the changed figure"
        fi
    done
    finish "exact figures on the recorded tools, floors on others"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
