#!/bin/sh
# Times a whole run of sine_rom_gen with hyperfine against two programs that leave the same file
# behind: cp copying it, and write_limit, which writes its bytes from memory in one write(); then
# reads each one's peak resident memory with GNU time, and writes the figures to
# bench/data/speed.txt (which the docs quote) when run with the default RUNS.
# Usage: bench/run.sh [RUNS]  (default 2000)
set -eu
runs=${1:-2000}
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
for tool in hyperfine /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench: $tool not found (Debian: hyperfine, time)"; exit 1; }
done
(cd "$repo" && cmake --preset release >/dev/null)
cmake --build "$repo/build" --target sine_rom_gen sine_rom_write_limit >/dev/null
gen=$repo/build/sine_rom_gen
limit=$repo/build/write_limit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$gen"
cp sine_rom.v source.v
"$limit"
cmp sine_rom.v source.v

hyperfine -N --warmup 100 --runs "$runs" --export-csv times.csv --style none \
    -n sine_rom_gen "$gen" -n cp "cp source.v copy.v" -n write_limit "$limit" \
    >/dev/null 2>hyperfine.log || { cat hyperfine.log; exit 1; }
# Peak resident memory: the median of 21 runs.
rss() {
    for _ in $(seq 21); do /usr/bin/time -f %M "$@" 2>&1 >/dev/null; done | sort -n | sed -n 11p
}
{
echo "$runs runs each, after 100 warm-up runs; all three leave the same $(wc -c <source.v)-byte sine_rom.v"
awk -F, -v gen_rss="$(rss "$gen")" -v cp_rss="$(rss cp source.v copy.v)" -v limit_rss="$(rss "$limit")" '
    NR > 1 { median[$1] = $4 * 1e6 }
    END {
        printf "%-14s %12s %15s\n", "", "median time", "peak RSS"
        printf "%-14s %9.1f us %11d KiB\n", "sine_rom_gen", median["sine_rom_gen"], gen_rss
        printf "%-14s %9.1f us %11d KiB\n", "cp", median["cp"], cp_rss
        printf "%-14s %9.1f us %11d KiB\n", "write_limit", median["write_limit"], limit_rss
        printf "sine_rom_gen / cp:          %.2f\n", median["sine_rom_gen"] / median["cp"]
        printf "sine_rom_gen / write_limit: %.2f\n", median["sine_rom_gen"] / median["write_limit"]
    }' times.csv
    tool_lines hyperfine
} >speed.txt
cat speed.txt
if [ "$runs" = 2000 ]; then
    cp speed.txt "$repo/bench/data/speed.txt"
    echo "wrote bench/data/speed.txt"
fi
