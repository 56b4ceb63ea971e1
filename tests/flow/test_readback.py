import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from sine_flow import readback  # noqa: E402

# A table of 1024 words of 9 bits or more, and 4-bit words for sine_fine's blocks.
WANT = [(a * 37) % 20000 for a in range(1024)]
FINE = [(a * 7) % 16 for a in range(1024)]


def block(index, words):
    """An ecpunpack .bram_init block holding those words, two 9-bit halves a word, low first."""
    halves = [h for w in words for h in (w & 511, w >> 9 & 511)]
    return f".bram_init {index}\n" + "\n".join(" ".join(f"{h:03x}" for h in halves[i:i + 8])
                                               for i in range(0, len(halves), 8)) + "\n"


def fine_block(index):
    halves = [FINE[2 * i] | FINE[2 * i + 1] << 4 for i in range(512)] + [0] * 1536
    return f".bram_init {index}\n" + "\n".join(f"{h:03x}" for h in halves) + "\n"


class Readback(unittest.TestCase):
    def faults(self, config, count, others=0, fine_count=0):
        return readback.bram_faults(config, WANT, count, others, [("sine_fine", FINE, fine_count)])[1]

    def test_the_table_in_every_block(self):
        config = ".device LFE5U-25F\n" + block(3, WANT) + ".tile X\n" + block(4, WANT)
        self.assertEqual(self.faults(config, 2), [])
        self.assertEqual(self.faults(config + fine_block(5) + fine_block(6), 4, fine_count=2), [])

    def test_faults(self):
        wrong = list(WANT)
        wrong[303] += 1
        cases = {
            "a word off": (block(3, WANT) + block(4, wrong), 2, 0, 0, "block RAM 4: 1 words differ, the first at 303"),
            "a block fewer": (block(3, WANT), 2, 0, 0, "1 block RAMs initialised, not 2"),
            "none": (".device X\n", 1, 0, 0, "no block RAM initialised"),
            "other words not allowed": (block(3, WANT) + block(4, wrong), 2, 0, 0, "differ"),
            "the allowed other block missing": (block(3, WANT), 1, 1, 0, "0 block RAMs hold other words, not 1"),
            "sine_fine's blocks missing": (block(3, WANT), 1, 0, 2, "0 block RAMs hold sine_fine's words, not 2, one an instance"),
        }
        for what, (config, count, others, fine_count, fault) in cases.items():
            with self.subTest(what):
                faults = self.faults(config, count, others, fine_count)
                self.assertTrue(any(fault in f for f in faults), faults)
        self.assertEqual(self.faults(block(3, WANT) + block(4, wrong), 2, others=1), [])
        # A generated table's block where the top has no instance of it is one too many.
        self.assertIn("1 block RAMs hold sine_fine's words, not 0, one an instance",
                      self.faults(block(3, WANT) + fine_block(4), 2))
        self.assertEqual(readback.rom_words("".join(f"  {a}:dout<= 16'd{w};\n" for a, w in enumerate(WANT))), WANT)


if __name__ == "__main__":
    unittest.main()
