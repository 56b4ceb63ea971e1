#!/bin/sh
# Checks the links and pictures of every Markdown page under DIR (the repository, or the docs as
# installed): every linked file exists, and every #section names a heading of that page (as
# GitHub makes its anchors: lower case, punctuation dropped, spaces to -).
#   links.sh DIR
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
cd "$1" || exit 2
anchors() {
    sed -n 's/^#\{1,6\} \(.*\)/\1/p' "$1" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}
pages=$(find . -type d \( -name .git -o -name 'build*' -o -name node_modules \) -prune -o -name '*.md' -print | sort)
[ -n "$pages" ] || fail "no pages under $1"
for page in $pages; do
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
finish "links of $(echo "$pages" | wc -l) pages under $1"
