"""docs/figures.sh: each block between "<!-- figures: NAME [ARG...] -->" and "<!-- end figures -->"
in README.md and docs/*.md rendered anew from the data files that the measuring scripts write
(bench/data/) and from the table of runs. Every page is rendered first; the pages change only
when all of them rendered, and a figure that cannot be read fails with its file's name."""
import difflib
import glob
import math
import os
import re
import runpy
import sys

from . import cores, data, design, sources, tools

BLOCK = re.compile(r"^<!-- figures: ([a-z0-9 _:-]*) -->$")
END = "<!-- end figures -->"


class Pages:
    """The figures the blocks quote, each failure noted in errors and rendered as 0 meanwhile."""

    def __init__(self, root, table):
        self.root, self.table = root, table
        self.errors = []
        self.files = {}
        self.fmax_file = "fmax.txt"
        self.figure_files = {}
        self.lists = {}  # a file list's files, as a set, read once
        try:
            self.designs = design.designs(root)
        except design.DesignError as e:
            self.designs = []
            self.errors.append(str(e))

    def missing(self, what):
        self.errors.append(what)
        return "0"

    def data(self, name):
        if name not in self.files:
            path = os.path.join(self.root, "bench", "data", name)
            try:
                self.files[name] = data.DataFile(path)
            except data.DataError:
                self.files[name] = None
        return self.files[name]

    def text_lines(self, name, key, prefix=False):
        """The lines of a data file whose first word is key (or, with prefix, starts with it),
        split; none is an error."""
        try:
            with open(os.path.join(self.root, "bench", "data", name), encoding="utf-8") as f:
                rows = [line.split() for line in f if line.split()[:1] == [key]
                        or prefix and line.split()[:1] and line.split()[0].startswith(key)]
        except OSError:
            rows = []
        if not rows:
            self.missing(f"bench/data/{name}: no {key} lines")
        return rows

    def fmax(self, run, column):
        f = self.data(self.fmax_file)
        try:
            if f is None:
                raise data.DataError("")
            return f.datum(run, column)
        except data.DataError:
            return self.missing(f"bench/data/{self.fmax_file}: no {column} of {run}")

    def stats(self, run):
        f = self.data(self.fmax_file)
        try:
            if f is None:
                raise data.DataError("")
            return f.stats(run)
        except data.DataError:
            self.missing(f"bench/data/{self.fmax_file}: no seeds of {run}")
            return 0.0, 0.0, 0.0

    def stat(self, run, which):
        return f"{self.stats(run)[which]:.1f}"

    def range(self, run):
        lo, hi = self.stat(run, 0), self.stat(run, 1)
        return f"{lo} MHz at every seed" if lo == hi else f"{lo}-{hi} MHz"

    def seeds(self, run):
        f = self.data(self.fmax_file)
        try:
            if f is None:
                raise data.DataError("")
            return ", ".join(f"{x:.1f}" for x in f.seeds(run))
        except data.DataError:
            return self.missing(f"bench/data/{self.fmax_file}: no seeds of {run}")

    def run(self, name):
        try:
            return self.table.run(name)
        except Exception:
            self.missing(f"bench/designs.txt: no run {name}")
            return None

    def part_name(self, name):
        run = self.run(name)
        return run.part_name() if run else "0"

    def field(self, name, key):
        run = self.run(name)
        return getattr(run, key) if run else "0"

    def sweep(self, design, field):
        """A field of the design's summary line in sweep.txt: 4 SFDR minimum, 6 its tone, 8 the 1st
        percentile, 10 the median, 12 SINAD minimum, 14 SINAD median."""
        for row in self.text_lines("sweep.txt", "summary"):
            if len(row) > 1 and row[1] == design and len(row) >= field:
                return row[field - 1]
        return self.missing(f"bench/data/sweep.txt: no summary field {field} of {design}")

    def latency(self, design, build=""):
        key = f"latency_{build}" if build else "latency"
        for row in self.text_lines(f"{design}.txt", key) if self.data(f"{design}.txt") else []:
            return row[1]
        return self.missing(f"bench/data/{design}.txt: no {key}")

    def folder_figures(self, folder):
        """What rtl/FOLDER/figures.py defines: BLOCKS, the blocks of a design's figures, a name to a
        function (pages, arguments, write a line), and EXAMPLE, its rows of the README's table."""
        if folder not in self.figure_files:
            path = os.path.join(self.root, "rtl", folder, "figures.py")
            self.figure_files[folder] = runpy.run_path(path) if os.path.isfile(path) else {}
        return self.figure_files[folder]

    def blocks(self):
        """The blocks of every design's folder, by name."""
        found = {}
        for d in self.designs:
            found.update(self.folder_figures(os.path.basename(d.folder)).get("BLOCKS", {}))
        return found

    def list_set(self, path):
        if path not in self.lists:
            self.lists[path] = frozenset(sources.list_files(self.root, path))
        return self.lists[path]

    def run_latency(self, name):
        """The latency of the design a run builds, from its folder's latency line (held to the RTL by
        hdl.parameters) at the run's parameters: the design whose top is the run's, else the
        largest whose files the run's list all takes (a wrapper's design); none for a board's
        tone, whose command line, not a design's latency, sets when it plays."""
        run = self.table.run(name)
        own = next((d for d in self.designs if d.top == run.top and d.latency), None)
        if not own and run.kind != "board":
            try:
                taken = self.list_set(run.list)
                inside = [(len(files), d) for d in self.designs if d.latency and d.list
                          for files in [self.list_set(d.list)] if files <= taken]
            except sources.SourceError as e:
                return self.missing(str(e))
            own = max(inside, key=lambda pair: pair[0])[1] if inside else None
        if not own:
            return ""
        # The run's parameters that the design takes (a wrapper's own ones aside).
        names = {n for n, _ in own.latency[0]}
        return str(own.latency_of([(k, v) for k, v in run.params if k in names]))


def tone_kind(inc):
    """What kind of tone a phase_inc is."""
    value = int(inc, 16)
    sign = "negative, " if value >= 0x80000000 else ""
    if inc.startswith("0x") and inc.endswith("0000"):
        if value % (1 << 20) == 0:
            return f"{sign}multiple of 2^20"
        if value % (1 << 19) == 0:
            return f"{sign}odd multiple of 2^19"
        return f"{sign}odd multiple of 2^18"
    return f"{sign}non-coherent"


def block(p, name, args):
    """The lines of one block."""
    p.fmax_file = "fmax.txt"
    out = []
    w = out.append
    toolchain_args = name in ("runs", "parts", "tools", "boards", "fine-cost")
    if toolchain_args and args:
        if args[0] in tools.DATA_FILE:
            p.fmax_file = tools.DATA_FILE[args[0]]
        else:
            p.missing(f"no toolchain {args[0]}")
    toolchain = args[0] if toolchain_args and args and args[0] in tools.DATA_FILE else "debian"
    if name == "examples":
        # A design's rows, from its folder's figures.py, for each DESIGN:RUN:RUN of the block: its
        # runs on the HX8K and the UP5K.
        w("| Example | Latency | SFDR over the sweep, 16384-point FFTs: minimum, median | Fmax, HX8K-CT256 | Fmax, UP5K-SG48 |")
        w("|---------|---------|----------------------------------------------------------|------------------|-----------------|")
        for arg in args:
            folder, *runs = arg.split(":")
            example = p.folder_figures(folder).get("EXAMPLE")
            if example:
                example(p, runs, w)
            else:
                p.missing(f"rtl/{folder}/figures.py: no EXAMPLE")
    elif name == "sweep":
        w("| Design | SFDR: minimum | at phase_inc | 1st percentile | median | SINAD: minimum | median |")
        w("|--------|---------------|--------------|----------------|--------|----------------|--------|")
        # A row a signal of the sweep, in the data file's order, with its label there.
        for row in p.text_lines("sweep.txt", "summary"):
            if len(row) < 16 or row[14] != "label":
                p.missing("bench/data/sweep.txt: a summary line without its label")
                continue
            s = lambda f: p.sweep(row[1], f)  # noqa: E731
            w(f"| {' '.join(row[15:])} | {s(4)} dBc | {s(6)} | {s(8)} dBc | {s(10)} dBc | {s(12)} dB | {s(14)} dB |")
        w("")
        w(f"Over {len(p.text_lines('sweep.txt', 'tone'))} tones: 1000 random values of `phase_inc` (a fixed seed), and k/n of f_clk for n")
        w("from 3 to 16, and 1 and 2^20 and 2^21 either side of each; less the multiples of f_clk/4, exact in")
        w("every design, and the windowed tones within the window's lobe of DC or f_clk/2 (2^21), whose")
        w("figures at 16384 points depend on their phase.")
    elif name == "fine-cost":
        # Pairs FINE:COARSE of runs, the same build with FINE = 1 and 0 on one part.
        w("| Part | `FINE = 1` | `FINE = 0` | What `FINE = 1` costs |")
        w("|------|------------|------------|-----------------------|")
        for pair in args[1:]:
            fine, _, coarse = pair.partition(":")
            counts = [[p.fmax(r, c) for c in ("luts", "ffs", "rams")] for r in (fine, coarse)]
            cells = [f"{a} LUTs, {b} FFs, {c} RAMs (`{r}`)" for (a, b, c), r in zip(counts, (fine, coarse))]
            more = [int(x) - int(y) if x.isdigit() and y.isdigit() else 0 for x, y in zip(*counts)]
            w(f"| {p.part_name(fine)} | {cells[0]} | {cells[1]} | {more[0]:+d} LUTs, {more[1]:+d} FFs, {more[2]:+d} RAMs |")
    elif name == "speed":
        w("| Run | Part | Cells | Fmax over seeds 1-5 | Median | Seeds 1, 2, 3, 4, 5 | Floor |")
        w("|-----|------|-------|---------------------|--------|---------------------|-------|")
        for r in args:
            cells = f"{p.fmax(r, 'luts')} LUTs, {p.fmax(r, 'ffs')} FFs, {p.fmax(r, 'rams')} RAMs, {p.fmax(r, 'dsps')} DSPs"
            w(f"| {p.field(r, 'label')} | {p.part_name(r)} | {cells} | {p.range(r)} | {p.stat(r, 2)} MHz | {p.seeds(r)} | {p.field(r, 'floor')} MHz |")
    elif name == "runs":
        w("| Run | Design | Latency | Part | Clock | LUTs | FFs | RAMs | DSPs | Fmax, seeds 1-5 | Median | Floor |")
        w("|-----|--------|---------|------|-------|------|-----|------|------|-----------------|--------|-------|")
        for run in p.table.toolchain_runs(toolchain):
            r = run.run
            w(f"| `{r}` | {run.label} | {p.run_latency(r)} | {run.part_name()} | {run.clock} MHz | "
              f"{p.fmax(r, 'luts')} | {p.fmax(r, 'ffs')} | {p.fmax(r, 'rams')} | {p.fmax(r, 'dsps')} | {p.range(r)} | {p.stat(r, 2)} MHz | {run.floor} MHz |")
    elif name == "parts":
        parts(p, toolchain, w)
    elif name == "dac":
        w("| Input | Level | SNR in band | Strongest other line in band | Before: level | SNR | Strongest line |")
        w("|-------|-------|-------------|------------------------------|---------------|-----|----------------|")

        def line(db, hz):
            return "none" if db == "none" else f"{db} dB at {hz} Hz"

        # The tones, then the constants, in the order the test measured them.
        rows = [r for key in ("tone_0dBFS", "tone_-6dBFS") for r in p.text_lines("dac.txt", key)]
        for r in rows + p.text_lines("dac.txt", "dc_", prefix=True):
            if r[0].startswith("tone"):
                what = "440 Hz, full scale" if r[0] == "tone_0dBFS" else "440 Hz, -6 dBFS"
                w(f"| {what} | {r[2]} dB | {r[3]} dB | {line(r[4], r[5])} | {r[7]} dB | {r[8]} dB | {line(r[9], r[10])} |")
            else:
                w(f"| a constant {r[0].removeprefix('dc_')} | | | {line(r[4], r[5])} | | | {line(r[9], r[10])} |")
    elif name == "ladder":
        # The 4-bit ladder's DAC (bench/data/ladder.txt): two tones, then what resistor
        # tolerance costs.
        w("| Input | Level | SNR in band | Strongest other line in band |")
        w("|-------|-------|-------------|------------------------------|")
        for key, what in (("ladder_tone_0dBFS", "440 Hz, full scale"), ("ladder_tone_-6dBFS", "440 Hz, -6 dBFS")):
            for r in p.text_lines("ladder.txt", key):
                w(f"| {what} | {r[1]} dB | {r[2]} dB | {r[3]} dB at {r[4]} Hz |")
        rows = p.text_lines("ladder.txt", "ladder_tolerance")
        if rows:
            w("")
            w("With each of the ladder's four weights off by " + ", ".join(f"{r[1]} %" for r in rows)
              + " (the worst way of the 16 patterns of signs), the full-scale tone's SNR falls to "
              + ", ".join(f"{r[2]} dB" for r in rows) + ".")
    elif name == "tones":
        # The tone lines of a data file, NAME.txt, that a design's model test measures: phase_inc, window,
        # SFDR, SINAD.
        w("| phase_inc | Tone | Window | SFDR | SINAD |")
        w("|-----------|------|--------|------|-------|")
        for r in p.text_lines(f"{args[0] if args else '-'}.txt", "tone"):
            w(f"| {r[1]} | {tone_kind(r[1])} | {'Kaiser' if r[2] == 'kaiser' else 'none'} | {r[3]} dBc | {r[4]} dB |")
    elif name == "overload":
        for r in p.text_lines("dac.txt", "overload"):
            w("| Input | Most in band while it plays | Least SNR of a tone 10 ms after | Restarts of the bound |")
            w("|-------|-----------------------------|----------------------------------|-----------------------|")
            w(f"| full-scale squares of half period 2-64 edges, sines of 20 kHz-6 MHz, rail-to-rail steps | {r[2]} dB ({r[3]}) | {r[5]} dB ({r[6]}) | {r[8]} |")
    elif name == "filter":
        w("| Filter | 20 Hz | 1 kHz | 10 kHz | 20 kHz | Left besides the tone |")
        w("|--------|-------|-------|--------|--------|-----------------------|")
        for r in p.text_lines("dac.txt", "filter"):
            what = "1 kΩ, 10 nF" if r[1] == "rc_1k_10n" else "Sallen-Key: 4.7 kΩ, 4.7 kΩ, 1.8 nF, 820 pF"
            w(f"| {what} | {r[2]} dB | {r[3]} dB | {r[4]} dB | {r[5]} dB | {r[7]} mV rms |")
    elif name == "volume":
        for r in p.text_lines("dac.txt", "tone_0dBFS"):
            full = 3.3 / 2 / math.sqrt(2) * 10 ** (float(r[2]) / 20)
            fc = 1 / (2 * 3.14159265358979 * 1000 * 10e-9)
            rc = 1 / math.sqrt(1 + (440 / fc) ** 2)
            w("| Volume | V rms | dBV |")
            w("|--------|-------|-----|")
            for v in range(16, 0, -1):
                rms = full * rc * v / 16
                w(f"| `v{v}`{' (power-up)' if v == 6 else ''} | {rms:.3f} V | {20 * math.log10(rms):.1f} dBV |")
            w("| `v0` | 0 | |")
    elif name == "fusesoc":
        # Each board's FuseSoC target beside its make build, at seed 1, with the tools of each.
        fs = p.data("fusesoc.txt")

        def versions(f, family):
            if f is None:
                return p.missing("bench/data/fusesoc.txt or a toolchain's data file: no tools")
            nextpnr = next((v for n, v in f.tools.items() if n.endswith(tools.nextpnr("debian", family))), "0")
            yosys = next((v for n, v in f.tools.items() if n.endswith("yosys")), "0")
            return f"Yosys {yosys}, {tools.nextpnr('debian', family)} {nextpnr.removeprefix('nextpnr-')}"
        w("| Board | FuseSoC target | FuseSoC, seed 1 | its tools | `make -C boards/BOARD`, seed 1 | its tools |")
        w("|-------|----------------|-----------------|-----------|--------------------------------|-----------|")
        for run in p.table.runs:
            if run.kind != "board":
                continue
            row = next((r for r in fs.rows if r[0] == run.run), None) if fs else None
            if row is None:
                p.missing(f"bench/data/fusesoc.txt: no {run.run}")
                continue
            toolchain = "debian" if "debian" in run.toolchains else "current"
            p.fmax_file = tools.DATA_FILE[toolchain]
            made = p.fmax(run.run, "seed1")
            w(f"| {run.label.split(':')[0]} | `{row[1]}` `{run.run}` | {row[3]} MHz | {versions(fs, run.family)} | "
              f"{made} MHz | {versions(p.data(p.fmax_file), run.family)} |")
    elif name == "boards":
        w("| Board | Part | Clock | LUTs | FFs | Logic cells | RAMs | DSPs | Fmax, seeds 1-5 | Median | Margin |")
        w("|-------|------|-------|------|-----|-------------|------|------|-----------------|--------|--------|")
        for run in p.table.toolchain_runs(toolchain):
            if run.kind != "board":
                continue
            r = run.run
            median = p.stat(r, 2)
            margin = f"{float(median) / float(run.clock):.1f}x"
            lcs = p.fmax(r, "lcs")
            used, _, total = lcs.partition("/")
            fill = f"{used} of {total}, {100 * int(used) / int(total):.1f} %" if total.isdigit() and int(total) > 0 else lcs
            w(f"| {run.label} | {run.part_name()} | {run.clock} MHz | {p.fmax(r, 'luts')} | {p.fmax(r, 'ffs')} | {fill} | {p.fmax(r, 'rams')} | {p.fmax(r, 'dsps')} | {p.range(r)} | {median} MHz | {margin} |")
    elif name == "tools":
        f = p.data(p.fmax_file)
        if f is None or not f.tools:
            p.missing(f"bench/data/{p.fmax_file}: no tool lines")
        else:
            w("Measured with " + ", ".join(f"{k} {v}" for k, v in f.tools.items()) + ".")
    elif name == "benchmark":
        w("```")
        try:
            with open(os.path.join(p.root, "bench", "data", "speed.txt"), encoding="utf-8") as f:
                out.extend(f.read().rstrip("\n").split("\n"))
        except OSError:
            p.missing("no bench/data/speed.txt")
        w("```")
    elif name in p.blocks():
        p.blocks()[name](p, args, w)
    else:
        p.missing(f"unknown block {name}")
    return out


def parts(p, toolchain, w):
    """Per part of the toolchain's runs, each kind's first run (for the ROM alone, one without pins
    if there is one), its median against the ROM alone's and its block RAMs against the kind's
    targets in the table."""
    w("| Part | Build | Run | Latency | LUTs | FFs | RAMs | DSPs | Fmax: min, median, max | Target | Met |")
    w("|------|-------|-----|---------|------|-----|------|------|------------------------|--------|-----|")
    chosen, order = {}, []
    for run in p.table.toolchain_runs(toolchain):
        if run.kind == "board":
            continue
        part = run.part_name()
        if part not in order:
            order.append(part)
        key = (part, run.kind)
        if key not in chosen or (run.kind == "rom" and chosen[key].pins and not run.pins):
            chosen[key] = run
    for part in order:
        rom = chosen.get((part, "rom"))
        for kind in p.table.kinds.values():
            run = chosen.get((part, kind.name))
            if not run:
                continue
            r = run.run
            lo, hi, median = p.stats(r)
            rams = p.fmax(r, "rams")
            target = ok = ""
            if kind.ratio is not None:
                rom_median = p.stats(rom.run)[2] if rom else p.stats("-")[2]
                ratio = median / rom_median if rom_median else 0.0
                target = f"{kind.ratio:g}x" + (f", {kind.rams} RAMs" if kind.rams is not None else "") + f" ({ratio:.2f}x)"
                met = median >= kind.ratio * rom_median and (kind.rams is None or int(rams) <= kind.rams)
                ok = "yes" if met else "no"
            w(f"| {part} | {kind.build} | `{r}` | {p.run_latency(r)} | {p.fmax(r, 'luts')} | {p.fmax(r, 'ffs')} | {rams} | {p.fmax(r, 'dsps')} | "
              f"{lo:.1f}, {median:.1f}, {hi:.1f} MHz | {target} | {ok} |")


def render(p, text):
    """The page's text with its blocks rendered anew."""
    out, skip = [], False
    for line in text.split("\n"):
        m = BLOCK.match(line)
        if m:
            out.append(line)
            name, *args = m.group(1).split()
            out.extend(block(p, name, args))
            skip = True
            continue
        if line == END:
            skip = False
        if not skip:
            out.append(line)
    return "\n".join(out)


def main(root, table, check):
    p = Pages(root, table)
    pages = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    rendered = {}
    for page in pages:
        with open(page, encoding="utf-8") as f:
            text = f.read()
        if any(BLOCK.match(line) for line in text.split("\n")):
            rendered[page] = (text, render(p, text))
    if p.errors:
        print("FAIL: docs/figures.sh: the figures could not be read, and no page was changed:")
        for e in sorted(set(p.errors)):
            print(f"  {e}")
        return 1
    status = 0
    for page, (old, new) in rendered.items():
        name = os.path.relpath(page, root)
        if check:
            if old != new:
                sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), new.splitlines(True), name, name + ".new"))
                print(f"mismatch: {name} quotes other figures than bench/data/")
                status = 1
        elif old != new:
            with open(page + ".part", "w", encoding="utf-8") as f:
                f.write(new)
            os.replace(page + ".part", page)
            print(f"wrote {name}")
    if check:
        # What each run was built from, against what it is built from now.
        rom = os.path.join(root, "tests", "golden", "sine_rom.v")
        for toolchain, file in tools.DATA_FILE.items():
            path = os.path.join(root, "bench", "data", file)
            for run in table.toolchain_runs(toolchain):
                try:
                    was = data.DataFile(path).datum(run.run, "source")
                except data.DataError as e:
                    print(e)
                    status = 1
                    continue
                now = sources.source_hash(root, run, rom)
                if now != was:
                    print(f"mismatch: bench/data/{file}: {run.run} changed since bench/fmax.sh measured it (sources {was}, now {now})")
                    status = 1
        # What each board's FuseSoC build was built from.
        try:
            found = cores.boards(root, table)
            built = data.DataFile(os.path.join(root, cores.DATA)) if found else None
            for run, core in found:
                if built.datum(run.run, "source") != cores.source_hash(root, run, core, rom):
                    print(f"mismatch: {cores.DATA}: {run.run} changed since bench/fusesoc.sh measured it")
                    status = 1
        except data.DataError as e:
            print(e)
            status = 1
        print("PASS: the pages quote bench/data/, measured on the designs as they are" if status == 0 else
              "FAIL: run the measuring scripts (bench/) and docs/figures.sh; see docs/verification.md")
    return status
