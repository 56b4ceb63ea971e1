#!/bin/sh
# The tools the tests need, from tests/tools.txt beside this script:
#   tools.sh                  checks them; as root on Debian, installs the missing packages with
#                             apt-get (its output goes to the log named, $SINE_ROM_APT_LOG or
#                             build/apt-get.log); otherwise names the packages to install. The
#                             PyPI packages go into the virtual environment build/venv as any user,
#                             and their WebAssembly is compiled once into build/yowasp-cache.
#   tools.sh --package NAME   the package that brings the tool or header NAME (for a PyPI one, its
#                             pinned requirement, NAME==VERSION)
#   tools.sh --packages       every Debian package of the list, for a fresh machine
#   tools.sh --has KIND NAME  exits 0 when it is here (KIND as in the list)
list=$(dirname "$0")/tools.txt
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
# The virtual environment and the WebAssembly cache, where bench/flow.sh puts them.
# shellcheck source=bench/flow.sh
. "$root/bench/flow.sh"
clang_major() {
    clang++ -dumpversion 2>/dev/null | cut -d. -f1 | grep . || echo 14
}
# The list without comments, CLANG replaced by clang's major version.
entries() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' -e "s/CLANG/$(clang_major)/g" "$list"
}
# present KIND NAME [PACKAGE]: whether it is here.
present() {
    case $1 in
    tool) command -v "$2" >/dev/null 2>&1 ;;
    module) python3 -c "import $2" >/dev/null 2>&1 ;;
    pypi)
        requirement=${3:-$(entries | awk -v name="$2" '$1 == "pypi" && $2 == name { print $3 }')}
        # pip's record of the package at that version, as pip show would read it, without pip.
        dist=$(echo "${requirement%%==*}" | tr 'A-Z-' 'a-z_')
        [ -x "$venv/bin/$2" ] &&
            ls -d "$venv"/lib/python3*/site-packages/"$dist-${requirement#*==}.dist-info" >/dev/null 2>&1
        ;;
    header) echo "#include <$2>" | c++ -E -x c++ - >/dev/null 2>&1 ;;
    sanitizer)
        work=$(mktemp -d)
        echo 'int main() { return 0; }' >"$work/main.cpp"
        clang++ -fsanitize=address,undefined "$work/main.cpp" -o "$work/a.out" >/dev/null 2>&1
        status=$?
        rm -rf "$work"
        return $status
        ;;
    esac
}

case ${1:-} in
--package)
    entries | awk -v name="$2" '$2 == name { print $3; found = 1; exit } END { if (!found) print name }'
    exit 0
    ;;
--packages)
    entries | awk '$1 != "pypi" && !seen[$3]++ { printf "%s%s", sep, $3; sep = " " } END { print "" }'
    exit 0
    ;;
--has)
    present "$2" "$3"
    exit
    ;;
esac

# The Debian packages first, as root on Debian.
missing=$(entries | while read -r kind name package; do
    [ "$kind" = pypi ] || present "$kind" "$name" || echo "$package"
done | sort -u | tr '\n' ' ')
missing=${missing% }
status=0
if [ -z "$missing" ]; then
    :
elif [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    log=${SINE_ROM_APT_LOG:-build/apt-get.log}
    mkdir -p "$(dirname "$log")"
    echo "Installing the Debian packages the tests need: $missing"
    echo "(apt-get's output goes to $log)"
    install() {
        DEBIAN_FRONTEND=noninteractive apt-get install -y $missing >>"$log" 2>&1
    }
    : >"$log"
    if install || { apt-get update >>"$log" 2>&1 && install; }; then
        echo "Installed: $missing"
    else
        echo "apt-get could not install them (see $log)"
        status=1
    fi
else
    echo "Missing Debian packages: $missing"
    echo "The tests that need them will be skipped; install them, or run make deps as root"
fi
# Then the PyPI packages: into build/venv, with no root (python3 -m venv needs Debian's
# python3-venv, installed above as root), and their WebAssembly compiled once.
pypi=$(entries | while read -r kind name package; do
    [ "$kind" = pypi ] && ! present pypi "$name" "$package" && echo "$package"
done | sort -u | tr '\n' ' ')
if [ -n "$pypi" ]; then
    mkdir -p "$build"
    log=$build/pip.log
    echo "Installing the PyPI packages the tests need into $venv: $pypi"
    echo "(pip's output goes to $log)"
    # shellcheck disable=SC2086 # the requirements, one word each
    if { [ -x "$venv/bin/python" ] || python3 -m venv "$venv"; } >"$log" 2>&1 &&
        "$venv/bin/python" -m pip install --disable-pip-version-check $pypi >>"$log" 2>&1; then
        echo "Installed: $pypi; compiling their WebAssembly into $YOWASP_CACHE_DIR"
        entries | awk '$1 == "pypi" && $2 ~ /^yowasp-(yosys|nextpnr)/ { print $2 }' | while read -r name; do
            "$venv/bin/$name" --version >>"$log" 2>&1
        done
    else
        echo "pip could not install them (see $log)"
        status=1
    fi
fi

exit $status
