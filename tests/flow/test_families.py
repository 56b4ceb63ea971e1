import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from common import ROM_HX8K, tree  # noqa: E402

from sine_flow import families, table  # noqa: E402

# The same cells as Yosys 0.23 writes them (type, count) and as later versions do (count, type).
STAT_OLD = """   Number of cells:                559
     SB_CARRY                       31
     SB_DFF                         12
     SB_DFFE                        30
     SB_LUT4                       131
     SB_RAM40_4K                     4
"""
STAT_NEW = """      559 cells
       31   SB_CARRY
       12   SB_DFF
       30   SB_DFFE
      131   SB_LUT4
        4   SB_RAM40_4K
"""


class Families(unittest.TestCase):
    def test_part_flags(self):
        cases = [
            ("ice40", "hx8k", "ct256", ["--hx8k", "--package", "ct256"]),
            ("ecp5", "lfe5u-85f", "6bg381c", ["--85k", "--package", "CABGA381", "--speed", "6"]),
            ("ecp5", "lfe5u-25f", "8bg256c", ["--25k", "--package", "CABGA256", "--speed", "8"]),
            ("gowin", "GW1NR-LV9QN88PC6/I5", "GW1N-9C", ["--device", "GW1NR-LV9QN88PC6/I5", "--vopt", "family=GW1N-9C"]),
            ("nexus", "lifcl-40", "9bg400c", ["--device", "LIFCL-40-9BG400C"]),
        ]
        for family, device, package, flags in cases:
            line = ROM_HX8K.replace("ice40 hx8k ct256", f"{family} {device} {package}").replace("debian,current", "current")
            run = table.Table(tree(self, [line])).run("rom_hx8k")
            with self.subTest(family=family, device=device):
                self.assertEqual(families.part_flags(run), flags)

    def test_resources_in_both_stat_formats(self):
        for stat in (STAT_OLD, STAT_NEW):
            self.assertEqual(families.resources("ice40", stat), (131, 42, 4, 0))
        # a carry cell of ECP5 is two LUTs
        self.assertEqual(families.resources("ecp5", "  LUT4 10\n  CCU2C 3\n  TRELLIS_FF 7\n  DP16KD 1\n"), (16, 7, 1, 0))

    def test_logs(self):
        log = "Info:          ICESTORM_LC:  1058/ 1280    82%\nInfo: Max frequency for clock 'a': 70.10 MHz (PASS at 12.00 MHz)\n" \
              "Info: Max frequency for clock 'a': 72.01 MHz (PASS at 12.00 MHz)\n"
        self.assertEqual(families.logic_cells("ice40", log), "1058/1280")
        self.assertIsNone(families.logic_cells("ice40", "no cells"))
        self.assertEqual(families.logic_cells("ecp5", "no cells"), "-")
        self.assertEqual(families.max_frequency(log), "72.01")
        self.assertIsNone(families.max_frequency("Info: routing done\n"))
        # The part's fill, each family by its own logic cell, as nextpnr's table of the part gives it.
        self.assertEqual(families.fill("ice40", log), "1058 of 1280 ICESTORM_LC (82.7 %)")
        gowin = "Info: \t                 IOB:      12/    276     4%\nInfo: \t                LUT4:    1152/   8640    13%\n"
        self.assertEqual(families.fill("gowin", gowin), "1152 of 8640 LUT4 (13.3 %)")
        ecp5 = "Info:     Total LUT4s:      2670/83640     3%\nInfo: \t        TRELLIS_COMB:    2928/  83640     3%\n"
        self.assertEqual(families.fill("ecp5", ecp5), "2928 of 83640 TRELLIS_COMB (3.5 %)")
        self.assertIsNone(families.fill("nexus", ecp5))


if __name__ == "__main__":
    unittest.main()
