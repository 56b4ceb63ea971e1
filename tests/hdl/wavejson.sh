#!/bin/sh
# Turns the output of a timing testbench (tests/hdl/timing_tb.v) into WaveJSON for WaveDrom:
#   wavejson.sh TITLE <trace >diagram.json
# The first line names the lanes as name:kind, with kind clock (0 and 1 drawn as a clock), bit
# (0, 1, x) or data (any value, x unknown); each line after it is one half period of the clock.
# A ~ in a name is shown as a space.
title=$1
awk -v title="$title" '
NR == 1 {
    lanes = NF
    for (j = 1; j <= NF; j++) {
        split($j, part, ":")
        name[j] = part[1]
        gsub(/~/, " ", name[j])
        kind[j] = part[2]
    }
    next
}
{
    for (j = 1; j <= lanes; j++) {
        v = $j
        if (kind[j] == "clock") {
            wave[j] = wave[j] (v == "1" ? "h" : "l")
        } else if (NR > 2 && v == last[j]) {
            wave[j] = wave[j] "."
        } else if (v == "x" || v ~ /^0x.*x/) {
            wave[j] = wave[j] "x"
        } else if (kind[j] == "bit") {
            wave[j] = wave[j] (v == "1" ? "h" : "l")
        } else {
            wave[j] = wave[j] "="
            data[j] = data[j] (data[j] == "" ? "" : ", ") "\"" v "\""
        }
        last[j] = v
    }
}
END {
    print "{\"signal\": ["
    for (j = 1; j <= lanes; j++) {
        line = "  {\"name\": \"" name[j] "\", \"wave\": \"" wave[j] "\""
        if (data[j] != "")
            line = line ", \"data\": [" data[j] "]"
        print line "}" (j < lanes ? "," : "")
    }
    print "],"
    print " \"head\": {\"text\": \"" title "\"},"
    print " \"config\": {\"hscale\": 1}}"
}'
