#!/bin/sh
# Draws docs/pmod.svg: a PMOD header as the boards' pages wire it, pins 1-6 on the top row and
# 7-12 below, pin 1 with its square pad, and what the tone designs put on each pin (the DAC pins,
# ground, 3.3 V). docs.pmod draws it again and requires the same file.
#   docs/pmod.sh [OUT]   (default docs/pmod.svg)
set -eu
out=${1:-$(cd "$(dirname "$0")" && pwd)/pmod.svg}
awk 'BEGIN {
    w = 60; x0 = 40; y0 = 50
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"480\" height=\"250\" viewBox=\"0 0 480 250\" font-family=\"sans-serif\" font-size=\"13\">\n"
    printf "<rect x=\"0\" y=\"0\" width=\"480\" height=\"250\" fill=\"white\"/>\n"
    printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#2f4f2f\" rx=\"6\"/>\n", x0 - 20, y0 - 20, 6 * w + 20, 2 * w + 20
    split("DAC (sine)|cosine (iCEBreaker)|||GND|3.3 V|||||GND|3.3 V", what, "|")
    for (p = 1; p <= 12; p++) {
        row = p <= 6 ? 0 : 1
        col = (p - 1) % 6
        cx = x0 + col * w + w / 2 - 10; cy = y0 + row * w + w / 2 - 10
        if (p == 1)
            printf "<rect x=\"%d\" y=\"%d\" width=\"24\" height=\"24\" fill=\"#d4a017\"/>\n", cx - 12, cy - 12
        else
            printf "<circle cx=\"%d\" cy=\"%d\" r=\"12\" fill=\"#d4a017\"/>\n", cx, cy
        printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"black\">%d</text>\n", cx, cy + 5, p
        if (what[p] != "") {
            ly = row == 0 ? y0 - 28 : y0 + 2 * w + 18
            printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"black\" font-size=\"11\">%s</text>\n", cx, ly + (p == 2 ? -14 : 0), what[p]
        }
    }
    printf "<text x=\"20\" y=\"240\" fill=\"black\">Pin 1 has the square pad and a 1 beside it; 1-6 in one row, 7-12 in the other.</text>\n"
    printf "</svg>\n"
}' >"$out"
echo "wrote $out"
