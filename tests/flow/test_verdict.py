import json
import os
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(__file__))
from common import ROM_HX8K, tree, write  # noqa: E402

from sine_flow import table, verdict  # noqa: E402

# A run with a DSP, its figures as bench/fmax.sh recorded them on tools of a stand-in's version.
DATA = """# Written by bench/fmax.sh
# tool yosys 0.23
run            source            luts   ffs rams dsps       lcs   seed1  seed2
rom_hx8k       009f34c2aa8bda9a   131    42    4    1   150/7680  280.00 290.00
"""
STAT = """     SB_DFF                         42
     SB_LUT4                       131
     SB_MAC16                        1
     SB_RAM40_4K                     4
"""
LOG = "Info:          ICESTORM_LC:   150/ 7680     1%\n"
TOOL = """#!/bin/sh
echo "Yosys $STANDIN_VERSION (git sha1 0)"
"""


def netlist(clock):
    cells = {"mac": {"type": "SB_MAC16", "connections": {"CLK": [clock]}},
             "lut": {"type": "SB_LUT4", "connections": {"I0": [3]}}}
    return json.dumps({"modules": {"top": {"attributes": {"top": "1"}, "cells": cells}, "other": {"attributes": {}, "cells": {}}}})


class Verdict(unittest.TestCase):
    def setUp(self):
        self.root = tree(self, [ROM_HX8K], files={"bench/data/fmax.txt": DATA})
        os.makedirs(os.path.join(self.root, "bin"))
        os.chmod(write(self.root, "bin/yosys", TOOL), 0o755)
        self.t = table.Table(self.root)

    def judge(self, version="0.23", mhz="280.00", stat=STAT, log=LOG, clock=5, run="rom_hx8k"):
        env = {"PATH": os.path.join(self.root, "bin") + os.pathsep + os.environ["PATH"], "STANDIN_VERSION": version}
        with mock.patch.dict(os.environ, env):
            r = self.t.run(run)
            return verdict.run_faults(self.root, self.t, r, "debian", mhz, stat, log, netlist(clock))

    def test_as_recorded(self):
        said, faults = self.judge()
        self.assertEqual(faults, [])
        self.assertIn("yosys 0.23 as recorded: checking the exact figures", said)

    def test_faults(self):
        # Each a real fault of a placement (the floor of ROM_HX8K is 250 MHz).
        cases = {
            "another figure on the recorded tools": (dict(mhz="279.00"), "the design changed since bench/fmax.sh measured it"),
            "another cell count": (dict(stat=STAT.replace("131", "130")), "the design changed since bench/fmax.sh measured it"),
            "a block RAM more": (dict(stat=STAT.replace("4\n", "5\n")), "5 block RAMs and 1 DSPs, where bench/data/fmax.txt has 4 and 1"),
            "below the floor": (dict(mhz="249.99", version="0.9"), "249.99 MHz, below its floor of 250 MHz"),
            "no logic cells": (dict(log="Info: nothing\n", version="0.9"), "no logic cells in the placement's log"),
            "a DSP clocked by a constant": (dict(clock="0"), "a constant clock on mac"),
        }
        for what, (args, fault) in cases.items():
            with self.subTest(what):
                _, faults = self.judge(**args)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(fault, faults[0])

    def test_other_tools_check_floors_only(self):
        said, faults = self.judge(version="0.9", mhz="260.00", stat=STAT.replace("131", "120"))
        self.assertEqual(faults, [])
        self.assertIn("yosys 0.9 differs from the recorded 0.23: checking floors only", said)

    def test_a_run_never_measured(self):
        other = ROM_HX8K.replace("rom_hx8k", "rom_new", 1)
        root = tree(self, [ROM_HX8K, other], files={"bench/data/fmax.txt": DATA})
        t = table.Table(root)
        _, faults = verdict.run_faults(root, t, t.run("rom_new"), "debian", "300.00", STAT, LOG, netlist(5))
        self.assertEqual(faults, ["rom_new: not measured yet on the debian toolchain: sh bench/fmax.sh --runs rom_new measures it"])

    def test_a_top_of_ones_own(self):
        text = """// a design
module dds #(
    parameter DITHER = 0
) (
    input wire clk,
    input wire [31:0] phase_inc,  // its step
    output wire signed [15:0] sample,
    output reg valid
);
endmodule
"""
        found = verdict.ports(text, "dds")
        self.assertEqual([(d, r.strip(), n) for d, r, n in found],
                         [("input", "", "clk"), ("input", "[31:0]", "phase_inc"), ("output", "[15:0]", "sample"),
                          ("output", "", "valid")])
        top = verdict.own_top("dds", (("DITHER", "1"),), found)
        self.assertIn("    input [31:0] phase_inc,\n", top)
        self.assertIn("dds #(.DITHER(1)) design (.clk(clk), .phase_inc(phase_inc), .sample(sample), .valid(valid));", top)
        with self.assertRaises(verdict.VerdictError):
            verdict.ports(text, "nco")

    def test_models_cut_whole(self):
        # An endmodule may be indented (Yosys's Gowin models have one).
        text = "module A(input x);\nendmodule\n// between\nmodule Z;\n\tendmodule\nmodule AB (input y);\n  wire FCO = y;\nendmodule\nmodule C; endmodule\n"
        self.assertEqual(verdict.modules(text, ["AB", "A"]), "module A(input x);\nendmodule\nmodule AB (input y);\n  wire FCO = y;\nendmodule\n")
        with self.assertRaises(verdict.VerdictError):
            verdict.modules(text, ["A", "D"])

    def test_routed_cells_of_ecp5_rewritten_for_icarus(self):
        names = verdict.ROUTED_CELLS["ecp5"][1]
        body = "".join(f"module {n}(input a);\nendmodule\n" for n in names)
        share = os.path.join(self.root, "share")
        write(share, "ecp5/common_sim.vh", body.replace("module LUT4(input a);\n", "module LUT4(input a);\n  wire FCO = a;\n"
                                                        "  if (0) begin\n    $error(\"x\");\n  end\n"))
        cells = verdict.routed_cells("ecp5", share)
        self.assertIn("  assign FCO = a;\n", cells)
        self.assertIn("    initial $display(\"x\");\n", cells)
        self.assertNotIn("wire FCO", cells)
        with self.assertRaises(verdict.VerdictError):
            verdict.routed_cells("ice40", share)


if __name__ == "__main__":
    unittest.main()
