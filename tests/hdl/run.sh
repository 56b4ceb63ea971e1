#!/bin/sh
# Runs one HDL check on the sine_rom.v in DIR:  run.sh STEP DIR [CMAKE_GENERATOR]
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)
tb=$here/sine_rom_tb.v
rom=$dir/sine_rom.v

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 && continue
        # Where skipping would hide a gap, as in CI, a missing tool fails the test.
        if [ -n "${SINE_ROM_REQUIRE_HDL:-}" ]; then
            echo "FAIL: $tool not found (Debian packages: iverilog verilator yosys)"
            exit 1
        fi
        echo "SKIPPED: $tool not found; install the Debian packages iverilog verilator yosys"
        exit 77
    done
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
    verilator --lint-only -Wall "$rom" >lint.log 2>&1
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
        --build-options -DCMAKE_BUILD_TYPE=Release -DROM_FILE="$rom" -DSOURCE_DIR="$here/../../src" \
        --test-command ./sine_rom_model_test
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
