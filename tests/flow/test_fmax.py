import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from common import ROM_HX8K, tree, write  # noqa: E402

from sine_flow import build, fmax, table  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Fmax(unittest.TestCase):
    def test_a_source_edited_while_measured_fails_the_measurement(self):
        other = ROM_HX8K.replace("rom_hx8k sine_rom_reg rtl/r/r.f", "rom_other sine_rom_reg rtl/s/s.f")
        root = tree(self, [ROM_HX8K, other], files={"rtl/r/r.f": "a.v\n", "rtl/r/a.v": "module a; endmodule\n",
                                                    "rtl/s/s.f": "b.v\n", "rtl/s/b.v": "module b; endmodule\n",
                                                    "rom.v": "module sine_rom; endmodule\n"})
        shutil.copy(os.path.join(REPO, "rtl", "files.sh"), os.path.join(root, "rtl", "files.sh"))
        runs = table.Table(root).runs
        rom = os.path.join(root, "rom.v")
        before = fmax.source_hashes(root, runs, rom)
        fmax.check_unchanged(root, runs, rom, before)
        write(root, "rtl/s/b.v", "module b; wire w; endmodule\n")
        with self.assertRaisesRegex(build.BuildError, "the sources of rom_other changed"):
            fmax.check_unchanged(root, runs, rom, before)
        write(root, "rom.v", "module sine_rom; wire w; endmodule\n")
        with self.assertRaisesRegex(build.BuildError, "rom_hx8k, rom_other changed"):
            fmax.check_unchanged(root, runs, rom, before)

    def test_runs_measured_alone_merge_into_the_data_file(self):
        old = ("# Written by bench/fmax.sh\n# tool yosys 0.23\nrun  source luts  seed1\n"
               "a    1111   10     100.00\nb    2222   20     200.00\nc    3333   30     300.00\n")
        new = "# Written by bench/fmax.sh\n# tool yosys 0.23\nrun  source luts  seed1\nb    9999   21     210.00\nd    4444   40     400.00\n"
        self.assertEqual(fmax.merge(old, new, ["a", "b", "c", "d"]),
                         "# Written by bench/fmax.sh\n# tool yosys 0.23\nrun  source luts  seed1\n"
                         "a    1111   10     100.00\nb    9999   21     210.00\nc    3333   30     300.00\nd    4444   40     400.00\n")
        # A run no longer in the table goes; rows of other tools or seeds are never mixed.
        self.assertNotIn("c    3333", fmax.merge(old, new, ["a", "b", "d"]))
        for other in (new.replace("0.23", "0.24"), new.replace("seed1", "seed1 seed2")):
            with self.assertRaisesRegex(build.BuildError, "measure every run"):
                fmax.merge(old, other, ["a", "b", "c", "d"])


if __name__ == "__main__":
    unittest.main()
