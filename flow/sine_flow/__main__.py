"""Command-line entries of the flow, for the scripts of bench/, boards/, docs/ and the tests:
    python3 -m sine_flow COMMAND ARGS...   (python3 -m sine_flow help lists them)
The tree's root is the directory above flow/, or --root DIR."""
import argparse
import dataclasses
import os
import sys
import tempfile

from . import build, checks, data, design, families, fmax, pages, readback, render, sources, table, tools, verdict

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def info(args, t):
    run = t.run(args.run)
    fields = {"run": run.run, "top": run.top, "list": run.list,
              "params": ",".join(f"{k}={v}" for k, v in run.params), "synth": ",".join(run.synth),
              "family": run.family, "device": run.device, "package": run.package, "pins": run.pins,
              "clock": run.clock, "floor": run.floor, "kind": run.kind, "toolchains": ",".join(run.toolchains),
              "label": run.label}
    for value in fields.values():
        print(value)


def runs(args, t):
    selected = t.toolchain_runs(args.toolchain) if args.toolchain else t.runs
    selected = [run for run in selected
                if not (args.kind and run.kind not in args.kind) and not (args.not_kind and run.kind in args.not_kind)
                and not (args.family and run.family not in args.family)]
    for run, tier in table.tiers(selected):
        fields = [run.run] + ([run.family] if args.with_family else []) + ([tier] if args.with_tier else [])
        print(":".join(fields))


def verdict_said(said, faults):
    """A verdict's lines, each fault as a test's "mismatch:" line; the exit status, 1 on any fault."""
    print("\n".join(said))
    for fault in faults:
        print(f"mismatch: {fault}")
    return 1 if faults else 0


def write_whole(path, text):
    """A file written whole or not at all: a test that reads it never sees half of one."""
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".part", path)


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m sine_flow", description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.environ.get("SINE_ROM_ROOT") or ROOT)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("runs", help="the runs of the table, in its order")
    p.add_argument("--toolchain", help="those that the toolchain places")
    p.add_argument("--kind", action="append", help="of this kind only (again for more)")
    p.add_argument("--not-kind", action="append", help="not of this kind")
    p.add_argument("--family", action="append", help="of this family only")
    p.add_argument("--with-family", action="store_true", help="each as RUN:FAMILY")
    p.add_argument("--with-tier", action="store_true", help="and then its tier: test for the first of its family, else check")
    def command(name, help, *names):
        """A command and its arguments: NAME, NAME* (any number) or NAME+ (one or more)."""
        p = sub.add_parser(name, help=help)
        for n in names:
            if n[-1] in "*+?":
                p.add_argument(n[:-1], nargs=n[-1])
            else:
                p.add_argument(n)
        return p

    command("toolchain", "a toolchain's tools' prefix (empty for debian), then its data file, one a line", "toolchain")
    command("info", "a run's fields, one a line: " + " ".join(table.RUN_FIELDS) + " label", "run")
    command("synth", "Yosys on a run: OUT.json, OUT.stat, OUT.log", "toolchain", "run", "rom", "out")
    command("synth-top", "the same on other files and top", "toolchain", "run", "top", "out", "files+")
    p = command("place", "nextpnr on a run's netlist at a seed; prints its MHz", "toolchain", "run", "json", "log", "seed")
    p.add_argument("flags", nargs=argparse.REMAINDER)
    command("packer", "the name of the family's packer", "toolchain", "run")
    command("pack", "the family's packer on what place wrote; prints the bitstream", "toolchain", "run", "log")
    p = command("bitstream", "bench/bitstream.sh: a run built into its bitstream in a directory (toolchain: current,"
                " the default, or debian for iCE40)", "run", "dir", "toolchain?")
    p.add_argument("--device", help="another device of the run's family in the same package (ECP5: " +
                   ", ".join(families.DEVICES["ecp5"]) + ")")
    command("resources", "a synthesis's LUTs, FFs, block RAMs and DSPs", "family", "stat")
    command("part-flags", "nextpnr's flags for a run's part", "run")
    command("part-pins", "the list of free pins of a run's Gowin or Nexus part", "run")
    command("version", "the version a tool reports", "tool")
    command("tool-lines", "a data file's tool lines; fails for a tool without a version", "tools*")
    command("toolchain-tools", "the toolchain's Yosys and nextpnr for families", "toolchain", "families*")
    p = command("fmax", "bench/fmax.sh: every run over seeds, into the data files", "toolchains*")
    p.add_argument("--seeds", default="1 2 3 4 5")
    p.add_argument("--runs", nargs="+", help="only these runs, their rows merged into the data files")
    p.add_argument("--jobs", type=int, default=None)
    command("check-run", "a run placed at seed 1 against its data file: OUT.stat, OUT.pnr.log and OUT.json of"
            " synth and place; fails on any fault", "toolchain", "run", "mhz", "stat")
    command("check-build", "a run built in the working directory as its test does it, and judged; fails on any fault",
            "toolchain", "run", "rom")
    command("build-tools", "the tools that check-build runs for a run, one a line", "toolchain", "run")
    p = command("readback", "an ECP5 bitstream of a run read back: its block RAMs hold the table of ROM", "toolchain",
                "run", "bits", "rom", "blocks")
    p.add_argument("--others", type=int, default=0, help="how many block RAMs hold other words")
    command("cell-models", "those modules of Yosys's FAMILY/cells_sim.v, into OUT whole or not at all",
            "out", "family", "modules+")
    command("routed-cells", "into OUT, the current Yosys's models of the cells of a family's routed netlist", "family", "out")
    command("recorded-tool", "the version of a tool that a data file records", "file", "tool")
    command("check-parameters", "every design's parameters (rtl/*/design.txt) in Icarus, Verilator and Yosys, on ROM",
            "rom")
    command("check-tops", "every design's builds (rtl/*/design.txt) in a top of one's own, with each family's"
            " synth_*, on ROM", "rom")
    command("builds", "the designs' builds for a top of one's own, one a line: TOP LIST PARAMS (NAME=VALUE,..., or -)")
    command("timings", "the designs' timing diagrams, one a line: NAME BENCH LIST TITLE (paths from the root, - for"
            " no list)")
    command("models", "the designs' model tests, one a line: NAME PROGRAM DATA...")
    command("pages", "the pages held to the tree and to the tests of a build tree", "build")
    p = command("figures", "docs/figures.sh: the pages' figures from the data files")
    p.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    root = args.root
    try:
        t = table.Table(root)
        c = args.command
        if c == "runs":
            runs(args, t)
        elif c == "toolchain":
            if args.toolchain not in tools.PREFIX:
                raise table.TableError(f"unknown toolchain {args.toolchain} (debian or current)")
            print(tools.PREFIX[args.toolchain])
            print(os.path.join(root, "bench", "data", tools.DATA_FILE[args.toolchain]))
        elif c == "info":
            info(args, t)
        elif c == "synth":
            build.synth(root, args.toolchain, t.run(args.run), args.rom, args.out)
        elif c == "synth-top":
            build.synth_top(root, args.toolchain, t.run(args.run), args.top, args.out, args.files)
        elif c == "place":
            print(build.place(root, args.toolchain, t.run(args.run), args.json, args.log, args.seed, args.flags))
        elif c == "packer":
            run = t.run(args.run)
            packing = families.packing(run.family, tools.PREFIX[args.toolchain], run.run, run.package)
            print(packing[1] if packing else "")
        elif c == "pack":
            print(build.pack(root, args.toolchain, t.run(args.run), args.log) or "")
        elif c == "bitstream":
            run = t.run(args.run)
            if args.device and args.device != run.device:
                if args.device not in families.DEVICES.get(run.family, ()):
                    raise table.TableError(f"{args.device} is not a device that {run.run}'s part can be swapped for"
                                           f" ({', '.join(families.DEVICES.get(run.family, ())) or 'none'})")
                run = dataclasses.replace(run, device=args.device)
            toolchain = args.toolchain or "current"
            if run.family not in table.TOOLCHAINS.get(toolchain, ()):
                raise table.TableError(f"no {toolchain} toolchain places {run.family} (current, or debian for iCE40)")
            missing = [name for name in tools.toolchain_tools(toolchain, [run.family]) if not tools.found(root, name)]
            if missing:
                raise tools.ToolError(f"no {', '.join(missing)}: make deps installs the current toolchain")
            bits, mhz, pins = build.bitstream(root, toolchain, run, os.path.abspath(args.dir), tools.generator(root))
            print(f"{run.run}: {run.label}, on {run.part_name()}")
            print(f"pins: {pins}")
            print(f"Fmax {mhz} MHz at seed 1, aiming at {run.clock} MHz ({toolchain} toolchain)")
            print(f"wrote {bits}, {os.path.getsize(bits)} bytes")
        elif c == "resources":
            with open(args.stat) as f:
                print(*families.resources(args.family, f.read()))
        elif c == "part-flags":
            print(*families.part_flags(t.run(args.run)))
        elif c == "part-pins":
            print(families.part_pin_list(root, t.run(args.run)) or "")
        elif c == "version":
            print(tools.version(root, args.tool))
        elif c == "tool-lines":
            if args.tools:
                print("\n".join(tools.tool_lines(root, args.tools)))
        elif c == "toolchain-tools":
            print("\n".join(tools.toolchain_tools(args.toolchain, args.families)))
        elif c == "fmax":
            return fmax.main(root, t, args.seeds.split(), args.toolchains, args.jobs, args.runs)
        elif c == "check-run":
            base = args.stat[:-len(".stat")] if args.stat.endswith(".stat") else args.stat
            said, faults = verdict.run_faults(root, t, t.run(args.run), args.toolchain, args.mhz,
                                              *verdict.placed(base))
            return verdict_said(said, faults)
        elif c in ("check-build", "readback"):
            run = t.run(args.run)
            if c == "check-build":
                said, faults = checks.check_build(root, t, args.toolchain, run, args.rom)
            else:
                said, faults = readback.ecp5_faults(root, args.toolchain, run, args.bits, args.rom, int(args.blocks),
                                                    args.others)
            return verdict_said(said, faults)
        elif c == "build-tools":
            print("\n".join(checks.tools_needed(args.toolchain, t.run(args.run))))
        elif c == "cell-models":
            with open(os.path.join(tools.yosys_datdir(), args.family, "cells_sim.v"), encoding="utf-8") as f:
                write_whole(args.out, verdict.modules(f.read(), args.modules))
        elif c == "routed-cells":
            write_whole(args.out, verdict.routed_cells(args.family, tools.yowasp_share(root)))
        elif c == "recorded-tool":
            print(data.DataFile(args.file).tools.get(args.tool, ""))
        elif c == "check-parameters":
            with tempfile.TemporaryDirectory() as work:
                said, faults = verdict.parameter_faults(root, os.path.abspath(args.rom), design.designs(root), work)
            return verdict_said(said, faults)
        elif c == "check-tops":
            with tempfile.TemporaryDirectory() as work:
                said, faults = verdict.top_faults(root, os.path.abspath(args.rom), design.designs(root), work,
                                                  int(os.environ.get("SINE_ROM_JOBS") or 1))
            return verdict_said(said, faults)
        elif c == "builds":
            for d in design.designs(root):
                for b in d.builds:
                    print(d.top, b.list, ",".join(f"{n}={v}" for n, v in b.params) or "-")
        elif c == "timings":
            for d in design.designs(root):
                for timing in d.timings:
                    print(timing.name, timing.bench, d.list or "-", timing.title)
        elif c == "models":
            for d in design.designs(root):
                for model in d.models:
                    print(model.name, model.program, *model.data)
        elif c == "pages":
            found = pages.faults(root, args.build)
            for fault in found:
                print(fault)
            if found:
                return 1
            print("the README's length, building.md's tree and verification.md's tests are the tree's")
        elif c == "figures":
            return render.main(root, t, args.check)
    except (table.TableError, data.DataError, build.BuildError, design.DesignError, sources.SourceError,
            tools.ToolError, verdict.VerdictError, OSError) as e:
        print(f"sine_flow {args.command}: {e}", file=sys.stderr)
        return 2 if isinstance(e, table.TableError) else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
