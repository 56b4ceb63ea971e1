#!/bin/sh
# Installs what the tests need (tests/tools.txt, which the flow's package reads):
#   tools.sh             as root on Debian, the missing Debian packages with apt-get (its output
#                        goes to $SINE_ROM_APT_LOG or build/apt-get.log), python3 first; otherwise
#                        names them. The PyPI packages go into the virtual environment build/venv
#                        as any user, and their WebAssembly is compiled once into build/yowasp-cache;
#                        build/tools gets them under the names edalize calls them by (FuseSoC).
#   tools.sh --packages  every Debian package of the list, for a fresh machine (needs python3)
#   tools.sh --pypi      the PyPI packages alone, and build/tools: the current toolchain that the
#                        boards' builds take (make -C boards deps, also in the installed tree)
root=$(cd "$(dirname "$0")/.." && pwd)
venv=${SINE_ROM_VENV:-$root/build/venv}
export YOWASP_CACHE_DIR="${YOWASP_CACHE_DIR:-$root/build/yowasp-cache}"
requirements() { PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/flow" python3 -m sine_flow --root "$root" requirements "$@"; }
[ "${1:-}" = --packages ] && { requirements --all; exit; }
root_on_debian() { [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; }
log=${SINE_ROM_APT_LOG:-$root/build/apt-get.log}
# apt_install PACKAGE...: as root on Debian, with the package lists fetched when they are stale.
apt_install() {
    mkdir -p "$(dirname "$log")" && : >"$log"
    echo "Installing the Debian packages the tests need: $*"
    echo "(apt-get's output goes to $log)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y "$@" >>"$log" 2>&1 ||
        { apt-get update >>"$log" 2>&1 && DEBIAN_FRONTEND=noninteractive apt-get install -y "$@" >>"$log" 2>&1; }
}
if ! command -v python3 >/dev/null 2>&1; then
    root_on_debian && apt_install python3 || { echo "python3 is needed to read tests/tools.txt"; exit 1; }
fi
status=0
missing=
[ "${1:-}" = --pypi ] || missing=$(requirements --missing debian) || exit 1
if [ -z "$missing" ]; then
    :
elif root_on_debian; then
    # shellcheck disable=SC2086 # the package names, one word each
    if apt_install $missing; then echo "Installed: $missing"; else echo "apt-get could not install them (see $log)" && status=1; fi
else
    echo "Missing Debian packages: $missing"
    echo "The tests that need them will be skipped; install them, or run make deps as root"
fi
# Then the PyPI packages: into build/venv, with no root (python3 -m venv needs Debian's
# python3-venv, installed above as root), and their WebAssembly compiled once.
pypi=$(requirements --missing pypi) || exit 1
if [ -n "$pypi" ]; then
    mkdir -p "$root/build"
    log=$root/build/pip.log
    echo "Installing the PyPI packages the tests need into $venv: $pypi"
    echo "(pip's output goes to $log)"
    # shellcheck disable=SC2086 # the requirements, one word each
    if { [ -x "$venv/bin/python" ] || python3 -m venv "$venv"; } >"$log" 2>&1 &&
        "$venv/bin/python" -m pip install --disable-pip-version-check $pypi >>"$log" 2>&1; then
        echo "Installed: $pypi; compiling their WebAssembly into $YOWASP_CACHE_DIR"
        for name in $(requirements --compiled); do "$venv/bin/$name" --version >>"$log" 2>&1; done
    else
        echo "pip could not install them (see $log)"
        status=1
    fi
fi
# The pinned tools under the names edalize's flows call them by, for FuseSoC: build/tools.
[ ! -x "$venv/bin/python" ] || echo "Tools for FuseSoC in $root/build/tools: $(requirements --tools-folder)"
exit $status
