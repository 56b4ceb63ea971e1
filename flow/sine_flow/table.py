"""The one reader of bench/designs.txt: its runs, a line each, and its kinds of run with the targets
that the docs table them against."""
import os
from dataclasses import dataclass

# The toolchains, and the families each places.
TOOLCHAINS = {"debian": ("ice40",), "current": ("ice40", "ecp5", "gowin", "nexus")}
RUN_FIELDS = ("run", "top", "list", "params", "synth", "family", "device", "package", "pins",
              "clock", "floor", "kind", "toolchains")


class TableError(Exception):
    pass


@dataclass(frozen=True)
class Kind:
    name: str
    ratio: float | None  # the median Fmax it must reach, against the ROM alone on its part
    rams: int | None  # the most block RAMs it may take
    fill: float | None  # the most of an iCE40 part's logic cells it may take, %
    build: str  # how the docs name it


@dataclass(frozen=True)
class Run:
    run: str
    top: str
    list: str
    params: tuple  # (NAME, VALUE) pairs
    synth: tuple  # further flags of the synthesis command
    family: str
    device: str
    package: str
    pins: str  # a path from the root of the tree, or "" for pins that nextpnr or pins.py places
    clock: str  # MHz, as the table writes it
    floor: str
    kind: str
    toolchains: tuple
    label: str

    def param(self, name):
        return dict(self.params).get(name)

    def part_name(self):
        """The part as the docs write it: HX8K-CT256, LFE5U-25F-6BG381C, a Gowin part by its number."""
        if self.family == "gowin":
            return self.device
        return f"{self.device}-{self.package}".upper()


def _number(text, what):
    try:
        return float(text)
    except ValueError:
        raise TableError(f"{what} is {text!r}, not a number") from None


def _mhz(text, what):
    _number(text, what)
    return text


def parse(text, path="bench/designs.txt"):
    """The runs and the kinds of a table's text, in its order: ([Run], {name: Kind})."""
    runs, kinds = [], {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        fields = line.split(None, len(RUN_FIELDS))
        if fields[0] == "kind":
            parts = line.split(None, 5)
            if len(parts) < 6:
                raise TableError(f"{where}: a kind line is: kind NAME RATIO RAMS FILL BUILD")
            _, name, ratio, rams, fill, build = parts
            kinds[name] = Kind(name, None if ratio == "-" else _number(ratio, f"{where}: the ratio"),
                               None if rams == "-" else int(_number(rams, f"{where}: the RAMs")),
                               None if fill == "-" else _number(fill, f"{where}: the fill"), build.strip())
            continue
        if len(fields) <= len(RUN_FIELDS):
            raise TableError(f"{where}: the line of {fields[0]} has too few fields")
        values = dict(zip(RUN_FIELDS, fields))
        dash = lambda key: "" if values[key] == "-" else values[key]  # noqa: E731
        params = tuple(tuple(p.split("=", 1)) for p in dash("params").split(",") if p)
        if any(len(p) != 2 for p in params):
            raise TableError(f"{where}: {values['run']}'s params are not NAME=VALUE,...")
        runs.append(Run(values["run"], values["top"], values["list"], params,
                        tuple(f for f in dash("synth").split(",") if f), values["family"], values["device"],
                        values["package"], dash("pins"), _mhz(values["clock"], f"{where}: the clock"),
                        _mhz(values["floor"], f"{where}: the floor"), values["kind"],
                        tuple(values["toolchains"].split(",")), fields[-1].strip()))
    names = [r.run for r in runs]
    for run in runs:
        if names.count(run.run) > 1:
            raise TableError(f"{path}: {run.run} is named by more than one line")
        if run.kind not in kinds:
            raise TableError(f"{path}: {run.run}'s kind is {run.kind}, not one of {', '.join(kinds)}")
        for toolchain in run.toolchains:
            if run.family not in TOOLCHAINS.get(toolchain, ()):
                raise TableError(f"{path}: {run.run} is placed by no {toolchain} toolchain for {run.family}")
    return runs, kinds


class Table:
    """bench/designs.txt under a tree's root."""

    def __init__(self, root, path=None):
        self.root = root
        self.path = path or os.path.join(root, "bench", "designs.txt")
        try:
            with open(self.path, encoding="utf-8") as f:
                text = f.read()
        except OSError as e:
            raise TableError(f"no table of runs: {e}") from None
        self.runs, self.kinds = parse(text, os.path.relpath(self.path, root))

    def run(self, name):
        for run in self.runs:
            if run.run == name:
                return run
        raise TableError(f"no run {name} in bench/designs.txt")

    def over_fill(self, run, cells):
        """Why a placement's logic cells (USED/ALL, or - off iCE40) are more than the run's kind
        allows, or None when they are not."""
        limit = self.kinds[run.kind].fill
        used, _, total = cells.partition("/")
        if limit is None or not (used.isdigit() and total.isdigit() and int(total)):
            return None
        share = 100 * int(used) / int(total)
        if share <= limit:
            return None
        return f"{run.run}: {used} of {total} logic cells, {share:.1f} %, over its kind's {limit:g} %"

    def toolchain_runs(self, toolchain):
        if toolchain not in TOOLCHAINS:
            raise TableError(f"unknown toolchain {toolchain} (debian or current)")
        return [r for r in self.runs if toolchain in r.toolchains]


def tiers(runs):
    """Each run with its tier of tests: "test" for the first run of its family among runs (make test
    builds each family once), "check" for the others (make check builds them all)."""
    seen = set()
    out = []
    for run in runs:
        out.append((run, "check" if run.family in seen else "test"))
        seen.add(run.family)
    return out
