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
    model NAME PROGRAM [DATA...] the test hdl.verilator.NAME: the program PROGRAM, built from
                                 PROGRAM.cpp beside design.txt (with the folder's C++ models,
                                 *_model.cpp, and the tests' shared tests/hdl/verilator/), that
                                 holds the design to its model on the folder's Verilated models,
                                 and the data files of bench/data/ it measures (bench/spectra.sh)
    verilate NAME TOP FILE... [-ARG...]   a Verilated model that the folder's programs drive,
                                 class VNAME: TOP of the generated ROM and the files (.f lists and
                                 .v files beside design.txt), with those Verilator arguments
    generated FILE SCRIPT        FILE beside design.txt is what the Python script SCRIPT beside it
                                 writes from the generated ROM (python3 SCRIPT sine_rom.v), which
                                 hdl.generate holds it to
    sweep NAME FUNCTION LABEL... a signal of the SFDR sweep (bench/sweep.sh, hdl.verilator.sweep),
                                 NAME in bench/data/sweep.txt, LABEL in the docs: FUNCTION(phase_inc,
                                 points), a function of the folder's C++ models that gives the
                                 design's outputs of a tone from a reset (the worst of them counts),
                                 as std::vector<std::vector<double>>
    latency DEFAULTS EXPR...     the design's LATENCY for its parameters: EXPR in Python's syntax
                                 of integers (+ - * // %, comparisons, and, or, not, A if C else
                                 B) over the parameters, each at its value in DEFAULTS
                                 (NAME=VALUE,...) unless given; held to the RTL's by hdl.parameters"""
import ast
import dataclasses
import glob
import os

from . import expression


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
class Verilated:
    name: str  # the model's class is VNAME
    top: str
    files: tuple  # .f lists and .v files, from the root of the tree
    args: tuple  # Verilator's arguments


@dataclasses.dataclass(frozen=True)
class Generated:
    file: str  # from the root of the tree
    script: str


@dataclasses.dataclass(frozen=True)
class Sweep:
    name: str
    function: str
    label: str


@dataclasses.dataclass(frozen=True)
class Design:
    folder: str  # from the root of the tree: rtl/NAME
    top: str
    list: str  # from the root of the tree; "" for none
    parameters: tuple
    timings: tuple = ()
    models: tuple = ()
    builds: tuple = ()
    verilated: tuple = ()  # Verilated models
    latency: tuple = ()  # (the defaults, (NAME, VALUE) pairs; the expression), or none
    sweeps: tuple = ()
    generated: tuple = ()

    def latency_of(self, params=()):
        """The LATENCY of the design with those parameters, (NAME, VALUE) pairs or a dict; None
        for a design without a latency line."""
        if not self.latency:
            return None
        try:
            return expression.latency(*self.latency, params)
        except expression.ExpressionError as e:
            raise DesignError(str(e)) from None


def parse(text, folder):
    path = f"{folder}/design.txt"
    top, list_file = None, ""
    parameters, timings, models, builds, verilated, sweeps, generated = [], [], [], [], [], [], []
    latency = ()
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
        elif words[0] == "latency" and len(words) >= 3 and not latency:
            pairs = [p.partition("=") for p in words[1].split(",")] if words[1] != "-" else []
            if any(not name or not value for name, _, value in pairs):
                raise DesignError(f"{where}: a latency's defaults as NAME=VALUE,... (or -): {words[1]}")
            latency = (tuple((n, v) for n, _, v in pairs), " ".join(words[2:]))
            try:
                ast.parse(latency[1], mode="eval")
            except SyntaxError:
                raise DesignError(f"{where}: a latency's expression that is none: {latency[1]}") from None
        elif words[0] == "verilate" and len(words) >= 4:
            rest = words[3:]
            first_arg = next((k for k, w in enumerate(rest) if w.startswith("-")), len(rest))
            files, args = rest[:first_arg], rest[first_arg:]
            if not files or any(not w.endswith((".f", ".v")) for w in files) or any(not a.startswith("-") for a in args):
                raise DesignError(f"{where}: verilate NAME TOP FILE... [-ARG...], the files .f or .v: {line.strip()}")
            verilated.append(Verilated(words[1], words[2], tuple(f"{folder}/{w}" for w in files), tuple(args)))
        elif words[0] == "generated" and len(words) == 3 and words[2].endswith(".py"):
            generated.append(Generated(f"{folder}/{words[1]}", f"{folder}/{words[2]}"))
        elif words[0] == "sweep" and len(words) >= 4:
            if not words[2].isidentifier():
                raise DesignError(f"{where}: a sweep's function is a C++ name: {words[2]}")
            sweeps.append(Sweep(words[1], words[2], " ".join(words[3:])))
        elif words[0] == "timing" and len(words) >= 4 and words[2].endswith(".v"):
            timings.append(Timing(words[1], f"{folder}/{words[2]}", " ".join(words[3:])))
        else:
            raise DesignError(f"{where}: not a line of a design: {line.strip()}")
    if not top:
        raise DesignError(f"{path}: a design names its top")
    if parameters and not list_file:
        raise DesignError(f"{path}: a design's parameters need its list")
    return Design(folder, top, list_file, tuple(parameters), tuple(timings), tuple(models), tuple(builds),
                  tuple(verilated), latency, tuple(sweeps), tuple(generated))


def designs(root):
    """Every design of the tree, in the order of their folders."""
    found = []
    for path in sorted(glob.glob(os.path.join(root, "rtl", "*", "design.txt"))):
        folder = os.path.relpath(os.path.dirname(path), root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            design = parse(f.read(), folder)
        for needed in ([design.list] * bool(design.list) + [t.bench for t in design.timings] + [b.list for b in design.builds]
                       + [f for v in design.verilated for f in v.files]
                       + [f"{folder}/{m.program}.cpp" for m in design.models]
                       + [f for g in design.generated for f in (g.file, g.script)]):
            if not os.path.isfile(os.path.join(root, needed)):
                raise DesignError(f"{folder}/design.txt: no file {needed}")
        found.append(design)
    return found
