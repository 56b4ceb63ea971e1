# The iCE40 designs on the ROM and how Yosys and nextpnr-ice40 build them, in one place: sourced by
# bench/fmax.sh and by the HDL tests, so that both build the same netlists. $root is the directory
# that holds examples/ and boards/.
#   list_files LIST...  the files of design file lists (.f)
#   design NAME         sets top, lists (its file lists) and flags (synth_ice40's) for a design:
#                       rom_reg, dds, nco, dds_basic, nco_basic, dds_up5k, nco_up5k, and the
#                       boards' tones icestick and icebreaker
#   synth NAME ROM OUT  Yosys: ROM (a generated sine_rom.v), then the design's files, to the
#                       netlist OUT.json, with its cell counts in OUT.stat and a log in OUT.log
#   part NAME           sets part_flags, nextpnr-ice40's flags for hx8k (HX8K-CT256) or up5k
#                       (UP5K-SG48), pcf, the pins of sine_rom and sine_rom_reg on it, and freq,
#                       the clock nextpnr aims at, 300 MHz; or for a board (icestick: HX1K-TQ144,
#                       icebreaker: UP5K-SG48) the pins of its tone and its clock, 12 MHz
#   cell_count STAT CELL   how many of that cell a synth's OUT.stat counts
#   resources STAT      its LUTs, flip-flops, block RAMs and SB_MAC16, as "luts ffs rams dsps"
#   source_hash NAME PINS ROM   a hash of what a build is made of (below)
#   place JSON LOG SEED FLAGS...   nextpnr-ice40 at freq MHz with that seed; prints the last "Max
#                       frequency" of the log in MHz, and fails when nextpnr fails, takes over 10
#                       minutes, or gives no figure
design() {
    flags=
    case $1 in
    rom_reg) top=sine_rom_reg lists="boards/common/sine_rom_reg.f" ;;
    dds) top=dds lists="examples/dds/dds.f" ;;
    nco) top=nco lists="examples/nco/nco.f" ;;
    dds_basic) top=dds_basic lists="examples/dds/dds.f boards/common/dds_basic.f" ;;
    nco_basic) top=nco_basic lists="examples/nco/nco.f boards/common/nco_basic.f" ;;
    dds_up5k) top=dds_up5k lists="examples/dds/dds.f boards/up5k-sg48/dds_up5k.f" ;;
    nco_up5k) top=nco_up5k lists="examples/nco/nco_dsp.f boards/up5k-sg48/nco_up5k.f" flags=-dsp ;;
    icestick) top=tone_icestick lists="boards/icestick/tone_icestick.f" ;;
    icebreaker) top=tone_icebreaker lists="boards/icebreaker/tone_icebreaker.f" ;;
    *) echo "unknown design: $1" >&2 && return 2 ;;
    esac
}

# list_files LIST...: the files of file lists, one a line, each path in a list relative to the
# list, and a file that two lists name (dds_phase.v) only once.
list_files() {
    for list in "$@"; do
        dir=$(cd "$(dirname "$list")" && pwd) || return 1
        while read -r file; do
            [ -n "$file" ] && (cd "$dir/$(dirname "$file")" && echo "$PWD/${file##*/}")
        done <"$list"
    done | awk '!seen[$0]++'
}

synth() {
    design "$1" || return 2
    files=$(cd "$root" && list_files $lists | tr '\n' ' ')
    yosys -q -l "$3.log" -p "read_verilog $2 $files; synth_ice40 $flags -top $top -json $3.json;
        tee -q -o $3.stat stat"
}

cell_count() {
    awk -v cell="$2" '$1 == cell { n = $2 } END { print n + 0 }' "$1"
}

resources() {
    echo "$(cell_count "$1" SB_LUT4) $(awk '$1 ~ /^SB_DFF/ { n += $2 } END { print n + 0 }' "$1")" \
        "$(cell_count "$1" SB_RAM40_4K) $(cell_count "$1" SB_MAC16)"
}

part() {
    freq=300
    case $1 in
    hx8k) part_flags="--hx8k --package ct256" pcf=$root/boards/hx8k-ct256/sine_rom.pcf ;;
    up5k) part_flags="--up5k --package sg48" pcf=$root/boards/up5k-sg48/sine_rom.pcf ;;
    icestick) part_flags="--hx1k --package tq144" pcf=$root/boards/icestick/tone_icestick.pcf freq=12 ;;
    icebreaker) part_flags="--up5k --package sg48" pcf=$root/boards/icebreaker/tone_icebreaker.pcf freq=12 ;;
    *) echo "unknown part: $1" >&2 && return 2 ;;
    esac
}

place() {
    json=$1 log=$2 seed=$3
    shift 3
    # nextpnr-ice40 0.4's router can go on for ever on a few arcs it cannot route: 10 minutes is
    # many times what any of these designs takes.
    timeout 600 nextpnr-ice40 "$@" --json "$json" --freq "${freq:-300}" --seed "$seed" --timing-allow-fail \
        --log "$log" >/dev/null 2>&1 ||
        { echo "nextpnr-ice40 failed or timed out on $json, seed $seed (log: $log)" >&2; return 1; }
    mhz=$(grep 'Max frequency' "$log" | tail -n 1 | sed -n 's/.*: *\([0-9.][0-9.]*\) MHz.*/\1/p')
    [ -n "$mhz" ] || { echo "no Max frequency in $log" >&2; return 1; }
    echo "$mhz"
}

# source_hash NAME PINS ROM: what a build of the design is made of, as the first 16 hex digits of a
# SHA-256 over its top, its flags, the ROM file and the design's files in order, and the part's
# .pcf for PINS=pcf (prefixed by the part, "hx8k:pcf"). A changed file, wrapper or pin file
# changes it.
source_hash() {
    design "$1" || return 2
    pins=
    case $2 in *:pcf) part "${2%:pcf}" && pins=$pcf ;; esac
    {
        echo "$top $flags"
        cat "$3" $(cd "$root" && list_files $lists) $pins
    } | sha256sum | cut -c 1-16
}
