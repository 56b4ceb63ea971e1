"""A bitstream read back against the ROM's table: an ECP5 one, unpacked by ecpunpack, whose block
RAMs must hold the table's 1024 words in each, but for those allowed other words (a board's command
table) and those of the 4-bit tables that the designs' folders generate from the ROM (generated
lines of design.txt), one block an instance."""
import os
import re
import runpy
import subprocess
import tempfile

from . import design, sources, tools


def rom_words(text):
    """The 1024 words of a sine_rom.v, in address order."""
    table = {int(a): int(w) for a, w in re.findall(r"^\s*(\d+):dout<=\s*16'd(\d+);", text, re.M)}
    if sorted(table) != list(range(1024)):
        raise ValueError("not a sine_rom.v of 1024 words")
    return [table[a] for a in range(1024)]


def instances(root, toolchain, run, rom, files, module):
    """How many instances of MODULE the run's top has at its parameters, as the toolchain's Yosys
    elaborates it."""
    with tempfile.TemporaryDirectory(dir=".") as work:
        count = os.path.join(work, "count.txt")
        script = (f"read_verilog {' '.join(tools.relative(f) for f in [rom, *files])}; hierarchy -top {run.top}"
                  + "".join(f" -chparam {k} {v}" for k, v in run.params)
                  + f"; setattr -mod -set keep_hierarchy 1 {module}; flatten; tee -q -o {tools.relative(count)} select -count t:{module}")
        p = subprocess.run([tools.command(root, tools.PREFIX[toolchain] + "yosys"), "-q", "-p", script],
                           env=tools.environment(root), capture_output=True, text=True)
        said = ""
        if p.returncode == 0 and os.path.exists(count):
            with open(count, encoding="utf-8") as f:
                said = f.read()
    m = re.match(r"\s*(\d+) objects", said)
    if not m:
        raise tools.ToolError(f"Yosys counted no {module} in {run.top}: {p.stderr.strip()[-300:]}")
    return int(m.group(1))


def generated_tables(root, toolchain, run, rom):
    """[(module, its words, its instances)]: each table that a design's folder generates from the
    ROM and the run's list takes, its words as its script's contents(text) gives them."""
    files = sources.list_files(root, os.path.join(root, run.list))
    with open(rom, encoding="ascii") as f:
        text = f.read()
    found = []
    for d in design.designs(root):
        for g in d.generated:
            if os.path.join(root, g.file) in files:
                module = os.path.basename(g.file)[:-2]
                words = runpy.run_path(os.path.join(root, g.script))["contents"](text)
                found.append((module, words, instances(root, toolchain, run, rom, files, module)))
    return found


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


def bram_faults(config_text, want, count, others=0, tables=()):
    """Each block (2048 9-bit halves, two a word, low half first) against the table WANT: COUNT
    blocks, of which OTHERS hold other words, and for each of TABLES (module, its 4-bit words, its
    instances) as many its words (two a half, low first). Returns (what it says, the faults)."""
    said, faults = [], []
    found = blocks(config_text)
    not_table = 0
    held = {module: 0 for module, _, _ in tables}
    for index, halves in found:
        words = [halves[2 * a] | halves[2 * a + 1] << 9 for a in range(len(halves) // 2)]
        bad = [a for a in range(1024) if a >= len(words) or words[a] != want[a]]
        nibbles = [h >> s & 15 for h in halves for s in (0, 4)]
        table = next((module for module, values, _ in tables if nibbles[:1024] == values), None)
        if bad and table:
            held[table] += 1
            said.append(f"block RAM {index}: all 1024 words are {table}'s")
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
    for module, _, instances in tables:
        if held[module] != instances:
            faults.append(f"{held[module]} block RAMs hold {module}'s words, not {instances}, one an instance")
    return said, faults


def ecp5_faults(root, toolchain, run, bits, rom, count, others=0):
    """An ECP5 bitstream of the run unpacked by the toolchain's ecpunpack into BITS.readback.config
    and held to the table of ROM (COUNT block RAMs, OTHERS of other words), with a block for each
    instance of a table generated from the ROM that the run's top has at its parameters."""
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
    with open(rom, encoding="ascii") as f:
        want = rom_words(f.read())
    tables = generated_tables(root, toolchain, run, rom)
    with open(config, encoding="ascii") as f:
        return bram_faults(f.read(), want, count, others, tables)
