#!/bin/sh
# Writes the measured figures into the pages: each block between "<!-- figures: NAME [RUN...] -->"
# and "<!-- end figures -->" in README.md and docs/*.md is rendered anew from the data files that
# the measuring scripts write (bench/data/: fmax.txt by bench/fmax.sh, dds.txt and nco.txt by
# bench/spectra.sh, sweep.txt by bench/sweep.sh, speed.txt by bench/run.sh) and from the runs of
# bench/designs.txt. Every page is rendered first; the pages change only when all of them
# rendered, and a missing or malformed data file fails with its name.
#   docs/figures.sh           rewrites the blocks
#   docs/figures.sh --check   changes nothing; fails when a block differs from its data, or when a
#                             run's design, wrapper or pin file changed since bench/fmax.sh measured it
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/bench/data
root=$repo
# shellcheck source=bench/flow.sh
. "$repo/bench/flow.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A figure that cannot be read is noted here, also from a subshell, and fails the script.
errors=$work/errors
: >"$errors"
missing() {
    echo "docs/figures.sh: $*" >&2
    echo "$*" >>"$errors"
    echo 0 # a stand-in, so that the rest renders; no page is written
}

fmax_file=$data/fmax.txt # the toolchain's data file that the blocks quote
fmax() { # RUN COLUMN: a column of the run's line of fmax.txt (luts, ffs, rams, dsps, seed1...)
    datum "$fmax_file" "$1" "$2" 2>>"$errors" || missing "${fmax_file#"$repo"/}: no $2 of $1"
}
stat() { # RUN FIELD: 1 min, 2 max, 3 median of its seeds, one decimal
    line=$(fmax_stats "$fmax_file" "$1" 2>>"$errors") || { missing "${fmax_file#"$repo"/}: no seeds of $1"; return; }
    echo "$line" | awk -v f="$2" '{ printf "%.1f", $f }'
}
range() { # RUN: "191.5-236.9 MHz", or "75.6 MHz at every seed"
    lo=$(stat "$1" 1) hi=$(stat "$1" 2)
    if [ "$lo" = "$hi" ]; then echo "$lo MHz at every seed"; else echo "$lo-$hi MHz"; fi
}
seeds() { # RUN: the figures in seed order, comma-separated, one decimal
    line=$(seed_figures "$fmax_file" "$1" 2>>"$errors") || { missing "${fmax_file#"$repo"/}: no seeds of $1"; return; }
    echo "$line" | awk '{ for (i = 1; i <= NF; i++) printf "%.1f%s", $i, i < NF ? ", " : "" }'
}
part_name() { # RUN: its part as the docs write it, HX8K-CT256 (a Gowin part by its number)
    run_info "$1" 2>>"$errors" || { missing "bench/designs.txt: no run $1"; return; }
    case $family in
    gowin) echo "$device" ;;
    *) echo "$device-$package" | tr a-z A-Z ;;
    esac
}
manifest() { # RUN FIELD: a field of its line of designs.txt (label, floor, clock, ...)
    run_info "$1" 2>>"$errors" || { missing "bench/designs.txt: no run $1"; return; }
    eval "echo \"\$$2\""
}
sweep() { # DESIGN FIELD: a field of its summary line in sweep.txt: 4 SFDR minimum, 6 its tone,
    # 8 the 1st percentile, 10 the median, 12 SINAD minimum, 14 SINAD median
    value=$(awk -v d="$1" -v f="$2" '$1 == "summary" && $2 == d { print $f }' "$data/sweep.txt" 2>>"$errors" || true)
    [ -n "$value" ] && echo "$value" || missing "bench/data/sweep.txt: no summary field $2 of $1"
}
latency() { # dds or nco, and optionally the build: dither (dds), dsp (nco)
    value=$(awk -v key="latency${2:+_$2}" '$1 == key { print $2 }' "$data/$1.txt" 2>>"$errors" || true)
    [ -n "$value" ] && echo "$value" || missing "bench/data/$1.txt: no latency${2:+_$2}"
}
run_latency() { # RUN: the latency of the example the run builds, if it builds one
    run_info "$1" 2>>"$errors" || return 0
    case $kind in
    dds) case ,$params, in *,DITHER=1,*) latency dds dither ;; *) latency dds ;; esac ;;
    nco) latency nco ;;
    mul) case ,$params, in *,DSP=1,*) latency nco dsp ;; *) latency nco mul ;; esac ;;
    esac
}
data_lines() { # FILE KEY: the lines of a data file that start with KEY; none is an error
    lines=$(awk -v k="$2" '$1 == k' "$data/$1" 2>>"$errors" || true)
    [ -n "$lines" ] && echo "$lines" || missing "bench/data/$1: no $2 lines" >/dev/null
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
    name=$1
    shift
    fmax_file=$data/fmax.txt
    case $name in
    examples)
        # The runs of dds and nco on the HX8K and on the UP5K, as the page names them.
        [ $# -eq 4 ] || missing "the examples block names 4 runs, not $#"
        echo "| Example | Latency | SFDR over the sweep, 16384-point FFTs: minimum, median | Fmax, HX8K-CT256 | Fmax, UP5K-SG48 |"
        echo "|---------|---------|----------------------------------------------------------|------------------|-----------------|"
        echo "| [\`dds\`](docs/dds.md) | $(latency dds) edges | $(sweep dds 4) dBc, $(sweep dds 10) dBc | $(range "$1") | $(range "$2") |"
        echo "| [\`dds\`](docs/dds.md#dither), \`DITHER = 1\` | $(latency dds dither) edges | $(sweep dither 4) dBc, $(sweep dither 10) dBc | | |"
        echo "| [\`nco\`](docs/nco.md) | $(latency nco) edges ($(latency nco dsp) with \`DSP = 1\`, $(latency nco mul) with \`DSP = 2\`) | $(sweep nco 4) dBc, $(sweep nco 10) dBc | $(range "$3") | $(range "$4"), \`DSP = 1\` |"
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
        echo "Over $(data_lines sweep.txt tone | wc -l) tones: 1000 random values of \`phase_inc\` (a fixed seed), and k/n of f_clk for n"
        echo "from 3 to 16, and 1 and 2^20 and 2^21 either side of each; less the multiples of f_clk/4, exact in"
        echo "every design, and the windowed tones within the window's lobe of DC or f_clk/2 (2^21), whose"
        echo "figures at 16384 points depend on their phase."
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
        data_lines dds.txt tone | awk '{ print $2, $3, $4, $5, $7, $8 }' | while read -r inc window sfdr sinad ds dn; do
            echo "| $inc | $(kind "$inc") | $window | $sfdr dBc | $sinad dB | $ds dBc | $dn dB |"
        done
        data_lines dds.txt not_i | awk '{ printf "| %s | the `~i` mirror | %s | %s dBc | %s dB | | |\n", $2, $3, $4, $5 }'
        ;;
    dither-length)
        data_lines dds.txt dither_length | awk '{
            printf "At %s, its SFDR is %s dBc over %s points, %s over %s and %s over %s: the\n", $2, $4, $3, $6, $5, $8, $7
            print "spurs are peaks of the noise, which a longer transform spreads over more bins." }'
        ;;
    nco-latency)
        l=$(latency nco)
        echo "$l enabled edges (\`LATENCY\`; $(latency nco dsp) with \`DSP = 1\`, $(latency nco mul) with \`DSP = 2\`), the same for every \`phase_inc\`: the phase reached at one enabled"
        echo "edge (with \`phase_inc\` and \`phase_offset\` as sampled at that edge) is the sample after the ${l}th"
        echo "enabled edge from it. With \`ce\` high, \`rst\` high at edge 0 and low after it, the samples after edge"
        echo "$l are those of \`phase_offset\` (sine 0 and cosine 32767 for an offset of 0) with \`valid\` high;"
        echo "after edges 0 to $((l - 1)), \`valid\` is low and both outputs are 0."
        ;;
    nco-error)
        echo "Over 2^22 phases spread over the circle (a step of 1023 apart), the model's worst distance"
        data_lines nco.txt worst_error | awk '{ printf "is %s LSB, the table'"'"'s rounding and the output'"'"'s added.\n", $2 }'
        ;;
    nco-spectrum)
        echo "| phase_inc | Tone | nco SFDR | nco SINAD | dds SFDR | dds SINAD | ideal SFDR | ideal SINAD |"
        echo "|-----------|------|----------|-----------|----------|-----------|------------|-------------|"
        data_lines nco.txt tone | while read -r _ inc window _ ns nn _ ds dn _ is in _ _; do
            case $inc in
            0xb6db6db7) what="about -2/7 of f_clk" ;;
            *) what=$(kind "$inc") ;;
            esac
            echo "| $inc | $what | $ns dBc | $nn dB | $ds dBc | $dn dB | $is dBc | $in dB |"
        done
        ;;
    nco-first-order)
        data_lines nco.txt tone | awk '$2 == "0xb6db6db7" {
            printf "On the table'"'"'s own words it gives %s dBc at 0xB6DB6DB7, against the NCO'"'"'s %s: the\n", $15, $5
            print "fixed-point products cost nothing measurable there. On exact sine and cosine values it gives"
            printf "%s dBc.\n", $14 }'
        ;;
    speed)
        # The runs named, one a row.
        echo "| Run | Part | Cells | Fmax over seeds 1-5 | Median | Seeds 1, 2, 3, 4, 5 | Floor |"
        echo "|-----|------|-------|---------------------|--------|---------------------|-------|"
        for r in "$@"; do
            cells="$(fmax "$r" luts) LUTs, $(fmax "$r" ffs) FFs, $(fmax "$r" rams) RAMs, $(fmax "$r" dsps) DSPs"
            echo "| $(manifest "$r" label) | $(part_name "$r") | $cells | $(range "$r") | $(stat "$r" 3) MHz | $(seeds "$r") | $(manifest "$r" floor) MHz |"
        done
        ;;
    runs)
        # Every run of bench/designs.txt, on Debian's toolchain or the one named (current).
        [ $# -eq 0 ] || { use_toolchain "$1" 2>>"$errors" && fmax_file=$fmax_data; } || missing "no toolchain $1"
        echo "| Run | Design | Latency | Part | Clock | LUTs | FFs | RAMs | DSPs | Fmax, seeds 1-5 | Median | Floor |"
        echo "|-----|--------|---------|------|-------|------|-----|------|------|-----------------|--------|-------|"
        for r in $(toolchain_runs); do
            echo "| \`$r\` | $(manifest "$r" label) | $(run_latency "$r") | $(part_name "$r") | $(manifest "$r" clock) MHz |" \
                "$(fmax "$r" luts) | $(fmax "$r" ffs) | $(fmax "$r" rams) | $(fmax "$r" dsps) | $(range "$r") | $(stat "$r" 3) MHz | $(manifest "$r" floor) MHz |"
        done
        ;;
    parts)
        # Per part of the toolchain's runs (Debian's, or the one named), the ROM alone, the DDS, the
        # NCO in fabric and with the part's multipliers, each the first such run of
        # designs.txt (for the ROM, one without pins if there is one), and the targets: medians,
        # the DDS at 0.9x the ROM alone or better and the NCO at 0.6x; at most 4 block RAMs for the
        # DDS and 8 for the NCO.
        [ $# -eq 0 ] || { use_toolchain "$1" 2>>"$errors" && fmax_file=$fmax_data; } || missing "no toolchain $1"
        echo "| Part | Build | Run | Latency | LUTs | FFs | RAMs | DSPs | Fmax: min, median, max | Target | Met |"
        echo "|------|-------|-----|---------|------|-----|------|------|------------------------|--------|-----|"
        for r in $(toolchain_runs); do
            run_info "$r"
            [ "$kind" != board ] || continue
            echo "$(part_name "$r") $kind $r ${pins:+1}"
        done | awk '{ key = $1 " " $2 } !($1 in seen) { seen[$1] = 1; parts[++n] = $1 }
            !(key in run) { run[key] = $3; pinned[key] = ($4 != ""); next }
            $2 == "rom" && pinned[key] && $4 == "" { run[key] = $3; pinned[key] = 0 }
            END { split("rom dds nco mul", kinds, " ")
                for (i = 1; i <= n; i++) for (j = 1; j <= 4; j++) if ((parts[i] " " kinds[j]) in run)
                    print parts[i], kinds[j], run[parts[i] " " kinds[j]], run[parts[i] " rom"] }' |
            while read -r part kind r rom_run; do
                rom_median=$(stat "$rom_run" 3)
                median=$(stat "$r" 3) rams=$(fmax "$r" rams)
                case $kind in
                rom) build="ROM alone" ratio='' ;;
                dds) build=DDS ratio=0.9 ram_limit=4 ;;
                nco) build="NCO, fabric" ratio=0.6 ram_limit=8 ;;
                mul) build="NCO, multipliers" ratio=0.6 ram_limit=8 ;;
                esac
                target='' ok=''
                if [ -n "$ratio" ]; then
                    target="${ratio}x, $ram_limit RAMs ($(awk -v m="$median" -v r="$rom_median" 'BEGIN { printf "%.2fx", m / r }'))"
                    ok=$(awk -v m="$median" -v r="$rom_median" -v x="$ratio" -v b="$rams" -v l="$ram_limit" \
                        'BEGIN { print (m >= x * r && b <= l ? "yes" : "no") }')
                fi
                echo "| $part | $build | \`$r\` | $(run_latency "$r") | $(fmax "$r" luts) | $(fmax "$r" ffs) | $rams | $(fmax "$r" dsps) |" \
                    "$(stat "$r" 1), $median, $(stat "$r" 2) MHz | $target | $ok |"
            done
        ;;
    dac)
        # The boards' DAC in the audio band, and the first-order loop before it; a line is given
        # with where it is, or as none.
        echo "| Input | Level | SNR in band | Strongest other line in band | Before: level | SNR | Strongest line |"
        echo "|-------|-------|-------------|------------------------------|---------------|-----|----------------|"
        for key in tone_0dBFS tone_-6dBFS dc_0 dc_2 dc_7 dc_16 dc_1000 dc_30000 dc_32767 dc_-32768; do
            data_lines dac.txt "$key" | awk '
                function line(db, hz) { return db == "none" ? "none" : db " dB at " hz " Hz" }
                {
                if ($1 ~ /^tone/) {
                    what = $1 == "tone_0dBFS" ? "440 Hz, full scale" : "440 Hz, -6 dBFS"
                    printf "| %s | %s dB | %s dB | %s | %s dB | %s dB | %s |\n", what, $3, $4, line($5, $6), $8, $9, line($10, $11)
                } else {
                    what = $1
                    sub(/^dc_/, "", what)
                    printf "| a constant %s | | | %s | | | %s |\n", what, line($5, $6), line($10, $11)
                }
            }'
        done
        ;;
    dds_error)
        # The DDS against the ideal sine of its 32-bit phase (bench/data/dds.txt).
        data_lines dds.txt ideal_error | awk '{
            printf "Against the ideal sine of the 32-bit phase, 32767 sin(2π phase / 2^32), a sample is at most %s LSB off (%s with `DITHER = 1`): the 12-bit phase drops up to one point of the table, a step of up to 32767 × 2π / 4096 = 50.27 LSB, and the table rounds to the nearest.\n", $2, $4
        }'
        ;;
    overload)
        # What reaches the band from inputs that overload an unguarded loop, and the tone after.
        data_lines dac.txt overload | awk '{
            print "| Input | Most in band while it plays | Least SNR of a tone 10 ms after | Restarts of the bound |"
            print "|-------|-----------------------------|----------------------------------|-----------------------|"
            printf "| full-scale squares of half period 2-64 edges, sines of 20 kHz-6 MHz, rail-to-rail steps | %s dB (%s) | %s dB (%s) | %s |\n", $3, $4, $6, $7, $9
        }'
        ;;
    filter)
        # The filters on the DAC's pin (bench/data/dac.txt): gain at four frequencies, and the
        # hiss left at 20 kHz.
        echo "| Filter | 20 Hz | 1 kHz | 10 kHz | 20 kHz | Left besides the tone |"
        echo "|--------|-------|-------|--------|--------|-----------------------|"
        data_lines dac.txt filter | awk '{
            what = $2 == "rc_1k_10n" ? "1 kΩ, 10 nF" : "Sallen-Key: 4.7 kΩ, 4.7 kΩ, 1.8 nF, 820 pF"
            printf "| %s | %s dB | %s dB | %s dB | %s dB | %s mV rms |\n", what, $3, $4, $5, $6, $8
        }'
        ;;
    volume)
        # Each volume's 440 Hz tone in V rms after the 1 kOhm / 10 nF filter, from the DAC's
        # full-scale level against the rails' swing (bench/data/dac.txt) and 3.3 V rails.
        data_lines dac.txt tone_0dBFS | awk '{
            full = 3.3 / 2 / sqrt(2) * 10 ^ ($3 / 20)
            fc = 1 / (2 * 3.14159265358979 * 1000 * 10e-9)
            rc = 1 / sqrt(1 + (440 / fc) ^ 2)
            print "| Volume | V rms | dBV |"
            print "|--------|-------|-----|"
            for (v = 16; v >= 1; v--) {
                rms = full * rc * v / 16
                printf "| `v%d`%s | %.3f V | %.1f dBV |\n", v, v == 6 ? " (power-up)" : "", rms, 20 * log(rms) / log(10)
            }
            print "| `v0` | 0 | |"
        }'
        ;;
    boards)
        # The runs of the boards.
        echo "| Board | Part | Clock | LUTs | FFs | Logic cells | RAMs | DSPs | Fmax, seeds 1-5 | Median | Margin |"
        echo "|-------|------|-------|------|-----|-------------|------|------|-----------------|--------|--------|"
        for r in $(runs); do
            run_info "$r"
            [ "$kind" = board ] || continue
            margin=$(stat "$r" 3 | awk -v c="$clock" '{ printf "%.1fx", $1 / c }')
            fill=$(fmax "$r" lcs | awk -F/ 'NF == 2 && $2 > 0 { printf "%d of %d, %.1f %%", $1, $2, 100 * $1 / $2; next } { print }')
            echo "| $label | $(part_name "$r") | $clock MHz | $(fmax "$r" luts) | $(fmax "$r" ffs) | $fill | $(fmax "$r" rams) | $(fmax "$r" dsps) | $(range "$r") | $(stat "$r" 3) MHz | $margin |"
        done
        ;;
    tools)
        # The tools of Debian's toolchain's data, or of the one named (current).
        [ $# -eq 0 ] || { use_toolchain "$1" 2>>"$errors" && fmax_file=$fmax_data; } || missing "no toolchain $1"
        tools=$(awk '$1 == "#" && $2 == "tool" { printf "%s%s %s", n++ ? ", " : "", $3, $4 }' "$fmax_file" 2>>"$errors" || true)
        [ -n "$tools" ] && echo "Measured with $tools." || missing "${fmax_file#"$repo"/}: no tool lines"
        ;;
    benchmark)
        echo '```'
        cat "$data/speed.txt" 2>>"$errors" || missing "no bench/data/speed.txt"
        echo '```'
        ;;
    *)
        missing "unknown block $name"
        ;;
    esac
}

# render PAGE: the page with its blocks rendered anew, on standard output.
render() {
    blocks=$work/blocks
    rm -rf "$blocks" && mkdir "$blocks"
    n=0
    sed -n 's/^<!-- figures: \([a-z0-9 _-]*\) -->$/\1/p' "$1" >"$work/names"
    while read -r name args; do
        n=$((n + 1))
        # Each block in a subshell of its own, so that a toolchain one names stays its own.
        # shellcheck disable=SC2086 # the block's runs, one word each
        (block "$name" $args) >"$blocks/$n"
    done <"$work/names"
    awk -v dir="$blocks" '
        /^<!-- figures: [a-z0-9 _-]* -->$/ { print; file = dir "/" ++n; while ((getline line < file) > 0) print line
                                             skip = 1; next }
        /^<!-- end figures -->$/ { skip = 0 }
        !skip { print }' "$1"
}

status=0
pages=
for page in "$repo/README.md" "$repo"/docs/*.md; do
    grep -q '^<!-- figures: ' "$page" || continue
    render "$page" >"$work/$(basename "$page").new"
    pages="$pages $page"
done
if [ -s "$errors" ]; then
    echo "FAIL: docs/figures.sh: the figures could not be read, and no page was changed:"
    sort -u "$errors" | sed 's/^/  /'
    exit 1
fi
for page in $pages; do
    new=$work/$(basename "$page").new
    if [ "${1:-}" = --check ]; then
        diff -u "$page" "$new" || { echo "mismatch: ${page#"$repo"/} quotes other figures than bench/data/"; status=1; }
    elif ! cmp -s "$page" "$new"; then
        cp "$new" "$page" && echo "wrote ${page#"$repo"/}"
    fi
done

if [ "${1:-}" = --check ]; then
    # What each run was built from, against what it is built from now.
    rom=$repo/tests/golden/sine_rom.v
    for t in debian current; do
        use_toolchain $t
        file=$fmax_data
        for r in $(toolchain_runs); do
            was=$(datum "$file" "$r" source) || { status=1 && continue; }
            now=$(source_hash "$r" "$rom")
            [ "$now" = "$was" ] || {
                echo "mismatch: ${file#"$repo"/}: $r changed since bench/fmax.sh measured it (sources $was, now $now)"
                status=1
            }
        done
    done
    [ "$status" -eq 0 ] && echo "PASS: the pages quote bench/data/, measured on the designs as they are" ||
        echo "FAIL: run the measuring scripts (bench/) and docs/figures.sh; see docs/verification.md"
fi
exit $status
