"""The block RAM words of an ECP5 bitstream, read back by ecpunpack, against the ROM's table.

    python3 ecp5_bram.py CONFIG ROM [BLOCKS [OTHERS]] [--fine COUNT]

CONFIG is ecpunpack's text configuration; ROM the generated sine_rom.v. Every `.bram_init`
block of a DP16KD holds 2048 9-bit halves, two a word, low half first: each block's 1024 words
must be the table's, but for OTHERS blocks (0 unless given) that hold other words, such as a
board's command table, and for COUNT blocks that hold the NCO's 4-bit words of sine_fine.v,
two a half, low word first, as rtl/nco/sine_fine.py works them out from ROM's words. BLOCKS, if given, is how many blocks there
must be. Exits 0 when all match.
"""

import os
import sys

# The one reader of sine_rom.v's words, and what sine_fine.v holds for them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "rtl", "nco"))
from sine_fine import residuals, words  # noqa: E402


def table(rom_path):
    """The 1024 words of sine_rom.v, by address."""
    with open(rom_path, encoding="ascii") as rom:
        return words(rom.read())


def blocks(config_path):
    """Each .bram_init block of the configuration: its index and its 9-bit halves."""
    found = []
    halves = None
    with open(config_path, encoding="ascii") as config:
        for line in config:
            if line.startswith(".bram_init"):
                halves = []
                found.append((line.split()[1], halves))
            elif line.startswith("."):
                halves = None
            elif halves is not None:
                halves.extend(int(h, 16) for h in line.split())
    return found


def main(argv):
    fine_count = 0
    if "--fine" in argv:
        at = argv.index("--fine")
        fine_count = int(argv[at + 1])
        argv = argv[:at] + argv[at + 2:]
    if len(argv) not in (3, 4, 5):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    want = table(argv[2])
    fine = residuals(want) if fine_count else None
    found = blocks(argv[1])
    failed = False
    others = int(argv[4]) if len(argv) == 5 else 0
    not_table = fine_blocks = 0
    for index, halves in found:
        words = [halves[2 * a] | halves[2 * a + 1] << 9 for a in range(len(halves) // 2)]
        bad = [a for a in range(1024) if a >= len(words) or words[a] != want[a]]
        nibbles = [h >> s & 15 for h in halves for s in (0, 4)]
        if bad and fine and nibbles[:1024] == fine:
            fine_blocks += 1
            print(f"block RAM {index}: all 1024 words are sine_fine's")
        elif bad and not_table < others:
            not_table += 1
            print(f"block RAM {index}: not the table ({len(bad)} of its first 1024 words differ), one of the {others} allowed")
        elif bad:
            failed = True
            a = bad[0]
            got = words[a] if a < len(words) else None
            print(f"FAIL: block RAM {index}: {len(bad)} words differ, the first at {a}: {got}, not {want[a]}")
        else:
            print(f"block RAM {index}: all 1024 words are the table's")
    if len(argv) >= 4 and len(found) != int(argv[3]):
        print(f"FAIL: {len(found)} block RAMs initialised, not {argv[3]}")
        failed = True
    if not_table != others:
        print(f"FAIL: {not_table} block RAMs hold other words, not {others}")
        failed = True
    if fine_blocks != fine_count:
        print(f"FAIL: {fine_blocks} block RAMs hold sine_fine's words, not {fine_count}")
        failed = True
    if not found:
        print("FAIL: no block RAM initialised")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
