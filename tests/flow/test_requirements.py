import os
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(__file__))
from common import tree, write  # noqa: E402

from sine_flow import requirements  # noqa: E402

LIST = """# comment
tool      sh                  dash
tool      no-such-tool-here   nowhere
tool      no-such-either      nowhere
sanitizer -                   libclang-rt-CLANG-dev
pypi      fake-tool           fake-pkg==1.2.3
pypi      other-tool          other-pkg==0.1
pylib     fake_mod            fake-lib==2.0
"""


class Requirements(unittest.TestCase):
    def setUp(self):
        self.root = tree(self, [], files={"tests/tools.txt": LIST})
        self.venv = os.path.join(self.root, "venv")
        patch = mock.patch.dict(os.environ, {"SINE_ROM_VENV": self.venv})
        patch.start()
        self.addCleanup(patch.stop)

    def test_list(self):
        entries = requirements.parse(LIST, clang="16")
        self.assertEqual([e.name for e in entries], ["sh", "no-such-tool-here", "no-such-either", "-", "fake-tool",
                                                     "other-tool", "fake_mod"])
        self.assertEqual(entries[3].package, "libclang-rt-16-dev")
        for bad in ("tool sh\n", "binary sh dash\n", "tool a b c\n"):
            with self.subTest(line=bad), self.assertRaises(ValueError):
                requirements.parse(bad)
        self.assertEqual(requirements.package(self.root, "fake-tool"), "fake-pkg==1.2.3")
        self.assertEqual(requirements.package(self.root, "unlisted"), "unlisted")

    def test_missing(self):
        # A package once however many of its tools are missing; a present tool's package not at all.
        missing = requirements.missing(self.root, "debian")
        self.assertEqual(missing[0], "nowhere")
        self.assertNotIn("dash", missing)
        self.assertEqual(missing.count("nowhere"), 1)
        self.assertEqual(requirements.debian_packages(self.root)[:2], ["dash", "nowhere"])
        # A PyPI tool counts as there with its command and pip's record of that version.
        self.assertEqual(requirements.missing(self.root, "pypi"), ["fake-pkg==1.2.3", "other-pkg==0.1", "fake-lib==2.0"])
        self.assertNotIn("fake-lib==2.0", requirements.debian_packages(self.root))
        # A PyPI library counts as there with its module and pip's record of that version.
        site = os.path.join(self.venv, "lib", "python3.11", "site-packages")
        os.makedirs(os.path.join(site, "fake_lib-2.0.dist-info"))
        self.assertFalse(requirements.found(self.root, "fake_mod"))
        os.makedirs(os.path.join(site, "fake_mod"))
        self.assertTrue(requirements.found(self.root, "fake_mod"))
        os.chmod(write(self.venv, "bin/fake-tool", "#!/bin/sh\n"), 0o755)
        self.assertFalse(requirements.found(self.root, "fake-tool"))
        os.makedirs(os.path.join(self.venv, "lib", "python3.11", "site-packages", "fake_pkg-1.2.3.dist-info"))
        self.assertTrue(requirements.found(self.root, "fake-tool"))
        self.assertEqual(requirements.missing(self.root, "pypi"), ["other-pkg==0.1"])
        # another version's record is not the pinned one
        os.makedirs(os.path.join(self.venv, "lib", "python3.11", "site-packages", "other_pkg-0.2.dist-info"))
        os.chmod(write(self.venv, "bin/other-tool", "#!/bin/sh\n"), 0o755)
        self.assertEqual(requirements.missing(self.root, "pypi"), ["other-pkg==0.1"])


if __name__ == "__main__":
    unittest.main()
