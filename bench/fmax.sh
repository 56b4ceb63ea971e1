#!/bin/sh
# Fmax of every run of bench/designs.txt over nextpnr seeds 1-5, on each toolchain found (Debian's
# Yosys and nextpnr on PATH; the current one, the WebAssembly builds that make deps puts in
# build/venv): synthesizes each run with Yosys as bench/flow.sh builds it, places and routes it
# once a seed, prints the range and median of the last "Max frequency" of each log, and writes
# every figure with the netlist's cells, a hash of its sources and the tools' versions to the
# toolchain's data file (bench/data/fmax.txt, fmax-current.txt), which the docs quote and the
# tests check. Runs at most SINE_ROM_JOBS tools at once (default: the processors). Needs the
# generator (SINE_ROM_GEN, the build's, or sine_rom_gen on PATH).
#   bench/fmax.sh [SEEDS [TOOLCHAIN...]]   (default "1 2 3 4 5", every toolchain found; other
#                                          seeds print only)
set -eu
seeds=${1:-1 2 3 4 5}
[ $# -gt 0 ] && shift
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
jobs=${SINE_ROM_JOBS:-$(nproc 2>/dev/null || echo 2)}
gen=${SINE_ROM_GEN:-$root/build/sine_rom_gen}
[ -x "$gen" ] || gen=sine_rom_gen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$gen"

# At most $jobs jobs in the background, the oldest waited for first; one that fails fails the
# script, named by its output file. Each job is PID:FILE in $jobs_running.
jobs_running=
wait_one() {
    # shellcheck disable=SC2086 # PID:FILE words
    set -- $jobs_running
    wait "${1%%:*}" || { echo "fmax.sh: ${1#*:} failed (logs kept in $work)" >&2 && trap - EXIT && exit 1; }
    shift
    jobs_running=$*
}
start() { # FILE COMMAND...: runs the command in the background, its output to FILE
    file=$1
    shift
    # shellcheck disable=SC2086 # PID:FILE words
    [ "$(echo $jobs_running | wc -w)" -lt "$jobs" ] || wait_one
    "$@" >"$file" 2>"$file.err" &
    jobs_running="$jobs_running $!:$file"
}
wait_all() {
    while [ -n "${jobs_running## }" ]; do wait_one; done
}

# The families of the toolchain's runs.
families() {
    for run in $(toolchain_runs); do run_info "$run" && echo "$family"; done | sort -u
}
# The toolchains asked for, or those whose every tool is here.
toolchains=$*
if [ -z "$toolchains" ]; then
    for t in debian current; do
        use_toolchain $t
        families=$(families)
        # shellcheck disable=SC2086 # the families, one word each
        for tool in $(toolchain_tools $families); do
            command -v "$(tool_command "$tool")" >/dev/null 2>&1 || continue 2
        done
        toolchains="$toolchains $t"
    done
fi
[ -n "$toolchains" ] || { echo "fmax.sh: no toolchain found (yosys and nextpnr, or make deps)" >&2 && exit 1; }

for t in $toolchains; do
    use_toolchain "$t"
    runs=$(toolchain_runs)
    families=$(families)
    echo "toolchain $t:"
    mkdir "$t"
    for run in $runs; do
        start "$t/$run.synth" synth "$run" sine_rom.v "$t/$run"
    done
    wait_all
    for run in $runs; do
        for seed in $seeds; do
            start "$t/$run.$seed.mhz" place "$run" "$t/$run.json" "$t/$run.$seed.log" "$seed"
        done
    done
    wait_all

    {
        echo "# Written by bench/fmax.sh: Fmax in MHz at each nextpnr seed, as nextpnr printed it, with the"
        echo "# cells of the netlist, the logic cells of the first seed's placement (iCE40: used/all),"
        echo "# and a hash of what it was built from (bench/flow.sh), for each run of bench/designs.txt;"
        echo "# the tools it was measured with:"
        # shellcheck disable=SC2046,SC2086 # the families, one word each
        tool_lines $(toolchain_tools $families)
        printf '%-14s %-16s %5s %5s %4s %4s %9s ' run source luts ffs rams dsps lcs
        for seed in $seeds; do printf ' %6s' "seed$seed"; done
        echo
        for run in $runs; do
            run_info "$run"
            cells=$(logic_cells "$t/$run.${seeds%% *}.log") || exit 1
            # shellcheck disable=SC2046,SC2183 # the four counts
            printf '%-14s %-16s %5d %5d %4d %4d %9s ' "$run" "$(source_hash "$run" sine_rom.v)" $(resources "$t/$run.stat") "$cells"
            for seed in $seeds; do printf ' %6s' "$(cat "$t/$run.$seed.mhz")"; done
            echo
        done
    } >"$t/fmax.txt"
    # The range and the median of each run.
    for run in $runs; do
        # shellcheck disable=SC2046 # the three figures
        set -- $(fmax_stats "$t/fmax.txt" "$run")
        printf '  %-14s %s-%s MHz, median %s\n' "$run" "$1" "$2" "$3"
    done
    if [ "$seeds" = "1 2 3 4 5" ]; then
        cp "$t/fmax.txt" "$fmax_data"
        echo "wrote $fmax_data"
    fi
done
