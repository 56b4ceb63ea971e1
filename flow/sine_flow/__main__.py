"""Command-line entries of the flow, for the scripts of bench/, boards/, docs/ and the tests:
    python3 -m sine_flow COMMAND ARGS...   (python3 -m sine_flow help lists them)
The tree's root is the directory above flow/, or --root DIR."""
import argparse
import dataclasses
import os
import sys

from . import build, cores, data, design, families, fmax, render, requirements, sources, table, tools, verdict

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
    p = command("place", "nextpnr on a run's netlist at a seed; prints its MHz", "toolchain", "run", "json", "log", "seed")
    p.add_argument("flags", nargs=argparse.REMAINDER)
    p = command("bitstream", "bench/bitstream.sh: a run built into its bitstream in a directory (toolchain: current,"
                " the default, or debian for iCE40)", "run", "dir", "toolchain?")
    p.add_argument("--device", help="another device of the run's family in the same package (ECP5: " +
                   ", ".join(families.DEVICES["ecp5"]) + ")")
    command("resources", "a synthesis's LUTs, FFs, block RAMs and DSPs", "family", "stat")
    command("fill", "how much of its part's logic a placement uses, from nextpnr's log", "family", "log")
    command("tool-lines", "a data file's tool lines; fails for a tool without a version", "tools*")
    p = command("fmax", "bench/fmax.sh: every run over seeds, into the data files", "toolchains*")
    p.add_argument("--seeds", default="1 2 3 4 5")
    p.add_argument("--runs", nargs="+", help="only these runs, their rows merged into the data files")
    p.add_argument("--jobs", type=int, default=None)
    p = command("fusesoc", "bench/fusesoc.sh: each board's FuseSoC target built at seed 1, into bench/data/fusesoc.txt")
    p.add_argument("--jobs", type=int, default=None)
    command("timings", "the designs' timing diagrams, one a line: NAME BENCH LIST TITLE (paths from the root, - for"
            " no list)")
    command("models", "the designs' model tests, one a line: NAME PROGRAM DATA...")
    p = command("requirements", "tests/tools.sh: the packages of what the tests need (tests/tools.txt), on a line")
    p.add_argument("--missing", choices=("debian", "pypi"), help="those that bring what is missing here")
    p.add_argument("--all", action="store_true", help="every Debian package")
    p.add_argument("--compiled", action="store_true", help="the WebAssembly tools to run once, to compile them")
    p.add_argument("--tools-folder", action="store_true", help="write build/tools: the pinned tools under the names"
                   " edalize calls them by")
    p = command("figures", "docs/figures.sh: the pages' figures from the data files")
    p.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    root = args.root
    if args.command == "requirements":
        # Needs no table: make deps runs it on a tree of any state.
        if args.missing:
            print(*requirements.missing(root, args.missing))
        elif args.tools_folder:
            print(*requirements.write_tools_folder(root))
        else:
            print(*(requirements.debian_packages(root) if args.all else requirements.compiled(root)))
        return 0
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
        elif c == "place":
            print(build.place(root, args.toolchain, t.run(args.run), args.json, args.log, args.seed, args.flags))
        elif c == "bitstream":
            run = t.run(args.run)
            device = args.device.lower() if args.device else None  # as the docs write it, or the table
            if device and device != run.device:
                if device not in families.DEVICES.get(run.family, ()):
                    raise table.TableError(f"{args.device} is not a device that {run.run}'s part can be swapped for"
                                           f" ({', '.join(families.DEVICES.get(run.family, ())) or 'none'})")
                run = dataclasses.replace(run, device=device)
            toolchain = args.toolchain or "current"
            if run.family not in table.TOOLCHAINS.get(toolchain, ()):
                raise table.TableError(f"no {toolchain} toolchain places {run.family} (current, or debian for iCE40)")
            missing = [name for name in tools.toolchain_tools(toolchain, [run.family]) if not tools.found(root, name)]
            if missing:
                raise tools.ToolError(f"no {', '.join(missing)}: make -C boards deps installs the current toolchain"
                                      " into build/venv")
            bits, mhz, pins = build.bitstream(root, toolchain, run, os.path.abspath(args.dir), tools.generator(root))
            print(f"{run.run}: {run.label}, on {run.part_name()}")
            print(f"pins: {pins}")
            print(f"Fmax {mhz} MHz at seed 1, aiming at {run.clock} MHz ({toolchain} toolchain)")
            print(f"wrote {bits}, {os.path.getsize(bits)} bytes")
        elif c == "resources":
            with open(args.stat) as f:
                print(*families.resources(args.family, f.read()))
        elif c == "fill":
            with open(args.log, encoding="utf-8", errors="replace") as f:
                print(families.fill(args.family, f.read()) or "the log gives no fill")
        elif c == "tool-lines":
            if args.tools:
                print("\n".join(tools.tool_lines(root, args.tools)))
        elif c == "fmax":
            return fmax.main(root, t, args.seeds.split(), args.toolchains, args.jobs, args.runs)
        elif c == "fusesoc":
            return cores.main(root, t, args.jobs or fmax.jobs_default())
        elif c == "timings":
            for d in design.designs(root):
                for timing in d.timings:
                    print(timing.name, timing.bench, d.list or "-", timing.title)
        elif c == "models":
            for d in design.designs(root):
                for model in d.models:
                    print(model.name, model.program, *model.data)
        elif c == "figures":
            return render.main(root, t, args.check)
    except (table.TableError, data.DataError, build.BuildError, cores.CoreError, design.DesignError, sources.SourceError,
            tools.ToolError, verdict.VerdictError, OSError) as e:
        print(f"sine_flow {args.command}: {e}", file=sys.stderr)
        return 2 if isinstance(e, table.TableError) else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
