import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from sine_flow import data  # noqa: E402

TEXT = """# Written by a script
# tool yosys 0.23
# tool nextpnr-ice40 0.4-1+b1
run      source luts seed1  seed2  seed3  seed4
odd      abc    10   100.00 300.00 200.00 150.00
short    abc
"""


class Data(unittest.TestCase):
    def setUp(self):
        self.f = data.DataFile("fmax.txt", TEXT)

    def test_tools_and_columns(self):
        self.assertEqual(self.f.tools, {"yosys": "0.23", "nextpnr-ice40": "0.4-1+b1"})
        self.assertEqual(self.f.datum("odd", "luts"), "10")

    def test_seeds_and_median(self):
        self.assertEqual(self.f.seeds("odd"), [100.0, 300.0, 200.0, 150.0])
        # four seeds: the median is the mean of the middle two
        self.assertEqual(self.f.stats("odd"), (100.0, 300.0, 175.0))
        three = data.DataFile("x", "run seed1 seed2 seed3\nr 3 1 2\n")
        self.assertEqual(three.stats("r"), (1.0, 3.0, 2.0))

    def test_errors(self):
        for call in (lambda: self.f.datum("odd", "lcs"), lambda: self.f.datum("none", "luts"),
                     lambda: self.f.datum("short", "luts"), lambda: self.f.seeds("short"),
                     lambda: data.DataFile("/nonexistent/fmax.txt")):
            with self.assertRaises(data.DataError):
                call()


if __name__ == "__main__":
    unittest.main()
