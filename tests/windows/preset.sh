#!/bin/sh
# Builds the Windows cross build and runs its tests under Wine (preset "windows") where MinGW-w64
# and Wine are present. Otherwise it reports them skipped, or fails where every test must run.
#   preset.sh [JOBS]
jobs=${1:-2}
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix wine; do
    command -v "$tool" >/dev/null 2>&1 && continue
    package=$(sh "$(dirname "$0")/../tools.sh" --package "$tool")
    if [ -n "${SINE_ROM_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: $tool not found (Debian package $package); the Windows tests cannot run"
        exit 1
    fi
    echo "SKIPPED: the Windows tests; $tool not found (Debian package $package)"
    exit 0
done
cmake --preset windows && cmake --build --preset windows -j "$jobs" && ctest --preset windows -j "$jobs"
