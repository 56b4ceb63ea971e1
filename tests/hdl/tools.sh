#!/bin/sh
# Makes sure the HDL tools are present before the tests run. As root on Debian they are installed
# with apt-get; otherwise the missing packages are named and the HDL tests report as skipped.
missing=
for pkg in iverilog verilator yosys; do
    command -v "$pkg" >/dev/null 2>&1 || missing="$missing $pkg"
done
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
