#!/bin/sh
# Makes sure the tools that the HDL, Windows and package tests need are present before the tests
# run. As root on Debian they are installed with apt-get; otherwise the missing packages are
# named and those tests report as skipped.
#   tools.sh                  check, and install what is missing where possible
#   tools.sh --package TOOL   print the Debian package that brings TOOL
package() {
    case $1 in
    vvp) echo iverilog ;;
    icepack | iceunpack | icebox_vlog) echo fpga-icestorm ;;
    fftw3.h) echo libfftw3-dev ;;
    x86_64-w64-mingw32-*) echo g++-mingw-w64-x86-64 ;;
    man) echo man-db ;;
    dpkg-shlibdeps) echo dpkg-dev ;;
    readelf) echo binutils ;;
    *) echo "$1" ;;
    esac
}
if [ "${1:-}" = --package ]; then
    package "$2"
    exit 0
fi

missing=
for tool in iverilog verilator yosys nextpnr-ice40 icepack x86_64-w64-mingw32-g++-posix wine \
    mandoc man lintian dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $(package "$tool")"
done
echo '#include <fftw3.h>' | c++ -E -x c++ - >/dev/null 2>&1 || missing="$missing $(package fftw3.h)"
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing the test tools with apt-get:$missing"
    if apt-get install -y -qq $missing >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null 2>&1; }; then
        exit 0
    fi
    echo "apt-get could not install:$missing; the tests that need them will be skipped"
else
    echo "Tests that need them will be skipped; install the Debian packages:$missing"
fi
exit 0
