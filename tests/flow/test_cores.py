import os
import shutil
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(__file__))
from common import tree, write  # noqa: E402

from sine_flow import cores, table, verdict  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BOARD = "tiny t rtl/t/t.f - - ice40 hx1k tq144 - 12 24 board debian,current Tiny: `t`"
# A core as the designs' are: a default, a lint, a board's target, a comment in the targets.
CORE = """CAPI=2:
name: sine-rom-gen:dsp:t:1.0.0
targets:
  default:
    description: t's files
    filesets: [rom]
# the board's own target
  lint:
    description: Verilator's lint
    flow: lint
  tiny:
    flow_options:
      nextpnr_options: [--seed, "1"]
    description: a bitstream
    flow: icestorm
provides:
  other: 1
"""
class Cores(unittest.TestCase):
    def setUp(self):
        self.root = tree(self, [BOARD], files={"rtl/t/t.f": "t.v\n", "rtl/t/t.v": "module t; endmodule\n",
                                               "rtl/t/t.core": CORE, "rom.v": "rom\n"})
        shutil.copy(os.path.join(ROOT, "rtl", "files.sh"), os.path.join(self.root, "rtl", "files.sh"))
        self.t = table.Table(self.root)
        self.run = self.t.run("tiny")
        self.core = os.path.join(self.root, "rtl", "t", "t.core")
        self.record(cores.source_hash(self.root, self.run, "t", os.path.join(self.root, "rom.v")), "68.53")

    def record(self, source, mhz):
        write(self.root, cores.DATA, f"# tool yosys 0.23\n# tool fusesoc 2.4.7\nrun core source seed1\ntiny t {source} {mhz}\n")

    def judge(self, mhz="68.53", yosys="0.23"):
        """The verdict on a build of MHZ, with that Yosys and the recorded FuseSoC."""
        versions = {"yosys": yosys, "fusesoc": "2.4.7"}
        with mock.patch.object(verdict.tools, "version", lambda root, name: versions[name]):
            return verdict.fusesoc_faults(self.root, self.run, "t", mhz, os.path.join(self.root, "rom.v"))

    def test_targets(self):
        self.assertEqual(cores.targets(self.core), {"lint": "lint", "tiny": "icestorm"})
        self.assertEqual(cores.targets(self.core, key="description", keep_default=True),
                         {"default": "t's files", "lint": "Verilator's lint", "tiny": "a bitstream"})
        self.assertEqual([(r.run, c) for r, c in cores.boards(self.root, self.t)], [("tiny", "t")])

    def test_as_recorded(self):
        said, faults = self.judge()
        self.assertEqual(faults, [])
        self.assertIn("yosys 0.23, fusesoc 2.4.7 as recorded: checking the exact figures", said)

    def test_faults(self):
        cases = {"another figure": ("68.50", "0.23", ["tiny: bench/data/fusesoc.txt has 68.53 MHz, FuseSoC's build here 68.50 MHz"]),
                 "below the clock, on other tools": ("11.99", "0.9", ["tiny: FuseSoC's build, 11.99 MHz, misses its 12 MHz clock"])}
        for what, (mhz, yosys, want) in cases.items():
            with self.subTest(what):
                self.assertEqual(self.judge(mhz, yosys)[1], want)
        # Another core file (a flag of nextpnr's) is another build.
        write(self.root, "rtl/t/t.core", CORE.replace('"1"', '"2"'))
        self.assertEqual(self.judge()[1], ["tiny: its sources or core changed since bench/fusesoc.sh measured it"])
        write(self.root, cores.DATA, "# tool yosys 0.23\nrun core source seed1\n")
        self.assertEqual(self.judge()[1], ["tiny: not measured yet through FuseSoC: sh bench/fusesoc.sh measures it"])

    def test_other_tools_check_the_clock_only(self):
        said, faults = self.judge("40.00", yosys="0.9")
        self.assertEqual(faults, [])
        self.assertIn("yosys 0.9 differs from the recorded 0.23: checking the clock only", said)


if __name__ == "__main__":
    unittest.main()
