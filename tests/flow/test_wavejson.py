import json
import unittest

from sine_flow import wavejson

TRACE = """clk:clock rst:bit phase~inc:data q:data
0 1 0x10 x
1 1 0x10 x
0 0 0x10 0x0x
1 0 0x20 5
0 x 0x20 5
"""


class WaveJson(unittest.TestCase):
    def test_lanes(self):
        got = json.loads(wavejson.wavejson(TRACE, 'a "title"'))
        self.assertEqual(got["head"], {"text": 'a "title"'})
        lanes = {lane["name"]: lane for lane in got["signal"]}
        # a clock is drawn level by level; a repeat is a dot; x, or a hex value with an x, unknown
        self.assertEqual(lanes["clk"]["wave"], "lhlhl")
        self.assertEqual(lanes["rst"]["wave"], "h.l.x")
        self.assertEqual(lanes["phase inc"], {"name": "phase inc", "wave": "=..=.", "data": ["0x10", "0x20"]})
        self.assertEqual(lanes["q"], {"name": "q", "wave": "x.x=.", "data": ["5"]})


if __name__ == "__main__":
    unittest.main()
