#!/bin/sh
# Checks the links between the Markdown pages: every linked file exists, and every #section names
# a heading of that page (as GitHub makes its anchors: lower case, punctuation dropped, spaces to -).
#   links.sh REPO
cd "$1" || exit 2
. tests/common.sh
anchors() {
    sed -n 's/^#\{1,6\} \(.*\)/\1/p' "$1" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}
for page in README.md docs/*.md examples/*/README.md; do
    [ -f "$page" ] || continue
    dir=$(dirname "$page")
    for link in $(grep -o '](\([^)]*\))' "$page" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*:'); do
        file=${link%%#*}
        target=$dir/$file
        [ -n "$file" ] || target=$page
        [ -e "$target" ] || { fail "$page: $link: no file $target"; continue; }
        case $link in
        *#*) anchors "$target" | grep -qx "${link#*#}" || fail "$page: $link: no such section" ;;
        esac
    done
done
finish "links between the pages"
