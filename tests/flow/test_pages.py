import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from common import write  # noqa: E402

from sine_flow import pages  # noqa: E402

BUILDING = """# Building

## The source tree

- `rtl/`: a folder a design: `dds/` the DDS, `tone/` the boards' modules.
- `boards/`: `icestick/` with its pins.
- `docs/`: these pages.

## Next
- `rtl/`: `ghost/` is not in the source tree's section.
"""

VERIFICATION = """# Tests

| Area | Tests | Runs |
|------|-------|------|
| `tests/hdl/` | `hdl.*` | run.sh |
| `tests/docs/` | `docs.links`, `docs.pages` | run.sh |

- `hdl.fmax.RUN`: a run. `boards.icestick.build` is no area of this build. `sine_flow.build` neither.
"""


class Pages(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        for folder in ("rtl/dds", "rtl/tone", "rtl/__pycache__", "boards/icestick"):
            os.makedirs(os.path.join(self.root, folder))
        write(self.root, "rtl/files.sh", "")
        write(self.root, "docs/building.md", BUILDING)
        write(self.root, "docs/verification.md", VERIFICATION)

    def test_the_tree_as_written(self):
        self.assertEqual(pages.tree_faults(self.root), [])

    def test_a_folder_left_out_or_gone(self):
        os.makedirs(os.path.join(self.root, "boards", "ulx3s"))
        shutil.rmtree(os.path.join(self.root, "rtl", "tone"))
        self.assertEqual(pages.tree_faults(self.root), ["docs/building.md names rtl/tone/, which is not there",
                                                        "docs/building.md does not name boards/ulx3s/"])

    def test_tests_against_ctest(self):
        registered = ["hdl.generate", "hdl.fmax.rom_hx8k", "docs.links", "docs.pages"]
        self.assertEqual(pages.tests_faults(self.root, registered), [])
        cases = {
            "a test the row leaves out": (registered + ["docs.readme"],
                                          ["docs/verification.md's row of tests/docs/ leaves out docs.readme"]),
            "an area without a row": (registered + ["flow.table"], ["docs/verification.md has no row for tests/flow/"]),
            "a test named that is none": ([n for n in registered if n != "docs.pages"] + ["docs.links2"],
                                          ["docs/verification.md's row of tests/docs/ leaves out docs.links2",
                                           "docs/verification.md names docs.pages, which is no test"]),
            "a pattern that matches none": (["hdl.generate", "docs.links", "docs.pages"],
                                            ["docs/verification.md names hdl.fmax.RUN, which is no test"]),
        }
        for what, (names, want) in cases.items():
            with self.subTest(what):
                self.assertEqual(pages.tests_faults(self.root, names), want)

    def test_readme_length(self):
        write(self.root, "README.md", "line\n" * pages.README_LINES)
        self.assertEqual(pages.readme_faults(self.root), [])
        write(self.root, "README.md", "line\n" * (pages.README_LINES + 1))
        self.assertEqual(len(pages.readme_faults(self.root)), 1)


if __name__ == "__main__":
    unittest.main()
