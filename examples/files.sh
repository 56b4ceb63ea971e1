#!/bin/sh
# Prints the Verilog files of file lists (.f), one absolute path a line, in order, each file once:
#   sh files.sh LIST...
# A line of a list is a path relative to the list, or "-F OTHER.f", another list, also relative to
# it, whose files come in its place (Verilator's -F reads the lists the same way). For tools that
# take plain paths, such as Icarus and Yosys:
#   iverilog -g2012 -o tb.vvp tb.v sine_rom.v $(sh examples/files.sh examples/dds/dds.f)
set -eu

# expand LIST: its files, lists expanded in place; fails on a missing list or file.
expand() {
    [ -f "$1" ] || { echo "files.sh: no file list $1" >&2 && return 1; }
    dir=$(cd "$(dirname "$1")" && pwd)
    while read -r first second || [ -n "$first" ]; do
        case $first in
        '' | '#'*) ;;
        -F) (expand "$dir/$second") || return 1 ;;
        -*) echo "files.sh: $1: only -F LIST and paths are read, not $first" >&2 && return 1 ;;
        *)
            [ -f "$dir/$first" ] || { echo "files.sh: $1 names $first, which is not there" >&2 && return 1; }
            (cd "$dir/$(dirname "$first")" && echo "$PWD/${first##*/}")
            ;;
        esac
    done <"$1"
}

files=$(for list in "$@"; do expand "$list" || exit 1; done)
[ -z "$files" ] || printf '%s\n' "$files" | awk '!seen[$0]++'
