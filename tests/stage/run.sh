#!/bin/sh
# Builds one of the further presets and runs its tests, where its tools are present; run from the
# release build's tests, so that it overlaps with them:
#   run.sh stage.sanitize   clang++ with AddressSanitizer and UndefinedBehaviorSanitizer
#   run.sh stage.windows    the MinGW-w64 cross build, tested under Wine
# with SINE_ROM_JOBS jobs. Otherwise it reports the stage skipped (77), or fails where every test
# must run (CI).
step=$1
jobs=${SINE_ROM_JOBS:-1}
# shellcheck source=tests/common.sh
. "$(dirname "$0")/../common.sh"
cd "$repo_dir" || exit 1

case $step in
stage.sanitize)
    preset=sanitize
    need clang++
    # The sanitizers' run-time libraries come in a package of their own.
    sh "$tests_dir/tools.sh" --has sanitizer - ||
        missing "clang's sanitizer run-time (-fsanitize=address,undefined)" \
            "$(sh "$tests_dir/tools.sh" --package -)"
    ;;
stage.windows)
    preset=windows
    need x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix wine
    ;;
*) echo "unknown step: $step" && exit 2 ;;
esac
cmake --preset "$preset" -DSINE_ROM_JOBS="$jobs" && cmake --build --preset "$preset" -j "$jobs" &&
    ctest --preset "$preset" -j "$jobs"
