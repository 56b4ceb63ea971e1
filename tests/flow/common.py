"""What the flow's unit tests share: a table of runs written to a scratch tree."""
import os
import shutil
import tempfile

HEADER = "# run top list params synth family device package pins clock floor kind toolchains label\n"
KINDS = """kind rom   -   -  -  ROM alone
kind dds   0.9 4  -  DDS
kind nco   0.6 8  -  NCO, fabric
kind mul   0.6 8  -  NCO, multipliers
kind board -   -  85 a board's tone
"""
ROM_HX8K = "rom_hx8k sine_rom_reg rtl/r/r.f - - ice40 hx8k ct256 - 300 250 rom debian,current `sine_rom_reg`, alone"


def tree(test, runs, kinds=KINDS, files=None):
    """A scratch tree holding bench/designs.txt of those run lines and kinds, and other files."""
    root = tempfile.mkdtemp()
    test.addCleanup(shutil.rmtree, root)
    write(root, "bench/designs.txt", HEADER + "\n".join(runs) + "\n\n" + kinds)
    for path, text in (files or {}).items():
        write(root, path, text)
    return root


def write(root, path, text):
    path = os.path.join(root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path
