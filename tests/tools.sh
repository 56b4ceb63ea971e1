#!/bin/sh
# Makes sure the tools that the tests need are present before they run. As root on Debian they
# are installed with apt-get; otherwise the missing packages are named and the tests that need
# them report as skipped.
#   tools.sh                  check, and install what is missing where possible
#   tools.sh --package TOOL   print the Debian package that brings TOOL
clang_major() {
    clang++ -dumpversion 2>/dev/null | cut -d. -f1 | grep . || echo 14
}
package() {
    case $1 in
    vvp) echo iverilog ;;
    icepack | iceunpack | icebox_vlog) echo fpga-icestorm ;;
    fftw3.h) echo libfftw3-dev ;;
    gtest/gtest.h | GoogleTest) echo libgtest-dev ;;
    clang++) echo clang ;;
    asan-runtime) echo "libclang-rt-$(clang_major)-dev" ;;
    x86_64-w64-mingw32-*) echo g++-mingw-w64-x86-64 ;;
    *-linux-gnu-g++ | *-linux-gnu-objdump) echo "g++-${1%-linux-gnu-*}-linux-gnu" ;;
    qemu-*) echo qemu-user ;;
    hardening-check) echo devscripts ;;
    man) echo man-db ;;
    cpack) echo cmake ;;
    dpkg-shlibdeps | dpkg-deb) echo dpkg-dev ;;
    readelf) echo binutils ;;
    *) echo "$1" ;;
    esac
}
if [ "${1:-}" = --package ]; then
    package "$2"
    exit 0
fi

missing=
for tool in clang++ clang-format iverilog verilator yosys nextpnr-ice40 icepack \
    x86_64-w64-mingw32-g++-posix wine mandoc man lintian dpkg-shlibdeps hardening-check git \
    aarch64-linux-gnu-g++ s390x-linux-gnu-g++ i686-linux-gnu-g++ qemu-aarch64 qemu-s390x; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $(package "$tool")"
done
for header in gtest/gtest.h fftw3.h; do
    echo "#include <$header>" | c++ -E -x c++ - >/dev/null 2>&1 || missing="$missing $(package "$header")"
done
# The sanitizers' run-time libraries, which clang++ needs to link a sanitized program.
if command -v clang++ >/dev/null 2>&1; then
    work=$(mktemp -d)
    echo 'int main() { return 0; }' >"$work/main.cpp"
    clang++ -fsanitize=address,undefined "$work/main.cpp" -o "$work/a.out" >/dev/null 2>&1 ||
        missing="$missing $(package asan-runtime)"
    rm -rf "$work"
else
    missing="$missing $(package asan-runtime)"
fi
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing the test tools with apt-get:$missing"
    if DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null 2>&1; }; then
        exit 0
    fi
    echo "apt-get could not install:$missing; the tests that need them will be skipped"
else
    echo "Tests that need them will be skipped; install the Debian packages:$missing"
fi
exit 0
