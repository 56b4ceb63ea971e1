#!/bin/sh
# Checks on the pages, each ending in one PASS or FAIL line:
#   run.sh docs.links    every link and picture of the repository's Markdown pages resolves
#   run.sh docs.golden   the golden file's SHA-256, size and lines are those the README, the man
#                        page and the docs give
#   run.sh docs.figures  the figures quoted in the pages are those of bench/data/, and the designs
#                        they were measured on are unchanged (docs/figures.sh --check)
set -u
step=$1
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
repo=$repo_dir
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
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
