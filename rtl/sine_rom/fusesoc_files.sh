#!/bin/sh
# The FuseSoC generator of sine_rom.core: writes, in the directory FuseSoC runs it in, a core
# whose files are sine_rom.v, written fresh by sine_rom_gen (parameter rom: true; the program is
# $SINE_ROM_GEN, or sine_rom_gen on PATH), and the Verilog files of file lists (parameter lists:
# paths from the calling core's directory), as rtl/files.sh reads them.
#   sh fusesoc_files.sh INPUT.yml   (FuseSoC's generator input)
set -eu
input=$1
here=$(cd "$(dirname "$0")" && pwd)
# A top-level key's value, unquoted.
value() {
    sed -n "s/^$1: *//p" "$input" | sed "s/^'\(.*\)'\$/\1/; s/^\"\(.*\)\"\$/\1/"
}
# The items or the value of a parameter.
parameter() {
    awk -v key="$1" '/^parameters:/ { p = 1; next } /^[^ ]/ { p = 0 }
        p && /^  [A-Za-z_]+:/ { k = $1; sub(/:$/, "", k); if (k == key && NF > 1) print $2; next }
        p && k == key && $1 == "-" { print $2 }' "$input" | sed "s/^'\(.*\)'\$/\1/"
}
root=$(value files_root)
vlnv=$(value vlnv)
files=
if [ "$(parameter rom)" = true ]; then
    "${SINE_ROM_GEN:-sine_rom_gen}" || { echo "fusesoc_files.sh: ${SINE_ROM_GEN:-sine_rom_gen} failed" >&2 && exit 1; }
    files="$PWD/sine_rom.v"
fi
for list in $(parameter lists); do
    files="$files
$(sh "$here/../files.sh" "$root/$list")" || exit 1
done
{
    echo "CAPI=2:"
    echo "name: $vlnv"
    echo "filesets:"
    echo "  rtl:"
    echo "    file_type: verilogSource"
    echo "    files:"
    printf '%s\n' "$files" | awk 'NF { print "      - " $0 }'
    echo "targets:"
    echo "  default:"
    echo "    filesets: [rtl]"
} >generated.core
