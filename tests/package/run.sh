#!/bin/sh
# Checks on what a user installs, each ending in one PASS or FAIL line:
#   run.sh man VERSION         the manual page is clean under mandoc's and man's linters
#   run.sh cmake BUILD_DIR     a downstream build finds the installed package and regenerates the file
#   run.sh deb BUILD_DIR       the Debian package: contents, dependencies, lintian
#   run.sh make BUILD_DIR      the README's make rule keeps no broken file after a failed run
#   run.sh git BUILD_DIR       the README's .gitattributes line quiets git diff --check
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
. "$here/../common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The file the build's own generator writes, to compare with.
reference() {
    mkdir "$work/reference"
    (cd "$work/reference" && "$1/sine_rom_gen") || fail "the build's generator failed"
    echo "$work/reference/sine_rom.v"
}

case $step in
man)
    need mandoc man
    page=$repo/docs/sine_rom_gen.1
    version=$2
    # Style messages included. A cross-reference to a page that is not installed here (verilator's,
    # say) is down to this machine, not the page, unless every tool must be present (CI).
    out=$(mandoc -Tlint -Wstyle "$page" 2>&1)
    [ -n "${SINE_ROM_REQUIRE_TOOLS:-}" ] ||
        out=$(echo "$out" | grep -v -e 'referenced manual not found' -e 'outdated mandoc.db')
    [ -z "$out" ] || fail "mandoc -Tlint -Wstyle: $out"
    grep -qx ".Os sine_rom_gen $version" "$page" || fail "the page does not give version $version in .Os"
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt") ||
        fail "man exited $?"
    [ -z "$out" ] || fail "man --warnings: $out"
    for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES "SEE ALSO"; do
        grep -q "^$section\$" "$work/page.txt" || fail "no section $section"
    done
    finish "sine_rom_gen.1"
    ;;
cmake)
    need cmake
    build=$2
    ref=$(reference "$build")
    cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
    cmake -S "$here/downstream" -B "$work/user" -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/user.log" 2>&1 &&
        cmake --build "$work/user" >>"$work/user.log" 2>&1 || { cat "$work/user.log"; fail "downstream build"; }
    grep "sine_rom_gen 1" "$work/user.log"
    grep -q "sine_rom_gen [0-9.]*: $work/prefix/" "$work/user.log" || fail "not the installed program"
    cmp "$ref" "$work/user/rtl/sine_rom.v" || fail "the regenerated file differs"
    # A newer installed tool regenerates the file; the build after that has nothing to do.
    touch "$work/prefix/bin/sine_rom_gen"
    cmake --build "$work/user" 2>&1 | grep -q 'Writing rtl/sine_rom.v' ||
        fail "a newer sine_rom_gen did not regenerate the file"
    cmake --build "$work/user" 2>&1 | grep -q 'Writing rtl/sine_rom.v' &&
        fail "the build after regenerating ran the generator again"
    # The same major version only, and not older than asked for.
    for version in 0.9 2.0 1.99; do
        cmake -S "$here/downstream" -B "$work/v$version" -DCMAKE_PREFIX_PATH="$work/prefix" \
            -DSINE_ROM_GEN_VERSION=$version >/dev/null 2>&1 && fail "find_package accepted $version"
    done
    finish "find_package(sine_rom_gen) and sine_rom_gen::sine_rom_gen"
    ;;
deb)
    need cpack dpkg-deb dpkg-shlibdeps lintian readelf verilator
    build=$2
    ref=$(reference "$build")
    cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack"; finish "Debian package"; }
    deb=$(ls "$work"/*.deb)
    echo "$deb"
    case $(basename "$deb") in
    sine-rom-gen_[0-9]*.[0-9]*.[0-9]*_$(dpkg --print-architecture).deb) ;;
    *) fail "package file name $(basename "$deb")" ;;
    esac
    dpkg-deb -c "$deb" | sed 's/.* \.\//\//' >"$work/contents"
    doc=/usr/share/doc/sine-rom-gen
    for path in /usr/bin/sine_rom_gen /usr/share/man/man1/sine_rom_gen.1.gz $doc/copyright \
        $doc/changelog.gz $doc/README.md $doc/dds.md $doc/fpga.md $doc/verification.md \
        $doc/building.md $doc/benchmark.md $doc/rom_timing.svg $doc/examples/dds/dds.v; do
        grep -qx "$path" "$work/contents" || fail "no $path in the package"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    case $depends in libc6*) ;; *) fail "Depends: $depends" ;; esac
    [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || fail "no long description"
    dpkg-deb -x "$deb" "$work/root"
    readelf -S "$work/root/usr/bin/sine_rom_gen" | grep -q '\.symtab' && fail "sine_rom_gen is not stripped"
    mkdir "$work/run"
    (cd "$work/run" && "$work/root/usr/bin/sine_rom_gen") && cmp "$ref" "$work/run/sine_rom.v" ||
        fail "the packaged program writes another file"
    # The packaged example on the packaged program's file, as a user would first try it.
    verilator --lint-only -Wall --top-module dds "$work/run/sine_rom.v" "$work/root$doc/examples/dds/dds.v" ||
        fail "the packaged dds.v does not lint clean"
    lintian --fail-on error "$deb" 2>&1 | grep -v 'root privileges'
    lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
    finish "$(basename "$deb")"
    ;;
make)
    need make
    build=$2
    # The make rule exactly as the README gives it.
    sed -n '/^```make$/,/^```$/p' "$repo/README.md" | sed '1d;$d' >"$work/Makefile"
    grep -q sine_rom_gen "$work/Makefile" || fail "no make rule in the README"
    mkdir "$work/rtl" "$work/bin"
    # The tool as an older install; touched later, as an upgrade would leave it.
    cp "$build/sine_rom_gen" "$work/bin/" && touch -d @1000000000 "$work/bin/sine_rom_gen"
    export PATH="$work/bin:$PATH"
    # A write that fails part way: files limited to a few KB, and SIGXFSZ ignored so that the
    # write returns an error instead of killing the program.
    (cd "$work" && trap '' XFSZ && ulimit -f 8 && make rtl/sine_rom.v) >"$work/first.log" 2>&1 &&
        fail "make succeeded with the file size limited"
    cat "$work/first.log"
    [ -e "$work/rtl/sine_rom.v" ] && fail "a broken rtl/sine_rom.v ($(wc -c <"$work/rtl/sine_rom.v") bytes) was kept"
    # The next make runs the generator again and gets the whole file; the one after has nothing to do.
    (cd "$work" && make rtl/sine_rom.v) >"$work/second.log" 2>&1 || fail "second make failed"
    grep -q 'sine_rom_gen' "$work/second.log" || fail "second make did not run the generator"
    [ "$(wc -c <"$work/rtl/sine_rom.v" 2>/dev/null)" = 27497 ] || fail "second make did not write the file"
    (cd "$work" && make rtl/sine_rom.v) 2>&1 | grep -q 'up to date' || fail "third make was not up to date"
    # A newer tool regenerates the file, once.
    touch "$work/bin/sine_rom_gen"
    (cd "$work" && make rtl/sine_rom.v) 2>&1 | grep -q 'sine_rom_gen' ||
        fail "a newer sine_rom_gen did not regenerate the file"
    (cd "$work" && make rtl/sine_rom.v) 2>&1 | grep -q 'up to date' ||
        fail "the make after regenerating was not up to date"
    finish "the README's make rule"
    ;;
git)
    need git
    build=$2
    # A committed sine_rom.v: its header lines end in a space, which git flags until the README's
    # .gitattributes line exempts the file.
    ref=$(reference "$build")
    git init -q "$work/repo" && cp "$ref" "$work/repo/" && cd "$work/repo" && git add sine_rom.v ||
        fail "git add"
    git diff --cached --check >/dev/null && fail "git diff --check let the trailing spaces pass"
    sed -n 's/^ *\(sine_rom\.v .*whitespace\)$/\1/p' "$repo/README.md" >.gitattributes
    echo ".gitattributes from the README: $(cat .gitattributes)"
    git add .gitattributes && git diff --cached --check || fail "git diff --check still flags sine_rom.v"
    finish "the README's .gitattributes line"
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
