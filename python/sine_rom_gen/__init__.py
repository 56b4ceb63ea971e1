"""sine_rom_gen from Python: the generator that writes ``sine_rom.v`` (a synchronous 1024 x 16-bit
ROM of the first quarter of a sine wave), its table's words, and the RTL designs built on it
(``dds``, ``nco`` and the rest of the RTL tree, carried as package data) with their latency.

The program is the one ``pip install`` puts on PATH as ``sine_rom_gen``: it takes no arguments and
writes ``sine_rom.v`` in its working directory, printing ``error`` and exiting 1 when it cannot.
"""
from __future__ import annotations

import os
import re
import subprocess
import tempfile
from importlib import metadata

from . import _expression

__all__ = ["__version__", "program", "write", "words", "rtl_dir", "rtl_files", "latency"]

_HERE = os.path.dirname(os.path.abspath(__file__))

try:
    __version__: str = metadata.version("sine-rom-gen")
except metadata.PackageNotFoundError:  # a tree that is not installed
    __version__ = "0+unknown"


def program() -> str:
    """The path of the packaged ``sine_rom_gen`` program."""
    return os.path.join(_HERE, "bin", "sine_rom_gen.exe" if os.name == "nt" else "sine_rom_gen")


def write(directory: str | os.PathLike[str] = ".") -> str:
    """Runs the packaged program in ``directory``, which writes ``sine_rom.v`` there; returns the
    file's path. Raises ``OSError`` when the program fails (it prints ``error`` and exits 1)."""
    p = subprocess.run([program()], cwd=directory, capture_output=True, text=True)
    if p.returncode != 0:
        raise OSError(f"sine_rom_gen failed in {directory} (exit {p.returncode}): {p.stdout.strip()}")
    return os.path.join(os.path.abspath(directory), "sine_rom.v")


def _rom_file() -> str:
    """A ``sine_rom.v`` that stays, for a build that takes sources by path (LiteX): written afresh by
    the packaged program into the user's cache (``$XDG_CACHE_HOME``, else ``~/.cache``), under
    ``sine-rom-gen/VERSION/``, replacing the one there at once."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    folder = os.path.join(cache, "sine-rom-gen", __version__)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "sine_rom.v")
    with tempfile.TemporaryDirectory(dir=folder) as work:
        os.replace(write(work), path)
    return path


def words() -> list[int]:
    """The table's 1024 words, word n at index n, as the program writes them."""
    with tempfile.TemporaryDirectory() as work:
        with open(write(work), encoding="ascii") as f:
            text = f.read()
    found = [(int(n), int(v)) for n, v in re.findall(r"^\s*(\d+):dout<=\s*16'd(\d+);", text, re.M)]
    if [n for n, _ in found] != list(range(1024)):
        raise ValueError("sine_rom.v does not hold the 1024 words in order")
    return [v for _, v in found]


def rtl_dir() -> str:
    """The package's own copy of the RTL tree: a folder a design."""
    return os.path.join(_HERE, "rtl")


def _expand(path: str, seen: list[str]) -> None:
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "-F" and len(words) == 2:
                _expand(os.path.normpath(os.path.join(folder, words[1])), seen)
            elif words[0].startswith("-"):
                raise ValueError(f"{path}:{number}: only -F LIST and paths are read, not {words[0]}")
            else:
                file = os.path.normpath(os.path.join(folder, words[0]))
                if not os.path.isfile(file):
                    raise FileNotFoundError(f"{path}:{number} names {words[0]}, which is not there")
                if file not in seen:
                    seen.append(file)


def rtl_files(design: str, list: str | None = None) -> list[str]:
    """The Verilog files of a design in the order its file list gives them (``NAME.f``, or the
    list named, such as ``nco_ecp5.f``), each once, as absolute paths of the package's copy of the
    RTL tree. The generated ``sine_rom.v`` is not among them: ``write()`` makes it."""
    path = os.path.join(rtl_dir(), design, list or f"{design}.f")
    if not os.path.isfile(path):
        raise FileNotFoundError(f"no file list {os.path.basename(path)} of a design {design}")
    files: list[str] = []
    _expand(path, files)
    return files


def latency(design: str, **parameters: int | str) -> int:
    """The design's ``LATENCY`` for those Verilog parameters (the others at their defaults): the
    enabled clock edges from a phase to its sample, as its folder's ``design.txt`` gives it and
    the RTL elaborates it (``latency("dds")`` 16, ``latency("nco", DSP=1)`` 24)."""
    path = os.path.join(rtl_dir(), design, "design.txt")
    if not os.path.isfile(path):
        raise FileNotFoundError(f"no design {design}")
    with open(path, encoding="utf-8") as f:
        lines = [line.split("#", 1)[0].split() for line in f]
    line = next((w for w in lines if w and w[0] == "latency"), None)
    if not line:
        raise ValueError(f"{design} has no latency")
    defaults = [] if line[1] == "-" else [pair.split("=", 1) for pair in line[1].split(",")]
    return _expression.latency(defaults, " ".join(line[2:]), parameters)
