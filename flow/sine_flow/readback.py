"""A bitstream read back against the ROM's table: an ECP5 one, unpacked by ecpunpack, whose block
RAMs must hold the table's 1024 words in each, but for those allowed other words (a board's command
table) and an NCO's two of sine_fine (its 4-bit words, as rtl/nco/sine_fine.py works them out)."""
import os
import runpy
import subprocess

from . import sources, tools


def _sine_fine(root):
    """rtl/nco/sine_fine.py's functions, the one reader of sine_rom.v's words and of what
    sine_fine.v holds: words(text) and residuals(words)."""
    return runpy.run_path(os.path.join(root, "rtl", "nco", "sine_fine.py"))


def blocks(config_text):
    """Each .bram_init block of ecpunpack's text configuration: its index and its 9-bit halves."""
    found, halves = [], None
    for line in config_text.splitlines():
        if line.startswith(".bram_init"):
            halves = []
            found.append((line.split()[1], halves))
        elif line.startswith("."):
            halves = None
        elif halves is not None:
            halves.extend(int(h, 16) for h in line.split())
    return found


def bram_faults(config_text, want, fine, count, others=0, fine_count=0):
    """Each block (2048 9-bit halves, two a word, low half first) against the table WANT: COUNT
    blocks, of which OTHERS hold other words and FINE_COUNT the 4-bit words FINE (two a half, low
    first). Returns (what it says, the faults)."""
    said, faults = [], []
    found = blocks(config_text)
    not_table = fine_blocks = 0
    for index, halves in found:
        words = [halves[2 * a] | halves[2 * a + 1] << 9 for a in range(len(halves) // 2)]
        bad = [a for a in range(1024) if a >= len(words) or words[a] != want[a]]
        nibbles = [h >> s & 15 for h in halves for s in (0, 4)]
        if bad and fine_count and nibbles[:1024] == fine:
            fine_blocks += 1
            said.append(f"block RAM {index}: all 1024 words are sine_fine's")
        elif bad and not_table < others:
            not_table += 1
            said.append(f"block RAM {index}: not the table ({len(bad)} of its first 1024 words differ), one of the {others} allowed")
        elif bad:
            a = bad[0]
            faults.append(f"block RAM {index}: {len(bad)} words differ, the first at {a}: "
                          f"{words[a] if a < len(words) else None}, not {want[a]}")
        else:
            said.append(f"block RAM {index}: all 1024 words are the table's")
    if not found:
        faults.append("no block RAM initialised")
    elif len(found) != count:
        faults.append(f"{len(found)} block RAMs initialised, not {count}")
    if not_table != others:
        faults.append(f"{not_table} block RAMs hold other words, not {others}")
    if fine_blocks != fine_count:
        faults.append(f"{fine_blocks} block RAMs hold sine_fine's words, not {fine_count}")
    return said, faults


def ecp5_faults(root, toolchain, run, bits, rom, count, others=0):
    """An ECP5 bitstream of the run unpacked by the toolchain's ecpunpack into BITS.readback.config
    and held to the table of ROM (COUNT block RAMs, OTHERS of other words). An NCO built with FINE =
    1 (its list reads sine_fine.v, and its parameters do not turn it off) has sine_fine's two."""
    unpack = tools.command(root, tools.PREFIX[toolchain] + "ecpunpack")
    config = bits + ".readback.config"
    with open(bits + ".unpack.log", "w") as log:
        try:
            status = subprocess.run([unpack, tools.relative(bits), tools.relative(config)], env=tools.environment(root),
                                    stdout=log, stderr=subprocess.STDOUT).returncode
        except OSError as e:
            log.write(f"{e}\n")
            status = 1
    if status != 0:
        return [], [f"ecpunpack on {bits} failed (log: {bits}.unpack.log)"]
    fine = _sine_fine(root)
    with open(rom, encoding="ascii") as f:
        want = fine["words"](f.read())
    reads_fine = any(path.endswith("/sine_fine.v") for path in sources.list_files(root, os.path.join(root, run.list)))
    fine_count = 2 if reads_fine and run.param("FINE") != "0" else 0
    with open(config, encoding="ascii") as f:
        return bram_faults(f.read(), want, fine["residuals"](want), count, others, fine_count)
