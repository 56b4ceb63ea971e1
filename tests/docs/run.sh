#!/bin/sh
# Checks on the pages, each ending in one PASS or FAIL line:
#   run.sh docs.links    every link and picture of the repository's Markdown pages resolves
#   run.sh docs.golden   the golden file's SHA-256, size and lines are those the README, the man
#                        page and the docs give
#   run.sh docs.figures  the figures quoted in the pages are those of bench/data/, and the designs
#                        they were measured on are unchanged (docs/figures.sh --check)
#   run.sh docs.timing   the timing diagrams' SVGs are what WaveDrom renders from their WaveJSON
#   run.sh docs.readme   the README's commands for the examples run as they stand, on the
#                        examples of the source tree, and its testbench passes
#   run.sh docs.pages    the README within its length, building.md's tree the folders of rtl/ and
#                        boards/, and verification.md's tests those that CTest registers
set -u
step=$1
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
repo=$repo_dir
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
golden=$SINE_ROM_GOLDEN

case $step in
docs.links)
    sh "$tests_dir/docs/links.sh" "$repo"
    ;;
docs.golden)
    sha=$(sha256sum "$golden" | cut -d' ' -f1)
    lines=$(wc -l <"$golden")
    lf=$(wc -c <"$golden")
    crlf=$((lf + lines))
    echo "golden sine_rom.v: $lines lines, $lf bytes ($crlf with CR LF), SHA-256 $sha"
    grep -q "$sha" "$repo/README.md" || fail "the README does not give the golden file's SHA-256 $sha"
    # Every size of the file that a page or the man page gives, and its line count.
    for page in "$repo/README.md" "$repo"/docs/*.md "$repo/docs/sine_rom_gen.1" "$repo"/bench/data/*.txt; do
        for size in $(grep -oE '\b2[0-9]{4}(-byte| bytes| with)' "$page" | grep -oE '^[0-9]+'); do
            [ "$size" = "$lf" ] || [ "$size" = "$crlf" ] ||
                fail "$(basename "$page") gives $size bytes; the file is $lf ($crlf with CR LF)"
        done
        for count in $(grep -o '\b1[0-9]\{3\} lines' "$page" | cut -d' ' -f1); do
            [ "$count" = "$lines" ] || fail "$(basename "$page") gives $count lines; the file has $lines"
        done
    done
    grep -q "$lf bytes" "$repo/README.md" && grep -q "$crlf" "$repo/README.md" ||
        fail "the README does not give both sizes"
    finish "the golden file as the pages describe it"
    ;;
docs.figures)
    sh "$repo/docs/figures.sh" --check
    ;;
docs.timing)
    need yowasp-wavedrom
    scratch
    for name in $(flow timings | cut -d' ' -f1); do
        "$venv/bin/yowasp-wavedrom" "$repo/docs/$name.json" "$work/$name.svg" &&
            cmp "$repo/docs/$name.svg" "$work/$name.svg" ||
            fail "docs/$name.svg is not WaveDrom's render of its WaveJSON: run docs/timing.sh"
    done
    finish "the timing diagrams rendered from their WaveJSON"
    ;;
docs.pmod)
    scratch
    sh "$repo/docs/pmod.sh" "$work/pmod.svg" >/dev/null && cmp "$repo/docs/pmod.svg" "$work/pmod.svg" ||
        fail "docs/pmod.svg is not what docs/pmod.sh draws: run docs/pmod.sh"
    finish "the PMOD drawing is the script's"
    ;;
docs.readme)
    need verilator iverilog vvp yosys
    scratch
    # The block of "Building them", with ex set to the source tree's RTL tree.
    sed -n '/^### Building them$/,/^### /p' "$repo/README.md" | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d' |
        sed "s|^ex=.*|ex=$repo/rtl|" >"$work/commands.sh"
    grep -q dds_tb "$work/commands.sh" || fail "no commands in the README's Building them"
    cat "$work/commands.sh"
    (cd "$work" && "$SINE_ROM_GEN" && sh -e commands.sh) >"$work/out.txt" 2>&1 || fail "the commands failed"
    cat "$work/out.txt"
    grep -q '^PASS' "$work/out.txt" || fail "the README's testbench did not pass"
    [ -s "$work/dds.json" ] || fail "no netlist from the README's yosys line"
    finish "the README's commands for the examples"
    ;;
docs.pages)
    flow pages "$SINE_ROM_BUILD" || fail "the pages differ from the tree"
    finish "the pages' tree and tests"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
