#!/bin/sh
# Makes sure the HDL tools are present before the tests run. As root on Debian they are installed
# with apt-get; otherwise the missing packages are named and the HDL tests report as skipped.
#   tools.sh                  check, and install what is missing where possible
#   tools.sh --package TOOL   print the Debian package that brings TOOL
package() {
    case $1 in
    vvp) echo iverilog ;;
    icepack | iceunpack | icebox_vlog) echo fpga-icestorm ;;
    fftw3.h) echo libfftw3-dev ;;
    *) echo "$1" ;;
    esac
}
if [ "${1:-}" = --package ]; then
    package "$2"
    exit 0
fi

missing=
for tool in iverilog verilator yosys nextpnr-ice40 icepack; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $(package "$tool")"
done
echo '#include <fftw3.h>' | c++ -E -x c++ - >/dev/null 2>&1 || missing="$missing $(package fftw3.h)"
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing the HDL test tools with apt-get:$missing"
    if apt-get install -y -qq $missing >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null 2>&1; }; then
        exit 0
    fi
    echo "apt-get could not install:$missing; the HDL tests will be skipped"
else
    echo "HDL tests will be skipped; install the Debian packages:$missing"
fi
exit 0
