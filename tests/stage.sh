#!/bin/sh
# Builds one of the further presets and runs its tests, where its tools are present; run from the
# release build's tests (stage.sanitize, stage.windows), so that it overlaps with them:
#   stage.sh sanitize [JOBS]   clang++ with AddressSanitizer and UndefinedBehaviorSanitizer
#   stage.sh windows [JOBS]    the MinGW-w64 cross build, tested under Wine
# Otherwise it reports the stage skipped (77), or fails where every test must run (CI).
stage=$1
jobs=${2:-${SINE_ROM_JOBS:-$(nproc 2>/dev/null || echo 2)}}
. "$(dirname "$0")/common.sh"
cd "$tests_dir/.." || exit 1

check() {
    case $stage in
    sanitize)
        need clang++
        # The sanitizers' run-time libraries come in a package of their own.
        work=$(mktemp -d)
        echo 'int main() { return 0; }' >"$work/main.cpp"
        clang++ -fsanitize=address,undefined "$work/main.cpp" -o "$work/a.out" >/dev/null 2>&1
        status=$?
        rm -rf "$work"
        [ "$status" -eq 0 ] || missing "clang's sanitizer run-time (-fsanitize=address,undefined)" \
            "$(sh "$tests_dir/tools.sh" --package asan-runtime)"
        ;;
    windows) need x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix wine ;;
    *) echo "unknown stage: $stage" && exit 2 ;;
    esac
}
check
cmake --preset "$stage" && cmake --build --preset "$stage" -j "$jobs" && ctest --preset "$stage" -j "$jobs"
