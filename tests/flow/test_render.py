import io
import os
import shutil
import sys
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(__file__))
from common import KINDS, write, tree  # noqa: E402

from sine_flow import render, sources, table  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNS = [
    "rom_a sine_rom_reg rtl/r/r.f - - ice40 hx8k ct256 bench/pins/a.pcf 300 200 rom debian the ROM, pinned",
    "rom_b sine_rom_reg rtl/r/r.f - - ice40 hx8k ct256 - 300 200 rom debian the ROM alone",
    # a ROM under a top that no design has: its kind column says what it is
    "odd sine_rom rtl/r/r.f - - ice40 hx8k ct256 - 300 200 rom debian the ROM, another top",
    "dds_a dds rtl/r/r.f - - ice40 hx8k ct256 - 300 200 dds debian `dds`",
    "nco_a nco rtl/r/r.f - - ice40 hx8k ct256 - 300 200 nco debian `nco`",
]
FMAX = """# tool yosys 0.23
run   source luts ffs rams dsps lcs seed1 seed2 seed3
rom_a 0 0 25 4 0 27/7680 300.0 300.0 300.0
rom_b 0 0 25 4 0 27/7680 280.0 290.0 300.0
odd   0 0 25 4 0 27/7680 100.0 100.0 100.0
dds_a 0 131 428 4 0 482/7680 260.0 270.0 280.0
nco_a 0 810 2146 9 0 2301/7680 190.0 200.0 210.0
"""


class Render(unittest.TestCase):
    def tree(self, kinds=KINDS, fmax=FMAX):
        root = tree(self, RUNS, kinds, {"bench/data/fmax.txt": fmax, "rtl/r/r.f": "r.v\n", "rtl/r/r.v": "module r; endmodule\n",
                                        "bench/pins/a.pcf": "set_io clk J3\n",
                                        "bench/data/dds.txt": "latency 14\n", "bench/data/nco.txt": "latency 27\n",
                                        "tests/golden/sine_rom.v": "module sine_rom; endmodule\n"})
        shutil.copy(os.path.join(REPO, "rtl", "files.sh"), os.path.join(root, "rtl", "files.sh"))
        return root

    def parts(self, root):
        p = render.Pages(root, table.Table(root))
        rows = render.block(p, "parts", [])
        self.assertEqual(p.errors, [])
        return [[c.strip() for c in row.split("|")[1:-1]] for row in rows[2:]]

    def test_parts_against_the_kinds_targets(self):
        rows = self.parts(self.tree())
        # The ROM alone is the run without pins, and the other ROM run is no NCO.
        self.assertEqual([(r[1], r[2]) for r in rows], [("ROM alone", "`rom_b`"), ("DDS", "`dds_a`"), ("NCO, fabric", "`nco_a`")])
        self.assertEqual(rows[1][9:], ["0.9x, 4 RAMs (0.93x)", "yes"])  # 270 of 290
        self.assertEqual(rows[2][9:], ["0.6x, 8 RAMs (0.69x)", "no"])  # 9 block RAMs
        # The targets are the table's.
        rows = self.parts(self.tree(kinds=KINDS.replace("kind dds   0.9 4", "kind dds   0.95 4")))
        self.assertEqual(rows[1][9:], ["0.95x, 4 RAMs (0.93x)", "no"])

    def test_fine_cost(self):
        # A pair's row: both builds' cells and what the first takes more, from the toolchain's file.
        p = render.Pages(self.tree(), table.Table(self.tree()))
        rows = render.block(p, "fine-cost", ["debian", "nco_a:dds_a"])
        self.assertEqual(p.errors, [])
        self.assertEqual(rows[2], "| HX8K-CT256 | 810 LUTs, 2146 FFs, 9 RAMs (`nco_a`) | 131 LUTs, 428 FFs, 4 RAMs (`dds_a`) |"
                                  " +679 LUTs, +1718 FFs, +5 RAMs |")
        render.block(p, "fine-cost", ["debian", "nco_a:no_such_run"])
        self.assertIn("bench/data/fmax.txt: no luts of no_such_run", p.errors)

    def test_blocks_and_latency_from_the_folders(self):
        # A design's folder gives its blocks (figures.py) and its latency (design.txt), which a
        # wrapper of it takes at the run's parameters; another folder's block is no block.
        root = self.tree()
        write(root, "rtl/w/design.txt", "top w\nlist w.f\nlatency N=2 N * 3\n")
        write(root, "rtl/w/w.f", "w.v\n")
        write(root, "rtl/w/w.v", "module w; endmodule\n")
        write(root, "rtl/w/figures.py", "BLOCKS = {'w-line': lambda p, args, w: w('w ' + ' '.join(args))}\n"
                                        "EXAMPLE = lambda p, runs, w: w('| w | ' + ' '.join(runs) + ' |')\n")
        write(root, "rtl/wrap/wrap.f", "-F ../w/w.f\nwrap.v\n")
        write(root, "rtl/wrap/wrap.v", "module wrap; endmodule\n")
        write(root, "bench/designs.txt", "".join(open(os.path.join(root, "bench", "designs.txt")).readlines()[:1])
              + "\n".join(RUNS + ["own w rtl/w/w.f N=5 - ice40 hx8k ct256 - 300 200 dds debian w",
                                   "wrapped wrap rtl/wrap/wrap.f N=4,X=1 - ice40 hx8k ct256 - 300 200 dds debian a wrapper",
                                   "alone wrap rtl/r/r.f - - ice40 hx8k ct256 - 300 200 dds debian no design"]) + "\n\n" + KINDS)
        p = render.Pages(root, table.Table(root))
        self.assertEqual(render.block(p, "w-line", ["a", "b"]), ["w a b"])
        self.assertEqual(render.block(p, "examples", ["w:r1:r2"])[2:], ["| w | r1 r2 |"])
        self.assertEqual([p.run_latency(r) for r in ("own", "wrapped", "alone")], ["15", "12", ""])
        self.assertEqual(p.errors, [])
        render.block(p, "x-line", [])
        render.block(p, "examples", ["r:a:b"])
        self.assertEqual(p.errors, ["unknown block x-line", "rtl/r/figures.py: no EXAMPLE"])

    def test_tone_kind(self):
        cases = {"0x00100000": "multiple of 2^20", "0x00080000": "odd multiple of 2^19",
                 "0x00040000": "odd multiple of 2^18", "0x0a3d70a4": "non-coherent",
                 "0xfff00000": "negative, multiple of 2^20", "0xb6db6db7": "negative, non-coherent"}
        for inc, kind in cases.items():
            self.assertEqual(render.tone_kind(inc), kind, inc)

    def test_pages_change_only_when_every_block_renders(self):
        root = self.tree()
        page = "<!-- figures: speed rom_b -->\nstale\n<!-- end figures -->\n"
        write(root, "README.md", page)
        broken = write(root, "docs/x.md", "<!-- figures: speed rom_b no_such_run -->\n<!-- end figures -->\n")
        t = table.Table(root)
        with redirect_stdout(io.StringIO()) as out:
            self.assertEqual(render.main(root, t, check=False), 1)
        self.assertIn("no run no_such_run", out.getvalue())
        with open(os.path.join(root, "README.md")) as f:
            self.assertEqual(f.read(), page)
        os.remove(broken)
        with redirect_stdout(io.StringIO()):
            self.assertEqual(render.main(root, t, check=True), 1)  # stale, and no source hashes
            self.assertEqual(render.main(root, t, check=False), 0)
        with open(os.path.join(root, "README.md")) as f:
            self.assertIn("| the ROM alone | HX8K-CT256 | 0 LUTs, 25 FFs, 4 RAMs, 0 DSPs | 280.0-300.0 MHz | 290.0 MHz |", f.read())
        # With the hashes of what each run is built from, the check passes; a changed file fails it.
        rom = os.path.join(root, "tests", "golden", "sine_rom.v")
        fmax = "".join(line if not line.split()[0] in [r.run for r in t.runs] else
                       line.replace(" 0 ", f" {sources.source_hash(root, t.run(line.split()[0]), rom)} ", 1)
                       for line in FMAX.splitlines(True))
        write(root, "bench/data/fmax.txt", fmax)
        write(root, "bench/data/fmax-current.txt", fmax)
        with redirect_stdout(io.StringIO()) as out:
            self.assertEqual(render.main(root, t, check=True), 0, out.getvalue())
        write(root, "rtl/r/r.v", "module r; wire w; endmodule\n")
        with redirect_stdout(io.StringIO()) as out:
            self.assertEqual(render.main(root, t, check=True), 1)
        self.assertIn("rom_b changed since bench/fmax.sh measured it", out.getvalue())


if __name__ == "__main__":
    unittest.main()
