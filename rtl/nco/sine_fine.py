"""Writes sine_fine.v, the table of what each word of sine_rom.v leaves out of the sine it stands
for, in sixteenths of an LSB, for nco's FINE build:
    python3 sine_fine.py SINE_ROM.V > sine_fine.v
For the word w[a] at address a (0-1023) of the quarter wave,
    u[a] = min(15, floor(16 * (32767 * sin(2 * pi * a / 4096) - w[a]) + 8)),
so that w[a] + (2 * u[a] - 15) / 32 is within 1/32 LSB of 32767 * sin(2 * pi * a / 4096). (The
words round a sine of a slightly short 2 * pi, so one of them, w[303], lies 0.50014 LSB under the
sine; its u is held to 15.)"""
import math
import re
import sys


def words(text):
    """The 1024 words of a sine_rom.v, in address order."""
    table = {int(a): int(w) for a, w in re.findall(r"^\s*(\d+):dout<=\s*16'd(\d+);", text, re.M)}
    if sorted(table) != list(range(1024)):
        raise ValueError("not a sine_rom.v of 1024 words")
    return [table[a] for a in range(1024)]


def residuals(w):
    return [min(15, math.floor(16 * (32767 * math.sin(2 * math.pi * a / 4096) - w[a]) + 8)) for a in range(1024)]


def contents(text):
    """What sine_fine.v holds for the sine_rom.v of that text, u[a] in address order: the words
    that a build's block RAM of sine_fine must hold (the tests read a bitstream back against it)."""
    return residuals(words(text))


def module(u):
    lines = ["// Written by sine_fine.py from sine_rom.v: u[addr], what the ROM's word at addr leaves out",
             "// of the sine, as (2 * u - 15) / 32 LSB; read one edge after addr, as sine_rom's word.",
             "module sine_fine (",
             "    input wire clk,",
             "    input wire [9:0] addr,",
             "    output reg [3:0] dout",
             ");",
             "    always @(posedge clk)",
             "        case (addr)"]
    lines += [f"            10'd{a}: dout <= 4'd{x};" for a, x in enumerate(u)]
    lines += ["        endcase", "endmodule"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 sine_fine.py SINE_ROM.V > sine_fine.v")
    with open(sys.argv[1]) as f:
        sys.stdout.write(module(residuals(words(f.read()))))
