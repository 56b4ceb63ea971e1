#!/bin/sh
# Runs one HDL check on the sine_rom.v in DIR:  run.sh STEP DIR [CMAKE_GENERATOR]
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)
tb=$here/sine_rom_tb.v
rom=$dir/sine_rom.v
dds=$here/../../examples/dds/dds.v

# Exits with a skip, or in CI a failure, when a tool is missing.
missing() {
    # Where skipping would hide a gap, as in CI, a missing tool fails the test.
    if [ -n "${SINE_ROM_REQUIRE_HDL:-}" ]; then
        echo "FAIL: $1 not found (Debian package $2)"
        exit 1
    fi
    echo "SKIPPED: $1 not found; install the Debian package $2"
    exit 77
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing "$tool" "$(sh "$here/tools.sh" --package "$tool")"
    done
}

need_fftw() {
    echo '#include <fftw3.h>' | c++ -E -x c++ - >/dev/null 2>&1 || missing fftw3.h libfftw3-dev
}

# Runs nextpnr-ice40 on an HX8K-CT256 and prints the last "Max frequency" figure in MHz.
fmax() {
    nextpnr-ice40 --hx8k --package ct256 --json "$1.json" --freq 300 --seed 1 \
        --timing-allow-fail --log "$1.pnr.log" >/dev/null 2>&1 || return 1
    grep 'Max frequency' "$1.pnr.log" | tail -n 1 | sed 's/.*: *\([0-9.]*\) MHz.*/\1/'
}

# Runs a compiled testbench and passes only on its PASS line and a zero exit.
simulate() {
    vvp -n "$@" >"$1.log" 2>&1
    status=$?
    cat "$1.log"
    [ "$status" -eq 0 ] && tail -n 1 "$1.log" | grep -q '^PASS'
}

cd "$dir" || exit 1
case $step in
icarus)
    need iverilog vvp
    iverilog -g2012 -Wall -Wno-timescale -o rtl.vvp "$rom" "$tb" && simulate rtl.vvp +trace=rtl.trace
    ;;
gate)
    need iverilog vvp yosys
    cells=$(dirname "$(command -v yosys)")/../share/yosys/ice40/cells_sim.v
    iverilog -g2012 -DNO_ICE40_DEFAULT_ASSIGNMENTS -o gate.vvp ice40_netlist.v "$cells" "$tb" &&
        simulate gate.vvp +trace=gate.trace || exit 1
    # The netlist must agree with the RTL simulation at every rising edge, q included.
    cmp rtl.trace gate.trace && echo "netlist and RTL agree at all $(wc -l <gate.trace) edges"
    ;;
lint)
    need verilator
    # The ROM alone, then the DDS example on it: both silent under -Wall with nothing waived.
    { verilator --lint-only -Wall "$rom" && verilator --lint-only -Wall --top-module dds "$rom" "$dds"; } \
        >lint.log 2>&1
    status=$?
    cat lint.log
    [ "$status" -eq 0 ] && [ ! -s lint.log ]
    ;;
ice40)
    need yosys
    yosys -q -l ice40.log -p "read_verilog $rom; synth_ice40 -top sine_rom; stat;
        select -assert-count 4 t:SB_RAM40_4K; select -assert-none t:* t:SB_RAM40_4K %d;
        write_verilog -noattr ice40_netlist.v"
    ;;
xilinx)
    need yosys
    # Synthesized as a block inside a larger design: no I/O or clock buffers.
    yosys -q -l xilinx.log -p "read_verilog $rom; synth_xilinx -top sine_rom -noiopad -noclkbuf;
        stat; select -assert-count 1 t:RAMB18E1; select -assert-none t:* t:RAMB18E1 %d"
    ;;
model)
    need verilator
    ctest --build-and-test "$here/verilator" "$dir/model" --build-generator "${3:-Unix Makefiles}" \
        --build-target sine_rom_model_test \
        --build-options -DCMAKE_BUILD_TYPE=Release -DROM_FILE="$rom" -DSOURCE_DIR="$here/../../src" \
        --test-command ./sine_rom_model_test
    ;;
dds)
    need verilator
    need_fftw
    ctest --build-and-test "$here/verilator" "$dir/dds" --build-generator "${3:-Unix Makefiles}" \
        --build-target dds_test \
        --build-options -DCMAKE_BUILD_TYPE=Release -DROM_FILE="$rom" -DSOURCE_DIR="$here/../../src" \
        -DDDS_FILE="$dds" --test-command ./dds_test
    ;;
dds_ice40)
    need yosys
    # The ROM inside the DDS still maps to block RAM, and nothing else to RAM.
    yosys -q -l dds_ice40.log -p "read_verilog $rom $dds; synth_ice40 -top dds -json dds.json;
        tee -o dds_ice40.stat stat; select -assert-count 4 t:SB_RAM40_4K" && cat dds_ice40.stat
    ;;
dds_fmax)
    need yosys nextpnr-ice40
    # The DDS netlist from dds_ice40 against the ROM alone with a registered address and output,
    # placed and routed the same way. The DDS must reach 150 MHz.
    yosys -q -p "read_verilog $rom $here/sine_rom_reg.v; synth_ice40 -top sine_rom_reg -json rom_reg.json" ||
        exit 1
    rom_mhz=$(fmax rom_reg) && dds_mhz=$(fmax dds) || { echo "FAIL: nextpnr-ice40"; exit 1; }
    echo "HX8K-CT256, seed 1: dds $dds_mhz MHz, sine_rom alone $rom_mhz MHz," \
        "ratio $(echo "$dds_mhz $rom_mhz" | awk '{ printf "%.2f", $1 / $2 }')"
    echo "$dds_mhz" | awk '{ exit !($1 >= 150) }' && echo "PASS: dds reaches 150 MHz" ||
        { echo "FAIL: dds below 150 MHz"; exit 1; }
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
