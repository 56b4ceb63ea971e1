"""The designs of the RTL tree, each described by the file design.txt in its folder: its top, its
file list, the values of its parameters that the tools must take or refuse, and its timing
diagrams. A line is a keyword and its words; "#" starts a comment.
    top NAME                     the design's top module
    list FILE.f                  its file list, beside design.txt (none: the generated ROM alone)
    parameter NAME VALUE CHECK   NAME = VALUE elaborates in Icarus, Verilator and Yosys (CHECK -),
                                 or stops each of them, naming CHECK (the module that a guard of
                                 the design instantiates and no file defines)
    timing NAME TB.v TITLE...    the diagram docs/NAME.svg (its WaveJSON docs/NAME.json), drawn
                                 from the run of the testbench TB.v beside design.txt, titled
    build LIST PARAMS FAMILY...  a build that a top of one's own may take: the list beside design.txt
                                 and the parameters (NAME=VALUE,..., or -) on the families whose
                                 Yosys synth_FAMILY must take it (hdl.tops); the lint lints it
    model NAME PROGRAM [DATA...] the test hdl.verilator.NAME: the Verilated program PROGRAM
                                 (tests/hdl/verilator/) that holds the design to its model, and
                                 the data files of bench/data/ it measures (bench/spectra.sh)
    verilate FILE.f...           the lists, beside design.txt, of the design's forms that the
                                 Verilated models' top (tests/hdl/verilator/models.v) holds"""
import dataclasses
import glob
import os


class DesignError(Exception):
    pass


@dataclasses.dataclass(frozen=True)
class Parameter:
    name: str
    value: str
    check: str  # "" where the value is legal


@dataclasses.dataclass(frozen=True)
class Timing:
    name: str
    bench: str  # from the root of the tree
    title: str


@dataclasses.dataclass(frozen=True)
class Build:
    list: str  # from the root of the tree
    params: tuple  # (NAME, VALUE) pairs
    families: tuple


@dataclasses.dataclass(frozen=True)
class Model:
    name: str
    program: str
    data: tuple


@dataclasses.dataclass(frozen=True)
class Design:
    folder: str  # from the root of the tree: rtl/NAME
    top: str
    list: str  # from the root of the tree; "" for none
    parameters: tuple
    timings: tuple = ()
    models: tuple = ()
    builds: tuple = ()
    verilated: tuple = ()  # lists from the root of the tree


def parse(text, folder):
    path = f"{folder}/design.txt"
    top, list_file = None, ""
    parameters, timings, models, builds, verilated = [], [], [], [], []
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        where = f"{path}:{number}"
        if words[0] == "top" and len(words) == 2:
            top = words[1]
        elif words[0] == "list" and len(words) == 2 and words[1].endswith(".f"):
            list_file = f"{folder}/{words[1]}"
        elif words[0] == "parameter" and len(words) == 4:
            parameters.append(Parameter(words[1], words[2], "" if words[3] == "-" else words[3]))
        elif words[0] == "build" and len(words) >= 4 and words[1].endswith(".f"):
            pairs = [] if words[2] == "-" else [p.partition("=") for p in words[2].split(",")]
            if any(not name or not value for name, _, value in pairs):
                raise DesignError(f"{where}: parameters as NAME=VALUE,...: {words[2]}")
            builds.append(Build(f"{folder}/{words[1]}", tuple((n, v) for n, _, v in pairs), tuple(words[3:])))
        elif words[0] == "model" and len(words) >= 3 and all(w.endswith(".txt") for w in words[3:]):
            models.append(Model(words[1], words[2], tuple(words[3:])))
        elif words[0] == "verilate" and len(words) >= 2 and all(w.endswith(".f") for w in words[1:]):
            verilated += [f"{folder}/{w}" for w in words[1:]]
        elif words[0] == "timing" and len(words) >= 4 and words[2].endswith(".v"):
            timings.append(Timing(words[1], f"{folder}/{words[2]}", " ".join(words[3:])))
        else:
            raise DesignError(f"{where}: not a line of a design: {line.strip()}")
    if not top:
        raise DesignError(f"{path}: a design names its top")
    if parameters and not list_file:
        raise DesignError(f"{path}: a design's parameters need its list")
    return Design(folder, top, list_file, tuple(parameters), tuple(timings), tuple(models), tuple(builds),
                  tuple(verilated))


def designs(root):
    """Every design of the tree, in the order of their folders."""
    found = []
    for path in sorted(glob.glob(os.path.join(root, "rtl", "*", "design.txt"))):
        folder = os.path.relpath(os.path.dirname(path), root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            design = parse(f.read(), folder)
        for needed in ([design.list] * bool(design.list) + [t.bench for t in design.timings] + [b.list for b in design.builds]
                       + list(design.verilated)):
            if not os.path.isfile(os.path.join(root, needed)):
                raise DesignError(f"{folder}/design.txt: no file {needed}")
        found.append(design)
    return found
