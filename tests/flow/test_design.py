import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from common import tree, write  # noqa: E402

from sine_flow import design  # noqa: E402

DDS = """# the DDS
top dds
list dds.f
parameter DITHER 2 dds_DITHER_must_be_0_or_1  # refused
parameter DITHER 1 -
timing dds_timing dds_timing_tb.v dds: a reset, then phase_inc = f_clk / 16
model dds dds_test dds.txt
build dds.f DITHER=1,SEED=7 ice40 ecp5
verilate dds_models dds_models dds.f dds_models.v -Wno-X -GA=1
sweep dither dds_dither_sweep `dds`, `DITHER = 1`
"""


class Designs(unittest.TestCase):
    def test_a_design_from_its_folder(self):
        root = tree(self, [], files={"rtl/dds/design.txt": DDS, "rtl/dds/dds.f": "dds.v\n", "rtl/tone/tone.f": "",
                                     "rtl/dds/dds_timing_tb.v": "", "rtl/rom/design.txt": "top sine_rom\n",
                                     "rtl/dds/dds_test.cpp": "", "rtl/dds/dds_models.v": ""})
        found = design.designs(root)
        self.assertEqual(found, [design.Design("rtl/dds", "dds", "rtl/dds/dds.f", (
            design.Parameter("DITHER", "2", "dds_DITHER_must_be_0_or_1"), design.Parameter("DITHER", "1", "")),
            (design.Timing("dds_timing", "rtl/dds/dds_timing_tb.v", "dds: a reset, then phase_inc = f_clk / 16"),),
            (design.Model("dds", "dds_test", ("dds.txt",)),),
            (design.Build("rtl/dds/dds.f", (("DITHER", "1"), ("SEED", "7")), ("ice40", "ecp5")),),
            (design.Verilated("dds_models", "dds_models", ("rtl/dds/dds.f", "rtl/dds/dds_models.v"),
                              ("-Wno-X", "-GA=1")),), (),
            (design.Sweep("dither", "dds_dither_sweep", "`dds`, `DITHER = 1`"),)),
            design.Design("rtl/rom", "sine_rom", "", (), ())])

    def test_refused(self):
        cases = {
            "no top": DDS.replace("top dds\n", ""),
            "parameters without a list": DDS.replace("list dds.f\n", ""),
            "a parameter without its check": DDS.replace("DITHER 1 -", "DITHER 1"),
            "a keyword that is none": DDS + "fmax 16\n",
            "a latency without its defaults": DDS + "latency 16\n",
            "a latency that is no expression": DDS + "latency PHASE_W=4 32 //\n",
            "a timing without its title": DDS + "timing rom_timing rom_timing_tb.v\n",
            "a model's data that is no data file": DDS + "model dds dds_test dds.v\n",
            "a build's parameter without its value": DDS + "build dds.f DITHER ice40\n",
            "a build without a family": DDS + "build dds.f -\n",
            "a Verilated model without its files": DDS + "verilate m m -Wno-X\n",
            "a Verilated model of a file that is none": DDS + "verilate m m m.cpp\n",
            "a Verilated model's file after its arguments": DDS + "verilate m m m.v -Wno-X n.v\n",
            "a sweep without its label": DDS + "sweep dds dds_sweep\n",
            "a sweep's function that is no C++ name": DDS + "sweep dds dds-sweep `dds`\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                with self.assertRaises(design.DesignError):
                    design.parse(text, "rtl/dds")
        root = tree(self, [], files={"rtl/dds/design.txt": DDS})
        with self.assertRaisesRegex(design.DesignError, "no file rtl/dds/dds.f"):
            design.designs(root)
        write(root, "rtl/dds/dds.f", "")
        with self.assertRaisesRegex(design.DesignError, "no file rtl/dds/dds_timing_tb.v"):
            design.designs(root)
        write(root, "rtl/dds/dds_timing_tb.v", "")
        with self.assertRaisesRegex(design.DesignError, "no file rtl/dds/dds_models.v"):
            design.designs(root)
        write(root, "rtl/dds/dds_models.v", "")
        with self.assertRaisesRegex(design.DesignError, "no file rtl/dds/dds_test.cpp"):
            design.designs(root)
        write(root, "rtl/dds/dds_test.cpp", "")
        self.assertEqual(len(design.designs(root)), 1)

    def test_latency(self):
        d = design.parse(DDS + "latency DITHER=0,PHASE_W=4 32 // PHASE_W + 8 + 2 * (DITHER != 0)\n", "rtl/dds")
        cases = [((), 16), ({"DITHER": "1"}, 18), ((("PHASE_W", "2"),), 24), ({"PHASE_W": "8", "DITHER": "1"}, 14)]
        for params, want in cases:
            with self.subTest(params=params):
                self.assertEqual(d.latency_of(params), want)
        nco = design.parse("top nco\nlatency DSP=0 27 if DSP == 0 else 24 if DSP == 1 else 15\n", "rtl/nco")
        self.assertEqual([nco.latency_of({"DSP": v}) for v in "012"], [27, 24, 15])
        self.assertIsNone(design.parse("top sine_rom\n", "rtl/rom").latency_of())
        # Integers and the parameters only: a name without a default, a call, a parameter that is
        # not decimal, none of Python beyond.
        for line in ("latency - W + 1", "latency W=1 __import__('os').getpid()", "latency W=8'h1 W",
                     "latency W=1 W.real", "latency W=1 [W][0]"):
            with self.subTest(line=line), self.assertRaises(design.DesignError):
                design.parse(f"top x\n{line}\n", "rtl/x").latency_of()


if __name__ == "__main__":
    unittest.main()
