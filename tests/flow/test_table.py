import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from common import KINDS, ROM_HX8K, tree  # noqa: E402

from sine_flow import table  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def with_field(line, index, value):
    fields = line.split(None, 13)
    fields[index] = value
    return " ".join(fields)


class Table(unittest.TestCase):
    def test_fields(self):
        line = with_field(with_field(ROM_HX8K, 3, "DSP=2,W=4"), 4, "-abc9,-dff")
        run = table.Table(tree(self, [line])).run("rom_hx8k")
        self.assertEqual((run.top, run.list, run.family, run.device, run.package), ("sine_rom_reg", "rtl/r/r.f", "ice40", "hx8k", "ct256"))
        self.assertEqual(run.params, (("DSP", "2"), ("W", "4")))
        self.assertEqual(run.param("DSP"), "2")
        self.assertEqual(run.synth, ("-abc9", "-dff"))
        self.assertEqual((run.pins, run.clock, run.floor, run.kind), ("", "300", "250", "rom"))
        self.assertEqual(run.toolchains, ("debian", "current"))
        self.assertEqual(run.label, "`sine_rom_reg`, alone")
        self.assertEqual(run.part_name(), "HX8K-CT256")

    def test_kind_is_its_column(self):
        # A top that is no design's, and an NCO's kind on the ROM's top: the column decides.
        t = table.Table(tree(self, [with_field(ROM_HX8K, 1, "sine_rom"),
                                    with_field(with_field(ROM_HX8K, 0, "probe_nco"), 11, "nco")]))
        self.assertEqual(t.run("rom_hx8k").kind, "rom")
        self.assertEqual(t.run("probe_nco").kind, "nco")
        self.assertEqual(t.kinds["dds"], table.Kind("dds", 0.9, 4, None, "DDS"))
        self.assertEqual(t.kinds["rom"], table.Kind("rom", None, None, None, "ROM alone"))

    def test_toolchain_runs(self):
        ecp5 = "rom_ecp5 sine_rom_reg rtl/r/r.f - - ecp5 lfe5u-25f 6bg381c - 300 100 rom current ECP5"
        t = table.Table(tree(self, [ROM_HX8K, ecp5]))
        self.assertEqual([r.run for r in t.toolchain_runs("debian")], ["rom_hx8k"])
        self.assertEqual([r.run for r in t.toolchain_runs("current")], ["rom_hx8k", "rom_ecp5"])
        with self.assertRaises(table.TableError):
            t.toolchain_runs("vendor")

    def test_tiers(self):
        # make test builds the first run of each family; make check the others too.
        ecp5 = "rom_ecp5 sine_rom_reg rtl/r/r.f - - ecp5 lfe5u-25f 6bg381c - 300 100 rom current ECP5"
        t = table.Table(tree(self, [ROM_HX8K, with_field(ROM_HX8K, 0, "rom_b"), ecp5, with_field(ecp5, 0, "rom_ecp5_b")]))
        self.assertEqual([(r.run, tier) for r, tier in table.tiers(t.runs)],
                         [("rom_hx8k", "test"), ("rom_b", "check"), ("rom_ecp5", "test"), ("rom_ecp5_b", "check")])
        self.assertEqual([tier for _, tier in table.tiers(t.runs[1:])], ["test", "test", "check"])

    def test_refused(self):
        cases = {
            "a kind that is none": [with_field(ROM_HX8K, 11, "sine")],
            "ECP5 on Debian's toolchain": [with_field(with_field(ROM_HX8K, 5, "ecp5"), 12, "debian")],
            "a toolchain that is none": [with_field(ROM_HX8K, 12, "vendor")],
            "too few fields": [" ".join(ROM_HX8K.split()[:13])],
            "a clock that is no number": [with_field(ROM_HX8K, 9, "fast")],
            "a parameter without a value": [with_field(ROM_HX8K, 3, "DSP")],
            "a run named twice": [ROM_HX8K, ROM_HX8K],
        }
        for what, lines in cases.items():
            with self.subTest(what):
                with self.assertRaises(table.TableError):
                    table.Table(tree(self, lines))
        with self.assertRaises(table.TableError):
            table.Table(tree(self, [ROM_HX8K], kinds=KINDS + "kind fast 0.9\n"))

    def test_fill(self):
        # A board's placement may take 85 % of an iCE40 part's logic cells, and no more; a ROM's is
        # not limited, nor is a family whose placement counts no logic cells.
        board = with_field(with_field(ROM_HX8K, 0, "stick"), 11, "board")
        t = table.Table(tree(self, [ROM_HX8K, board]))
        stick, rom = t.run("stick"), t.run("rom_hx8k")
        cases = [(stick, "1088/1280", False), (stick, "1089/1280", True), (stick, "-", False),
                 (rom, "1280/1280", False)]
        for run, cells, over in cases:
            with self.subTest(run=run.run, cells=cells):
                self.assertEqual(bool(t.over_fill(run, cells)), over)
        self.assertIn("85.1 %", t.over_fill(stick, "1089/1280"))
        with self.assertRaises(table.TableError):
            table.Table(tree(self, [ROM_HX8K], kinds=KINDS.replace("85 a board's", "most a board's")))

    def test_the_tree_s_table(self):
        # Every run of the repository's table reads, and each kind it names is defined.
        t = table.Table(REPO)
        self.assertTrue(t.runs)
        self.assertTrue(all(r.kind in t.kinds for r in t.runs))
        with self.assertRaises(table.TableError):
            t.run("no_such_run")


if __name__ == "__main__":
    unittest.main()
