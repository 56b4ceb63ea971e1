#!/bin/sh
# Writes the measured figures into the pages: each block between "<!-- figures: NAME -->" and
# "<!-- end figures -->" in README.md and docs/*.md is rendered anew from the data files that the
# measuring scripts write (bench/data/: fmax.txt by bench/fmax.sh, dds.txt and nco.txt by
# bench/spectra.sh, speed.txt by bench/run.sh).
#   docs/figures.sh           rewrites the blocks
#   docs/figures.sh --check   changes nothing; fails when a block differs from its data, or when a
#                             design, wrapper or pin file changed since bench/fmax.sh measured it
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/bench/data
root=$repo
. "$repo/boards/ice40.sh"

fmax() { # the lines of bench/fmax_summary.awk
    awk -f "$repo/bench/fmax_summary.awk" "$data/fmax.txt"
}
# run RUN FIELD: one field of a run's summary line: 5 luts, 6 ffs, 7 rams, 8 dsps, 9 min, 10 max,
# 11 median, 12.. the seeds.
run() {
    fmax | awk -v run="$1" -v f="$2" '$1 == run { print $f }'
}
range() { # RUN: "191.5-236.9 MHz", or "75.6 MHz at every seed"
    fmax | awk -v run="$1" '$1 == run { if ($9 == $10) printf "%.1f MHz at every seed", $9
                                        else printf "%.1f-%.1f MHz", $9, $10 }'
}
seeds() { # RUN: the figures in seed order, comma-separated
    fmax | awk -v run="$1" '$1 == run { for (i = 12; i <= NF; i++) printf "%s%s", $i, i < NF ? ", " : "" }'
}
fmax_row() { # RUN DESIGN PART: a row of the Fmax tables
    echo "| $2 | $3 | $(range "$1") | $(run "$1" 11) MHz | $(seeds "$1") |"
}
sweep() { # DESIGN FIELD: a field of its summary line in sweep.txt: 4 SFDR minimum, 6 its tone,
    # 8 the 1st percentile, 10 the median, 12 SINAD minimum, 14 SINAD median
    awk -v d="$1" -v f="$2" '$1 == "summary" && $2 == d { print $f }' "$data/sweep.txt"
}
latency() { # dds or nco, and optionally the build: dither (dds), dsp (nco)
    awk -v key="latency${2:+_$2}" '$1 == key { print $2 }' "$data/$1.txt"
}
kind() { # phase_inc: what kind of tone it is
    sign=
    [ $(($1)) -ge $((0x80000000)) ] && sign="negative, "
    case $1 in
    0x*0000)
        if [ $((($1 >> 20) << 20)) -eq $(($1)) ]; then echo "${sign}multiple of 2^20"
        elif [ $((($1 >> 19) << 19)) -eq $(($1)) ]; then echo "${sign}odd multiple of 2^19"
        else echo "${sign}odd multiple of 2^18"; fi ;;
    *) echo "${sign}non-coherent" ;;
    esac
}

block() {
    case $1 in
    examples)
        echo "| Example | Latency | SFDR over the sweep: minimum, median | Fmax, HX8K-CT256 | Fmax, UP5K-SG48 |"
        echo "|---------|---------|--------------------------------------|------------------|-----------------|"
        echo "| [\`dds\`](docs/dds.md) | $(latency dds) edges | $(sweep dds 4) dBc, $(sweep dds 10) dBc | $(range dds_hx8k) | $(range dds_up5k) |"
        echo "| [\`dds\`](docs/dds.md#dither), \`DITHER = 1\` | $(latency dds dither) edges | $(sweep dither 4) dBc, $(sweep dither 10) dBc | | |"
        echo "| [\`nco\`](docs/nco.md) | $(latency nco) edges ($(latency nco dsp) with \`DSP = 1\`) | $(sweep nco 4) dBc, $(sweep nco 10) dBc | $(range nco_hx8k) | $(range nco_up5k), \`DSP = 1\` |"
        ;;
    sweep)
        echo "| Design | SFDR: minimum | at phase_inc | 1st percentile | median | SINAD: minimum | median |"
        echo "|--------|---------------|--------------|----------------|--------|----------------|--------|"
        for d in dds dither nco ideal; do
            case $d in
            dds) what="\`dds\`" ;;
            dither) what="\`dds\`, \`DITHER = 1\`" ;;
            nco) what="\`nco\`, both builds" ;;
            ideal) what="a 16-bit rounded sine" ;;
            esac
            echo "| $what | $(sweep $d 4) dBc | $(sweep $d 6) | $(sweep $d 8) dBc | $(sweep $d 10) dBc | $(sweep $d 12) dB | $(sweep $d 14) dB |"
        done
        echo
        echo "Over $(grep -c '^tone' "$data/sweep.txt") tones: 1000 random values of \`phase_inc\` (a fixed seed), and k/n of f_clk for n"
        echo "from 3 to 16, and 1 and 2^20 and 2^21 either side of each."
        ;;
    dds-latency)
        l=$(latency dds)
        echo "$l enabled edges (\`LATENCY\`; $(latency dds dither) with \`DITHER = 1\`), the same for every \`phase_inc\`: the"
        echo "phase reached at one enabled edge (with \`phase_inc\` and \`phase_offset\` as sampled at that edge)"
        echo "is the sample after the ${l}th enabled edge from it. With \`ce\` high, \`rst\` high at edge 0 and low"
        echo "after it, the sample after edge $l is the word of \`phase_offset\` (0, for an offset of 0) with"
        echo "\`valid\` high, after edge $((l + 1)) that of \`phase_offset + phase_inc\`, and so on. After edges 0 to"
        echo "$((l - 1)), \`valid\` is low and \`sample\` is 0."
        ;;
    dds-spectrum)
        echo "| phase_inc | Tone | Window | SFDR | SINAD | SFDR, dither | SINAD, dither |"
        echo "|-----------|------|--------|------|-------|--------------|---------------|"
        awk '$1 == "tone" { print $2, $3, $4, $5, $7, $8 }' "$data/dds.txt" | while read -r inc window sfdr sinad ds dn; do
            echo "| $inc | $(kind "$inc") | $window | $sfdr dBc | $sinad dB | $ds dBc | $dn dB |"
        done
        awk '$1 == "not_i" { printf "| %s | the `~i` mirror | %s | %s dBc | %s dB | | |\n", $2, $3, $4, $5 }' "$data/dds.txt"
        ;;
    dds-speed)
        echo "| Design | Part | Fmax over seeds 1-5 | Median | Seeds 1, 2, 3, 4, 5 |"
        echo "|--------|------|---------------------|--------|---------------------|"
        fmax_row dds_hx8k "\`dds\`: $(run dds_hx8k 5) LUTs, $(run dds_hx8k 6) FFs, $(run dds_hx8k 7) RAMs" HX8K-CT256
        fmax_row dds_basic_hx8k "\`dds_basic\` (\`ce\` 1, no offset): $(run dds_basic_hx8k 5) LUTs, $(run dds_basic_hx8k 6) FFs" HX8K-CT256
        fmax_row rom_hx8k_free "\`sine_rom_reg\`, the ROM alone with registered ports" HX8K-CT256
        fmax_row dds_up5k "\`dds_up5k\`: $(run dds_up5k 5) LUTs, $(run dds_up5k 6) FFs, $(run dds_up5k 7) RAMs" UP5K-SG48
        ;;
    nco-latency)
        l=$(latency nco)
        echo "$l enabled edges (\`LATENCY\`; $(latency nco dsp) with \`DSP = 1\`), the same for every \`phase_inc\`: the phase reached at one enabled"
        echo "edge (with \`phase_inc\` and \`phase_offset\` as sampled at that edge) is the sample after the ${l}th"
        echo "enabled edge from it. With \`ce\` high, \`rst\` high at edge 0 and low after it, the samples after edge"
        echo "$l are those of \`phase_offset\` (sine 0 and cosine 32767 for an offset of 0) with \`valid\` high;"
        echo "after edges 0 to $((l - 1)), \`valid\` is low and both outputs are 0."
        ;;
    nco-error)
        echo "Over 2^22 phases spread over the circle (a step of 1023 apart), the model's worst distance"
        awk '$1 == "worst_error" { printf "is %s LSB, the table'"'"'s rounding and the output'"'"'s added.\n", $2 }' "$data/nco.txt"
        ;;
    nco-spectrum)
        echo "| phase_inc | Tone | nco SFDR | nco SINAD | dds SFDR | dds SINAD | ideal SFDR | ideal SINAD |"
        echo "|-----------|------|----------|-----------|----------|-----------|------------|-------------|"
        awk '$1 == "tone"' "$data/nco.txt" | while read -r _ inc window _ ns nn _ ds dn _ is in _ _; do
            case $inc in
            0xb6db6db7) what="about -2/7 of f_clk" ;;
            *) what=$(kind "$inc") ;;
            esac
            echo "| $inc | $what | $ns dBc | $nn dB | $ds dBc | $dn dB | $is dBc | $in dB |"
        done
        ;;
    nco-first-order)
        awk '$1 == "tone" && $2 == "0xb6db6db7" {
            printf "On the table'"'"'s own words it gives %s dBc at 0xB6DB6DB7, against the NCO'"'"'s %s: the\n", $15, $5
            print "fixed-point products cost nothing measurable there. On exact sine and cosine values it gives"
            printf "%s dBc.\n", $14 }' "$data/nco.txt"
        ;;
    nco-speed)
        echo "| Build | Part | Cells | Fmax over seeds 1-5 | Median | Seeds 1, 2, 3, 4, 5 |"
        echo "|-------|------|-------|---------------------|--------|---------------------|"
        for r in nco_hx8k nco_basic_hx8k nco_up5k; do
            case $r in
            nco_hx8k) what="\`nco\`" part=HX8K-CT256 ;;
            nco_basic_hx8k) what="\`nco_basic\` (\`ce\` 1, no offset)" part=HX8K-CT256 ;;
            nco_up5k) what="\`nco_up5k\`, \`DSP = 1\`, \`synth_ice40 -dsp\`" part=UP5K-SG48 ;;
            esac
            cells="$(run $r 7) \`SB_RAM40_4K\`, $(run $r 8) \`SB_MAC16\`, $(run $r 5) LUTs, $(run $r 6) flip-flops"
            echo "| $what | $part | $cells | $(range $r) | $(run $r 11) MHz | $(seeds $r) |"
        done
        ;;
    designs)
        ld=$(latency nco dsp)
        echo "| Design | Build | Latency | Part | LUTs | FFs | RAMs | DSPs | Fmax, seeds 1-5 | Median |"
        echo "|--------|-------|---------|------|------|-----|------|------|-----------------|--------|"
        row() { # RUN DESIGN BUILD LATENCY PART
            echo "| $2 | $3 | $4 | $5 | $(run $1 5) | $(run $1 6) | $(run $1 7) | $(run $1 8) | $(range $1) | $(run $1 11) MHz |"
        }
        row rom_hx8k_free "\`sine_rom_reg\`" "the ROM alone, registered ports" "" HX8K-CT256
        row rom_up5k "\`sine_rom_reg\`" "the same, pins of the \`.pcf\`" "" UP5K-SG48
        row dds_hx8k "\`dds\`" fabric "$(latency dds)" HX8K-CT256
        row dds_basic_hx8k "\`dds_basic\`" "\`ce\` 1, no offset" "$(latency dds)" HX8K-CT256
        row dds_up5k "\`dds_up5k\`" "in its pin wrapper" "$(latency dds)" UP5K-SG48
        row nco_hx8k "\`nco\`" "\`DSP = 0\`" "$(latency nco)" HX8K-CT256
        row nco_basic_hx8k "\`nco_basic\`" "\`DSP = 0\`, \`ce\` 1, no offset" "$(latency nco)" HX8K-CT256
        row nco_up5k "\`nco_up5k\`" "\`DSP = 1\`, in its pin wrapper" "$ld" UP5K-SG48
        ;;
    boards)
        echo "| Board | Part | Tone | Clock | LUTs | FFs | RAMs | DSPs | Fmax, seeds 1-5 | Median | Margin |"
        echo "|-------|------|------|-------|------|-----|------|------|-----------------|--------|--------|"
        for r in icestick icebreaker; do
            case $r in
            icestick) what="iCEstick | HX1K-TQ144 | \`dds\`, one DAC" ;;
            icebreaker) what="iCEBreaker | UP5K-SG48 | \`nco\` (\`DSP = 0\`), two DACs" ;;
            esac
            margin=$(run $r 11 | awk '{ printf "%.1fx", $1 / 12 }')
            echo "| $what | 12 MHz | $(run $r 5) | $(run $r 6) | $(run $r 7) | $(run $r 8) | $(range $r) | $(run $r 11) MHz | $margin |"
        done
        ;;
    rom-fmax)
        echo "| Part | Pins | Fmax over seeds 1-5 | Median | Seeds 1, 2, 3, 4, 5 |"
        echo "|------|------|---------------------|--------|---------------------|"
        for r in rom_hx8k rom_up5k rom_hx8k_free; do
            case $r in
            rom_hx8k) part=HX8K-CT256 pins="\`boards/hx8k-ct256/sine_rom.pcf\`" ;;
            rom_up5k) part=UP5K-SG48 pins="\`boards/up5k-sg48/sine_rom.pcf\`" ;;
            rom_hx8k_free) part=HX8K-CT256 pins="placed by nextpnr" ;;
            esac
            echo "| iCE40 $part | $pins | $(range $r) | $(run $r 11) MHz | $(seeds $r) |"
        done
        ;;
    tools)
        sed -n 3p "$data/fmax.txt" | sed 's/^# /Measured with /; s/; seeds.*/./'
        ;;
    benchmark)
        echo '```'
        cat "$data/speed.txt"
        echo '```'
        ;;
    *)
        echo "docs/figures.sh: unknown block $1" >&2
        return 1
        ;;
    esac
}

# render PAGE: the page with its blocks rendered anew, on standard output.
render() {
    work=$(mktemp -d)
    for name in $(sed -n 's/^<!-- figures: \([a-z0-9-]*\) -->$/\1/p' "$1"); do
        block "$name" >"$work/$name" || { rm -rf "$work"; return 1; }
    done
    awk -v dir="$work" '
        /^<!-- figures: [a-z0-9-]* -->$/ { print; name = $3; while ((getline line < (dir "/" name)) > 0) print line
                                           skip = 1; next }
        /^<!-- end figures -->$/ { skip = 0 }
        !skip { print }' "$1"
    rm -rf "$work"
}

status=0
for page in "$repo/README.md" "$repo"/docs/*.md; do
    grep -q '^<!-- figures: ' "$page" || continue
    new=$(mktemp)
    render "$page" >"$new"
    if [ "${1:-}" = --check ]; then
        diff -u "$page" "$new" || { echo "mismatch: ${page#$repo/} quotes other figures than bench/data/"; status=1; }
        rm -f "$new"
    elif cmp -s "$page" "$new"; then
        rm -f "$new"
    else
        mv "$new" "$page" && echo "wrote ${page#$repo/}"
    fi
done

if [ "${1:-}" = --check ]; then
    # What each Fmax run was built from, against what it is built from now.
    rom=$repo/tests/golden/sine_rom.v
    while read -r name design part pins hash _; do
        now=$(source_hash "$design" "$part:$pins" "$rom")
        [ "$now" = "$hash" ] || {
            echo "mismatch: $name: $design changed since bench/fmax.sh measured it (sources $hash, now $now)"
            status=1
        }
    done <<EOF
$(grep -v '^#' "$data/fmax.txt")
EOF
    [ "$status" -eq 0 ] && echo "PASS: the pages quote bench/data/, measured on the designs as they are" ||
        echo "FAIL: run the measuring scripts (bench/) and docs/figures.sh; see docs/verification.md"
fi
exit $status
