# shellcheck shell=sh
# The flow's entries for shell: thin functions over the Python package flow/sine_flow (python3 -m
# sine_flow help), which reads bench/designs.txt and the data files and knows how Yosys, nextpnr
# and the packers build a run. Sourced by the scripts of bench/, boards/ and docs/. $root is the
# directory that holds bench/, flow/, rtl/ and boards/.
#   use_toolchain NAME      the tools that synth and place run: debian, Yosys and nextpnr-FAMILY
#                           on PATH (the default, or SINE_ROM_TOOLCHAIN), or current, the pinned
#                           WebAssembly builds of build/venv (SINE_ROM_VENV); sets fmax_data, the
#                           data file of that toolchain
#   run_info RUN            sets top, list, params, synth, family, device, package, pins, clock,
#                           floor, kind, toolchains and label from RUN's line (pins: a path, or
#                           empty); fails on a kind or a toolchain that is none
#   list_files LIST...      the files of file lists (rtl/files.sh)
#   synth RUN ROM OUT       Yosys: ROM, then the run's files, to OUT.json, OUT.stat and OUT.log
#   resources STAT          a synthesis's LUTs, flip-flops, block RAMs and DSPs: "luts ffs rams dsps"
#   place RUN JSON LOG SEED [FLAGS...]   nextpnr for the run's part, pins and clock at that seed;
#                           prints its MHz; fails when nextpnr fails, times out or gives no figure
#   tool_lines TOOL...      a data file's tool lines; fails for a tool without a version
#   run_tests CTEST_ARG...  ctest, failing unless every test it matches ran and passed
#   cells_sim               the path of Yosys's iCE40 cell models
#   board_model BOARD DIR WHO   for a board's model (boards/play.sh, console.sh): run_info of the
#                           board, its files in $files, DIR made and entered, sine_rom.v written
#                           there by the generator; WHO names the script in an error
root=${root:?set root to the directory that holds bench/ before sourcing bench/flow.sh}
venv=${SINE_ROM_VENV:-$root/build/venv}
export YOWASP_CACHE_DIR="${YOWASP_CACHE_DIR:-$root/build/yowasp-cache}"

flow() {
    PYTHONDONTWRITEBYTECODE=1 SINE_ROM_VENV=$venv PYTHONPATH="$root/flow${PYTHONPATH:+:$PYTHONPATH}" python3 -m sine_flow --root "$root" "$@"
}

# shellcheck disable=SC2034 # toolchain and fmax_data are the caller's
use_toolchain() {
    said=$(flow toolchain "$1") || return 2
    toolchain=$1
    { read -r tool_prefix && read -r fmax_data; } <<EOF_TOOLCHAIN
$said
EOF_TOOLCHAIN
}
use_toolchain "${SINE_ROM_TOOLCHAIN:-debian}"

run_info() {
    info=$(flow info "$1") || return 2
    # shellcheck disable=SC2034 # the fields are the caller's
    {
        read -r run && read -r top && read -r list && read -r params && read -r synth && read -r family &&
            read -r device && read -r package && read -r pins && read -r clock && read -r floor &&
            read -r kind && read -r toolchains && read -r label
    } <<EOF_INFO
$info
EOF_INFO
}
list_files() { sh "$root/rtl/files.sh" "$@"; }
synth() { flow synth "$toolchain" "$1" "$2" "$3"; }
resources() { flow resources "${family:-ice40}" "$1"; }
place() {
    run_info "$1" || return 2
    flow place "$toolchain" "$@"
}
tool_lines() { flow tool-lines "$@"; }

# run_tests CTEST_ARG...: ctest with those arguments, failing unless at least one test matched and
# every test ran and passed (ctest passes a skipped test, and one that did not run for a failed
# fixture fails it): what a script runs before it writes the figures of those tests.
run_tests() {
    tests_out=$(ctest --no-tests=error "$@" 2>&1)
    tests_status=$?
    if [ "$tests_status" -ne 0 ] || echo "$tests_out" | grep -q 'tests did not run'; then
        echo "$tests_out" | grep -E '\*\*\*|\((Skipped|Not Run|Failed)\)|No tests' >&2
        echo "ctest $*: not every test ran and passed" >&2
        return 1
    fi
}

cells_sim() {
    datdir=$(yosys-config --datdir 2>/dev/null) && [ -n "$datdir" ] ||
        { echo "no yosys-config (Debian package yosys-dev): where Yosys keeps its cell models" >&2 && return 1; }
    echo "$datdir/ice40/cells_sim.v"
}

# shellcheck disable=SC2034 # files is the caller's
board_model() {
    run_info "$1" || return 2
    mkdir -p "$2" || return 1
    gen=${SINE_ROM_GEN:-$(command -v sine_rom_gen || echo "$root/build/sine_rom_gen")}
    files=$(list_files "$root/$list") || return 1
    cd "$2" || return 1
    "$gen" || { echo "$3: no generator: build it (make) or set SINE_ROM_GEN" >&2 && return 1; }
}
