#!/bin/sh
# Runs one HDL check on the sine_rom.v in DIR:  run.sh STEP DIR [CMAKE_GENERATOR]
# STEP is a name, or a name and its argument (family:ice40, pnr:hx8k, bitstream:up5k).
# Exits 0 on pass, 1 on failure, 77 (reported as skipped) when a tool is missing.
set -u
step=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)
tb=$here/sine_rom_tb.v
rom=$dir/sine_rom.v
examples=$(cd "$here/../../examples" && pwd)
phase_v=$examples/dds/dds_phase.v
dds_v=$examples/dds/dds.v
mul_v=$examples/nco/nco_mul.v
nco_v=$examples/nco/nco.v
generator=${3:-Unix Makefiles}

. "$here/../common.sh"

# The iCE40 parts the ROM is placed and routed on: nextpnr-ice40 flags and the pin file.
device() {
    case $1 in
    hx8k) flags="--hx8k --package ct256" pcf=$here/hx8k-ct256.pcf ;;
    up5k) flags="--up5k --package sg48" pcf=$here/up5k-sg48.pcf ;;
    *) echo "unknown device: $1" && exit 2 ;;
    esac
}

# fmax JSON LOG FLAGS...: places and routes the netlist JSON (seed 1, with the nextpnr-ice40
# FLAGS), logs to LOG and prints the last "Max frequency" figure of the log in MHz.
fmax() {
    json=$1 log=$2
    shift 2
    nextpnr-ice40 "$@" --json "$json" --freq 300 --seed 1 --timing-allow-fail --log "$log" \
        >/dev/null 2>&1 || return 1
    mhz=$(grep 'Max frequency' "$log" | tail -n 1 | sed -n 's/.*: *\([0-9.][0-9.]*\) MHz.*/\1/p')
    [ -n "$mhz" ] && echo "$mhz"
}

# Passes when the figure $1 is at least $2.
at_least() {
    [ -n "$1" ] && echo "$1 $2" | awk '{ exit !($1 >= $2) }'
}

# Runs a compiled testbench and passes only on its PASS line and a zero exit.
simulate() {
    vvp -n "$@" >"$1.log" 2>&1
    status=$?
    cat "$1.log"
    [ "$status" -eq 0 ] && tail -n 1 "$1.log" | grep -q '^PASS'
}

# ice40_sim NETLIST NAME: the iCE40 netlist under the testbench with Yosys's cell models; it must
# pass and agree with the RTL run at every rising edge, q included.
ice40_sim() {
    cells=$(dirname "$(command -v yosys)")/../share/yosys/ice40/cells_sim.v
    iverilog -g2012 -DNO_ICE40_DEFAULT_ASSIGNMENTS -o "$2.vvp" "$1" "$cells" "$tb" &&
        simulate "$2.vvp" "+trace=$2.trace" || exit 1
    cmp rtl.trace "$2.trace" && echo "$2 and RTL agree at all $(wc -l <"$2.trace") edges"
}

# verilated TEST: runs one test program of the Verilated model's build (the step "verilated").
verilated() {
    [ -x "$dir/verilated/$1" ] || { echo "FAIL: $dir/verilated/$1 was not built (hdl.verilator.build)"; exit 1; }
    (cd "$dir/verilated" && "./$1")
}

cd "$dir" || exit 1
case $step in
*:*) arg=${step#*:} step=${step%%:*} ;;
esac

case $step in
icarus)
    need iverilog vvp
    iverilog -g2012 -Wall -Wno-timescale -o rtl.vvp "$rom" "$tb" && simulate rtl.vvp +trace=rtl.trace
    ;;
gate)
    need iverilog vvp yosys
    ice40_sim ice40_netlist.v gate
    ;;
lint)
    need verilator
    # The ROM alone, then the examples on it, the NCO built both ways: all silent under -Wall with
    # nothing waived.
    { verilator --lint-only -Wall "$rom" &&
        verilator --lint-only -Wall --top-module dds "$rom" "$phase_v" "$dds_v" &&
        verilator --lint-only -Wall --top-module nco "$rom" "$phase_v" "$mul_v" "$nco_v" &&
        verilator --lint-only -Wall --top-module nco -GDSP=1 "$rom" "$phase_v" "$mul_v" "$nco_v"; } \
        >lint.log 2>&1
    status=$?
    cat lint.log
    [ "$status" -eq 0 ] && [ ! -s lint.log ]
    ;;
family)
    need yosys
    # The family's line in families.txt: the block-RAM cells, the other cells allowed, the command.
    line=$(grep -v '^#' "$here/families.txt" | awk -v f="$arg" '$1 == f')
    [ -n "$line" ] || { echo "unknown family: $arg"; exit 2; }
    set -- $line
    count=$2 cell=$3 allowed=$4
    shift 4
    others="t:* t:$cell %d"
    for type in $(echo "$allowed" | tr , ' '); do
        [ "$type" = - ] || others="$others t:$type %d"
    done
    yosys -q -l "$arg.log" -p "read_verilog $rom; $* -top sine_rom; tee -o $arg.stat stat;
        select -assert-count $count t:$cell; select -assert-none $others;
        write_verilog -noattr ${arg}_netlist.v; write_json $arg.json" && cat "$arg.stat"
    ;;
pnr)
    need nextpnr-ice40 icepack
    device "$arg"
    # The iCE40 netlist of the family test, on the pins of the .pcf, packed into a bitstream.
    nextpnr-ice40 $flags --pcf "$pcf" --json ice40.json --asc "$arg.asc" --log "$arg.pnr.log" \
        >/dev/null 2>&1 || { cat "$arg.pnr.log"; echo "FAIL: nextpnr-ice40"; exit 1; }
    grep -E 'ICESTORM_(LC|RAM|IO): +[0-9]+/' "$arg.pnr.log"
    grep -qE 'ICESTORM_RAM: +4/' "$arg.pnr.log" || { echo "FAIL: not 4 block RAMs placed"; exit 1; }
    icepack "$arg.asc" "$arg.bin" && echo "PASS: $arg.bin, $(wc -c <"$arg.bin") bytes"
    ;;
bitstream)
    need iceunpack icebox_vlog iverilog vvp yosys
    device "$arg"
    # The bitstream read back into a netlist, under the same testbench, edge for edge as the RTL.
    iceunpack "$arg.bin" "$arg.unpacked.asc" &&
        icebox_vlog -c -p "$pcf" -n sine_rom "$arg.unpacked.asc" >"$arg.bitstream.v" || exit 1
    ice40_sim "$arg.bitstream.v" "$arg.bitstream"
    ;;
fmax)
    need yosys nextpnr-ice40
    # The ROM with a registered address and output, on the pins of each .pcf.
    yosys -q -p "read_verilog $rom $here/sine_rom_reg.v; synth_ice40 -top sine_rom_reg -json rom_reg.json" ||
        exit 1
    device hx8k
    hx8k=$(fmax rom_reg.json rom_reg.hx8k.log $flags --pcf "$pcf") || exit 1
    device up5k
    up5k=$(fmax rom_reg.json rom_reg.up5k.log $flags --pcf "$pcf") || exit 1
    echo "sine_rom, registered address and output, seed 1: HX8K-CT256 $hx8k MHz, UP5K-SG48 $up5k MHz"
    at_least "$hx8k" 200 && echo "PASS: HX8K reaches 200 MHz" || { echo "FAIL: HX8K below 200 MHz"; exit 1; }
    ;;
timing)
    need iverilog vvp
    # The timing diagrams in docs/ drawn again from a fresh simulation; they must not have changed.
    # docs/timing.sh copies the new WaveJSON from here and renders it.
    for top in rom dds; do
        case $top in
        rom) title="sine_rom: dout loads the word at addr on each rising edge of clk" ;;
        dds) title="dds: a reset, then phase_inc = f_clk / 16" ;;
        esac
        iverilog -g2012 -Wall -Wno-timescale -s ${top}_timing_tb -o $top.timing.vvp "$rom" "$phase_v" "$dds_v" \
            "$here/timing_tb.v" && vvp -n $top.timing.vvp >$top.timing.trace || exit 1
        sh "$here/wavejson.sh" "$title" <$top.timing.trace >${top}_timing.json || exit 1
        diff "$here/../../docs/${top}_timing.json" ${top}_timing.json ||
            fail "docs/${top}_timing.json is stale: run docs/timing.sh"
    done
    finish "the timing diagrams match the simulation"
    ;;
verilated)
    need verilator
    need_header gtest/gtest.h fftw3.h
    # One Verilated model of the ROM and the examples, and the three test programs that drive it.
    cmake -S "$here/verilator" -B verilated -G "$generator" -DCMAKE_BUILD_TYPE=Release -DROM_FILE="$rom" \
        -DSOURCE_DIR="$here/../../src" -DEXAMPLES_DIR="$examples" >verilated.log 2>&1 &&
        cmake --build verilated -j "$(nproc 2>/dev/null || echo 2)" >>verilated.log 2>&1 ||
        { tail -n 30 verilated.log; echo "FAIL: the Verilated model's build"; exit 1; }
    echo "PASS: built $(ls verilated/*_test | wc -l) test programs on one Verilated model"
    ;;
model)
    need verilator
    verilated sine_rom_model_test
    ;;
dds)
    need verilator
    verilated dds_test
    ;;
nco)
    need verilator
    verilated nco_test
    ;;
dds_ice40)
    need yosys
    # The ROM inside the DDS still maps to block RAM, and nothing else to RAM.
    yosys -q -l dds_ice40.log -p "read_verilog $rom $phase_v $dds_v; synth_ice40 -top dds -json dds.json;
        tee -o dds_ice40.stat stat; select -assert-count 4 t:SB_RAM40_4K" && cat dds_ice40.stat
    ;;
dds_fmax)
    need yosys nextpnr-ice40
    # The DDS netlist from dds_ice40 against the ROM alone with a registered address and output
    # (the netlist of the fmax test), both with pins placed by nextpnr. The DDS must reach 150 MHz.
    device hx8k
    rom_mhz=$(fmax rom_reg.json rom_reg.nopcf.log $flags) && dds_mhz=$(fmax dds.json dds.pnr.log $flags) ||
        { echo "FAIL: nextpnr-ice40"; exit 1; }
    echo "HX8K-CT256, seed 1: dds $dds_mhz MHz, sine_rom alone $rom_mhz MHz," \
        "ratio $(echo "$dds_mhz $rom_mhz" | awk '{ printf "%.2f", $1 / $2 }')"
    at_least "$dds_mhz" 150 && echo "PASS: dds reaches 150 MHz" || { echo "FAIL: dds below 150 MHz"; exit 1; }
    ;;
nco_ice40)
    need yosys
    # The two ROMs inside the NCO map to block RAM, and nothing else does.
    yosys -q -l nco_ice40.log -p "read_verilog $rom $phase_v $mul_v $nco_v; synth_ice40 -top nco -json nco.json;
        tee -o nco_ice40.stat stat; select -assert-count 8 t:SB_RAM40_4K" && grep -E 'cells|SB_' nco_ice40.stat
    ;;
nco_fmax)
    need nextpnr-ice40
    # The NCO netlist from nco_ice40 on an HX8K-CT256, pins placed by nextpnr: 150 MHz or more.
    device hx8k
    mhz=$(fmax nco.json nco.pnr.log $flags) || { echo "FAIL: nextpnr-ice40"; exit 1; }
    grep -E 'ICESTORM_(LC|RAM): +[0-9]+/' nco.pnr.log
    echo "nco, HX8K-CT256, seed 1: $mhz MHz"
    at_least "$mhz" 150 && echo "PASS: nco reaches 150 MHz" || { echo "FAIL: nco below 150 MHz"; exit 1; }
    ;;
nco_up5k)
    need yosys nextpnr-ice40
    # The NCO with its products in SB_MAC16 blocks, in the pin wrapper an UP5K-SG48 can take:
    # 70 MHz or more.
    yosys -q -l nco_up5k.log -p "read_verilog $rom $phase_v $mul_v $nco_v $here/up5k_pins.v;
        synth_ice40 -dsp -top nco_up5k -json nco_up5k.json; tee -o nco_up5k.stat stat;
        select -assert-count 3 t:SB_MAC16; select -assert-count 8 t:SB_RAM40_4K" &&
        grep -E 'SB_(MAC16|RAM40_4K)' nco_up5k.stat || exit 1
    device up5k
    mhz=$(fmax nco_up5k.json nco_up5k.pnr.log $flags) || { echo "FAIL: nextpnr-ice40"; exit 1; }
    echo "nco_up5k, UP5K-SG48, seed 1: $mhz MHz"
    at_least "$mhz" 70 && echo "PASS: nco on the UP5K reaches 70 MHz" || { echo "FAIL: below 70 MHz"; exit 1; }
    ;;
*)
    echo "unknown step: $step"
    exit 2
    ;;
esac
