"""One HDL check, named as its test:  python3 run.py hdl.AREA.NAME
in SINE_ROM_WORK (build/tests/hdl), on the sine_rom.v that hdl.generate writes there. The runs of
bench/designs.txt are built by the flow's package as bench/fmax.sh builds them; the figures that
bench/fmax.sh measured are in bench/data/fmax.txt."""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import (ROOT, cell_models, dsp_models, env, fail, jobs, main, must, need, nonempty, ok, read,  # noqa: E402
                    routed_verilog, run, same, scratch, simulate, stop, write, write_whole)
from sine_flow import build, checks, design, families, table, tools, verdict, wavejson  # noqa: E402
from sine_flow.sources import list_files  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TB = os.path.join(ROOT, "rtl", "sine_rom", "sine_rom_tb.v")
DIR = env("WORK")
ROM = os.path.join(DIR, "sine_rom.v")
ROUTED = os.path.join(HERE, "routed")
def ice40_sim(netlist, name):
    """The iCE40 netlist under the testbench with Yosys's cell models: it passes and agrees with the
    RTL run at every rising edge, q included."""
    models = os.path.join(tools.yosys_datdir(), "ice40", "cells_sim.v")
    if not (ok(["iverilog", "-g2012", "-DNO_ICE40_DEFAULT_ASSIGNMENTS", "-o", f"{name}.vvp", netlist, models, TB])
            and simulate(f"{name}.vvp", f"+trace={name}.trace")):
        stop(f"{name} under the testbench")
    if not same("rtl.trace", f"{name}.trace"):
        stop(f"{name} and the RTL differ")
    return f"{name} and RTL agree at all {len(read('rtl.trace').splitlines())} edges"


def verilated(program, *args):
    """A test program of the Verilated model's build (hdl.verilator.build), which writes its figures
    with the versions of the Verilator and FFTW it was built with, and compares them with bench/data/
    when the data file records the same."""
    path = os.path.join(DIR, "verilated", program)
    if not os.access(path, os.X_OK):
        stop(f"{path} was not built (hdl.verilator.build)")
    if not ok([f"./{program}", *args], cwd=os.path.dirname(path),
              env={**os.environ, "SINE_ROM_DATA": os.path.join(ROOT, "bench", "data")}):
        stop(f"{program}")
    return program


def generate(step):
    if not (ok([env("GEN")]) and same("sine_rom.v", env("GOLDEN"))):
        fail("sine_rom.v differs from the golden file")
    # What the designs' folders generate from the table (their generated lines) is that of these words.
    made = [g for d in design.designs(ROOT) for g in d.generated]
    for g in made:
        text = must([sys.executable, os.path.join(ROOT, g.script), "sine_rom.v"], g.script)
        if text != read(os.path.join(ROOT, g.file)):
            fail(f"{g.file} is not what {g.script} writes from sine_rom.v")
    return f"sine_rom.v for the HDL tests, and {', '.join(os.path.basename(g.file) for g in made)} from it"


def icarus(step):
    need("iverilog", "vvp")
    name = step.split(".")[-1]
    if name == "rtl":
        if not (ok(["iverilog", "-g2012", "-Wall", "-Wno-timescale", "-o", "rtl.vvp", ROM, TB])
                and simulate("rtl.vvp", "+trace=rtl.trace")):
            stop("the ROM's testbench")
        return "the ROM's testbench"
    if name == "gate":
        need("yosys", "yosys-config")
        return ice40_sim("ice40_netlist.v", "gate")
    stop(f"no Icarus test {name}")


def timing(step):
    need("iverilog", "vvp")
    # The timing diagrams in docs/ that the designs' folders give (design.txt), drawn again from a
    # fresh simulation; they must not have changed. docs/timing.sh copies the new WaveJSON from
    # here and renders it.
    found = [(d, t) for d in design.designs(ROOT) for t in d.timings]
    if not found:
        fail("no timing diagram in the designs' folders")
    for d, t in found:
        files = list_files(ROOT, d.list) if d.list else []
        if not ok(["iverilog", "-g2012", "-Wall", "-Wno-timescale", "-o", f"{t.name}.vvp", ROM, *files,
                   os.path.join(ROOT, t.bench)]):
            stop(f"{t.bench} does not compile")
        trace = must(["vvp", "-n", f"{t.name}.vvp"], f"{t.bench}")
        write(f"{t.name}.json", wavejson.wavejson(trace, t.title))
        if read(f"{t.name}.json") != read(os.path.join(ROOT, "docs", f"{t.name}.json")):
            fail(f"docs/{t.name}.json is stale: run docs/timing.sh")
    return "the timing diagrams match the simulation"


def lint(step):
    need("verilator", "yosys-config")
    # Every design on its own, from its file lists, then the test HDL: all silent under -Wall with
    # nothing waived. The testbenches have a `timescale and sine_rom.v none, so they are linted
    # with --timescale, as the README tells users to do.
    commands = []
    said = []

    def lint(*args):
        commands.append(args)
        p = run(["verilator", "--lint-only", "-Wall", *args])
        if p.stdout or p.returncode:
            said.append(f"verilator --lint-only -Wall {' '.join(args)}\n{p.stdout}exit status {p.returncode}")

    # The DSP builds take the SB_MAC16 and MULT9X9 models of Yosys's cells, which cells.vlt keeps
    # out of the lint (in a directory of the lint's own: hdl.verilator.build writes its copy too).
    os.makedirs("lint", exist_ok=True)
    mac = [os.path.join(HERE, "verilator", "cells.vlt"), *dsp_models(os.path.abspath("lint"))]
    bench = ["--timing", "--timescale", "1ns/1ps"]
    lint(ROM)
    runs = table.Table(ROOT).runs
    # Each design once: runs that build the same top from the same list and parameters are one lint.
    for r in {(r.top, r.list, r.params): r for r in runs}.values():
        lint("--top-module", r.top, *(f"-G{k}={v}" for k, v in r.params), *mac, ROM, *list_files(ROOT, r.list))
    designs = design.designs(ROOT)
    # Each build that the designs' folders give for a top of one's own.
    for d in designs:
        for b in d.builds:
            lint("--top-module", d.top, *(f"-G{k}={v}" for k, v in b.params), *mac, ROM, *list_files(ROOT, b.list))
    # Each Verilated model that a design's folder gives, with the arguments its tests build it with.
    for d in designs:
        for v in d.verilated:
            lint("--top-module", v.top, *v.args, *mac, ROM, *verilated_files(v))
    for d in designs:
        for t in d.timings:
            lint(*bench, "--top-module", os.path.basename(t.bench)[:-2], ROM,
                 *(list_files(ROOT, d.list) if d.list else []), os.path.join(ROOT, t.bench))
    # Each board's testbench on its design (rtl/TOP/TOP_tb.v), and each module's testbench on its
    # list (rtl/*/NAME_tb.f, the glob that the module tests read), their includes from rtl/.
    for r in runs:
        if r.kind == "board":
            lint(*bench, "--top-module", f"{r.top}_tb", f"-I{ROOT}/rtl", ROM, *list_files(ROOT, r.list),
                 os.path.join(ROOT, "rtl", r.top, f"{r.top}_tb.v"))
    # The models of tests/hdl/routed, each on its own.
    for model in sorted(glob.glob(os.path.join(ROUTED, "*.v"))):
        lint("--top-module", os.path.basename(model)[:-2], model)
    for bench_list in sorted(glob.glob(os.path.join(ROOT, "rtl", "*", "*_tb.f"))):
        lint(*bench, "--top-module", os.path.basename(bench_list)[:-2], f"-I{ROOT}/rtl", *mac, ROM,
             *list_files(ROOT, bench_list))
    if said:
        print("\n".join(said))
        fail("verilator -Wall reported the above")
    return f"{len(commands)} lint runs silent"


def yosys(step):
    need("yosys")
    family = step.split(".")[-1]
    # The family's line in families.txt: the block-RAM cells, the other cells allowed, the command.
    lines = [line.split() for line in read(os.path.join(HERE, "families.txt")).splitlines()
             if line.strip() and not line.startswith("#")]
    line = next((words for words in lines if words[0] == family), None)
    if not line:
        print(f"unknown family: {family}")
        sys.exit(2)
    count, cell, allowed, command = line[1], line[2], line[3], " ".join(line[4:])
    others = f"t:* t:{cell} %d" + "".join(f" t:{t} %d" for t in allowed.split(",") if t != "-")
    must(["yosys", "-q", "-l", f"{family}.log", "-p",
          f"read_verilog {ROM}; {command} -top sine_rom; tee -o {family}.stat stat; "
          f"select -assert-count {count} t:{cell}; select -assert-none {others}; "
          f"write_verilog -noattr {family}_netlist.v; write_json {family}.json"], f"Yosys's {command}")
    print(read(f"{family}.stat"))
    return f"{command}: {count} {cell}"


def nextpnr(step):
    need("nextpnr-ice40", "icepack")
    name = step.split(".")[-1]
    # The iCE40 netlist of the family test, on the part and pins of the run rom_PART (sine_rom_reg,
    # whose ports are those of sine_rom), packed into a bitstream.
    r = table.Table(ROOT).run(f"rom_{name}")
    must(["nextpnr-ice40", *families.part_flags(r), "--pcf", os.path.join(ROOT, r.pins), "--json", "ice40.json",
          "--asc", f"{name}.asc", "--log", f"{name}.pnr.log"], "nextpnr-ice40")
    placed = [line for line in read(f"{name}.pnr.log").splitlines()
              if any(f"ICESTORM_{c}:" in line for c in ("LC", "RAM", "IO")) and "/" in line]
    print("\n".join(placed))
    if not any(line.split("ICESTORM_RAM:")[-1].strip().startswith("4/") for line in placed):
        stop("not 4 block RAMs placed")
    must(["icepack", f"{name}.asc", f"{name}.bin"], "icepack")
    return f"{name}.bin, {os.path.getsize(name + '.bin')} bytes"


def bitstream(step):
    need("iceunpack", "icebox_vlog", "iverilog", "vvp", "yosys", "yosys-config")
    name = step.split(".")[-1]
    r = table.Table(ROOT).run(f"rom_{name}")
    # The bitstream read back into a netlist, under the same testbench, edge for edge as the RTL.
    must(["iceunpack", f"{name}.bin", f"{name}.unpacked.asc"], "iceunpack")
    write(f"{name}.bitstream.v", must(["icebox_vlog", "-c", "-p", os.path.join(ROOT, r.pins), "-n", "sine_rom",
                                       f"{name}.unpacked.asc"], "icebox_vlog"))
    return ice40_sim(f"{name}.bitstream.v", f"{name}.bitstream")


def tops(step):
    need("yosys")
    # Each design's builds, as its folder's design.txt gives them, in a top of one's own read with
    # the design's files in one read_verilog, and as the design's top after chparam, through each
    # family's synth_* of Debian's Yosys.
    said, faults = verdict.top_faults(ROOT, ROM, design.designs(ROOT), scratch(), jobs())
    return judged(said, faults, "every build from a top of one's own and after chparam")


def parameters(step):
    need("iverilog", "verilator", "yosys")
    need("yosys-config")
    # Each design's parameters, as its folder's design.txt gives them: a value out of range stops
    # Icarus, Verilator and Yosys, each naming the check; the values in range elaborate in all three.
    # And its latency line, for each build and legal value, is the LATENCY that Icarus elaborates.
    designs, work = design.designs(ROOT), scratch()
    said, faults = verdict.parameter_faults(ROOT, ROM, designs, work)
    judged(said, faults, "")
    said, faults = verdict.latency_faults(ROOT, ROM, designs, work, dsp_models(work))
    return judged(said, faults, "parameters out of range stop all three tools; the latency lines are the RTL's")


def judged(said, faults, what):
    print("\n".join(said))
    for fault in faults:
        fail(fault)
    return what


def fmax(step):
    # A run of bench/designs.txt, synthesized and placed at seed 1 as bench/fmax.sh does it, on
    # Debian's tools (hdl.fmax.RUN) or the current ones (hdl.current.RUN), against the figures it
    # recorded for that toolchain; on the current one packed into a bitstream (Debian's iCE40
    # bitstreams are those of hdl.nextpnr.* and the boards' tests), and an ECP5 one read back:
    # every block RAM's initial words the table's (or a table that a design's folder generates from it,
    # a block an instance), in as many blocks as the synthesis took.
    toolchain = "current" if step.startswith("hdl.current.") else env("TOOLCHAIN", "debian")
    t = table.Table(ROOT)
    r = t.run(step.split(".", 2)[2])
    need(*checks.tools_needed(toolchain, r))
    os.makedirs(toolchain, exist_ok=True)
    os.chdir(toolchain)
    return judged(*checks.check_build(ROOT, t, toolchain, r, ROM), r.run)


def command(step):
    # bench/bitstream.sh, the one command for a bitstream, on the ROM alone of each family with the
    # current toolchain, into a directory under /tmp, which the WebAssembly tools cannot see by
    # its absolute path; and a family that the toolchain named does not place, refused.
    runs = table.Table(ROOT).toolchain_runs("current")
    roms = [next(r for r in runs if r.kind == "rom" and r.family == family) for family in families.FAMILIES]
    packed = {r.run: families.packing(r.family, tools.PREFIX["current"], r.run, r.package) for r in roms}
    need(*tools.toolchain_tools("current", families.FAMILIES), *(packing[1] for packing in packed.values()))
    work = scratch()
    for r in roms:
        bits = os.path.join(work, r.run, packed[r.run][3])
        p = run(["sh", os.path.join(ROOT, "bench", "bitstream.sh"), r.run, os.path.join(work, r.run)])
        print("\n".join("  " + line for line in p.stdout.splitlines()))
        if p.returncode != 0 or not nonempty(bits) or f"wrote {bits}" not in p.stdout:
            fail(f"bench/bitstream.sh {r.run} wrote no {os.path.basename(bits)} (exit {p.returncode})")
        if "\npins: " not in "\n" + p.stdout:
            fail(f"bench/bitstream.sh {r.run} did not say where its pins came from")
    p = run(["sh", os.path.join(ROOT, "bench", "bitstream.sh"), "rom_ecp5_25", os.path.join(work, "refused"), "debian"])
    print(f"ECP5 on Debian's toolchain: {p.stdout.strip()}")
    if p.returncode == 0:
        fail("an ECP5 run built on Debian's toolchain")
    if os.path.exists(os.path.join(work, "refused")):
        fail(f"the refused run wrote {work}/refused")
    return "bench/bitstream.sh: a bitstream of each family, in a directory under /tmp"


def routed_netlist(r, top, out, files, models, cells):
    """top of files synthesized and placed on the run's part at seed 1, nextpnr's routed netlist
    made ready to simulate (tests/boards/routed.py) and written out by Yosys as out.routed.v, its
    top TOP_routed, in the pads of out.pads.v. A ROM alone has no path from register to register,
    so nextpnr gives no figure: what counts is the netlist."""
    build.synth_top(ROOT, "current", r, top, out, files)
    if os.path.exists(f"{out}.routed.json"):
        os.remove(f"{out}.routed.json")
    try:
        build.place(ROOT, "current", r, f"{out}.json", f"{out}.pnr.log", 1, ["--write", f"{out}.routed.json"])
    except build.BuildError:
        pass
    if not nonempty(f"{out}.routed.json"):
        print("\n".join(read(f"{out}.pnr.log").splitlines()[-20:]))
        stop(f"nextpnr wrote no routed netlist of {top}")
    tied, taken = models
    routed_verilog(f"{out}.routed.json", f"{out}.sim.json", f"{out}.routed.v", f"{top}_routed", tied, [cells, *taken])
    write(f"{out}.pads.v", must([sys.executable, os.path.join(ROOT, "tests", "boards", "routed.py"), "top",
                                 f"{out}.routed.json", top], "routed.py top"))


def routed(step):
    # A run of kind rom, its top synthesized by the current Yosys and placed by the current nextpnr
    # on the run's part; nextpnr's routed netlist, written out as Verilog, passes the top's own
    # testbench (TOP_tb.f beside its list), as the RTL does. Its cells are modelled by Yosys's
    # models of the family's logic and I/O cells, where they take the netlist, and by
    # tests/hdl/routed/ for the block RAM and the cells Yosys has no model of in that form.
    r = table.Table(ROOT).run(step.split(".", 2)[2])
    need(*tools.toolchain_tools("current", [r.family]), "iverilog", "vvp")
    if r.family not in verdict.ROUTED_MODELS:
        stop(f"no routed-netlist models for {r.family}")
    os.makedirs("routed", exist_ok=True)
    os.chdir("routed")
    cells = f"{r.run}.cells.v"
    write_whole(cells, verdict.routed_cells(r.family, tools.yowasp_share(ROOT)))
    tied, taken = ([os.path.join(ROUTED, f"{m}.v") for m in names] for names in verdict.ROUTED_MODELS[r.family])
    models = (tied, taken)
    bench_list = os.path.join(ROOT, os.path.dirname(r.list), f"{r.top}_tb.f")
    if not os.path.isfile(bench_list):
        stop(f"{r.top} has no testbench list {os.path.relpath(bench_list, ROOT)}")
    design_files = list_files(ROOT, r.list)
    routed_netlist(r, r.top, r.run, [ROM, *design_files], models, cells)
    # The testbench's own files: its list's, less the design's.
    bench_files = [f for f in list_files(ROOT, bench_list) if f not in design_files]
    must(["iverilog", "-g2012", "-s", f"{r.top}_tb", "-o", f"{r.run}.vvp", f"{r.run}.pads.v", f"{r.run}.routed.v",
          cells, *tied, *taken, *bench_files], f"Icarus did not build the routed netlist of {r.run}")
    if not simulate(f"{r.run}.vvp"):
        fail(f"{r.run}: {r.top}_tb on the routed netlist of {r.top}")
    # On ECP5 each table that a design's folder generates from the ROM too, alone, which takes a
    # block RAM of a form of its own: its testbench (NAME_tb.f beside it) on the routed netlist,
    # edge for edge as on the RTL (in files of the run's own: the other ECP5 run's test may run at
    # the same time).
    if r.family == "ecp5":
        for g in [g for d in design.designs(ROOT) for g in d.generated]:
            name = os.path.basename(g.file)[:-2]
            tb_list = os.path.join(ROOT, os.path.dirname(g.file), f"{name}_tb.f")
            if not os.path.isfile(tb_list):
                fail(f"{g.file} has no testbench list {os.path.relpath(tb_list, ROOT)}")
                continue
            table_file = os.path.join(ROOT, g.file)
            tb_files = [f for f in list_files(ROOT, tb_list) if f != table_file]
            out = f"{r.run}.{name}"
            routed_netlist(r, name, out, [table_file], models, cells)
            if "DP16KD" not in read(f"{out}.routed.v"):
                fail(f"{name} is not in a block RAM")
            if not (ok(["iverilog", "-g2012", "-s", f"{name}_tb", "-o", f"{out}.rtl.vvp", table_file, *tb_files])
                    and simulate(f"{out}.rtl.vvp", f"+trace={out}.rtl.trace")):
                fail(f"{name}'s testbench on the RTL")
            must(["iverilog", "-g2012", "-s", f"{name}_tb", "-o", f"{out}.vvp", f"{out}.pads.v", f"{out}.routed.v", cells,
                  *tied, *taken, *tb_files], f"Icarus did not build the routed {name}")
            if not simulate(f"{out}.vvp", f"+trace={out}.trace"):
                fail(f"{name}'s testbench on the routed netlist")
            if same(f"{out}.rtl.trace", f"{out}.trace"):
                print(f"{name}: the routed netlist and RTL agree at all {len(read(out + '.trace').splitlines())} edges")
            else:
                fail(f"{name}: the routed netlist and the RTL differ")
    return f"{r.run}: the routed netlists as the RTL"


def pins(step):
    need("gowin_pack")
    # Each Gowin part's list of free pins in bench/pins/, as Apicula's chip database gives it.
    parts = {}
    for r in table.Table(ROOT).runs:
        if r.family == "gowin":
            parts.setdefault(r.device, r)
    if not parts:
        fail("no Gowin run in bench/designs.txt")
    for device, r in sorted(parts.items()):
        listed = families.part_pin_list(ROOT, r)
        p = run([os.path.join(tools.venv(ROOT), "bin", "python"), os.path.join(ROOT, "bench", "pins.py"),
                 "gowin-pins", device, r.package])
        if p.returncode != 0:
            print(p.stdout)
            fail(f"pins.py gowin-pins {device} {r.package}")
        elif p.stdout != read(listed):
            fail(f"{os.path.relpath(listed, ROOT)} is not Apicula's list of {device}")
        else:
            print(f"{device}: {sum(1 for line in p.stdout.splitlines() if not line.startswith('#'))} free pins,"
                  " as Apicula gives them")
    return "the Gowin parts' pins as Apicula gives them"


def verilated_files(v):
    """The files of a Verilated model: its lists' files and its own, in order, each once."""
    files = [f for path in v.files for f in (list_files(ROOT, path) if path.endswith(".f") else [os.path.join(ROOT, path)])]
    return list(dict.fromkeys(files))


def designs_cmake(designs):
    """The designs' Verilated models and model tests, as calls of tests/hdl/verilator's functions."""
    lines = []
    quoted = lambda paths: " ".join(f'"{p}"' for p in paths)  # noqa: E731
    for d in designs:
        if not (d.models or d.verilated):
            continue
        folder = os.path.join(ROOT, d.folder)
        name = os.path.basename(d.folder)
        lines.append(f'set(folder_dir_{name} "{folder}")')
        cmodels = sorted(glob.glob(os.path.join(folder, "*_model.cpp")))
        if cmodels:
            lines.append(f"design_sources({name} {quoted(cmodels)})")
        for v in d.verilated:
            args = f" ARGS {' '.join(v.args)}" if v.args else ""
            lines.append(f"design_model({name} {v.name} {v.top} FILES {quoted(verilated_files(v))}{args})")
        for m in d.models:
            lines.append(f'design_program({name} {m.program} "{os.path.join(folder, m.program + ".cpp")}")')
    return "\n".join(lines) + "\n"


def sweep_signals(designs):
    """The sweep's table of the designs' signals (tests/hdl/verilator/sweep.h), as C++."""
    signals = [(d, w) for d in designs for w in d.sweeps]
    c = lambda text: '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'  # noqa: E731
    lines = ["// The designs' signals of the SFDR sweep, from their folders' design.txt (tests/hdl/run.py).",
             '#include "sweep.h"', ""]
    lines += [f"std::vector<std::vector<double>> {w.function}(uint32_t inc, unsigned points);" for _, w in signals]
    lines += ["", "const std::vector<SweepSignal> &design_signals() {",
              "    static const std::vector<SweepSignal> signals = {"]
    lines += [f"        {{{c(w.name)}, {c(w.label)}, {w.function}}}," for _, w in signals]
    lines += ["    };", "    return signals;", "}"]
    return "\n".join(lines) + "\n"


def verilator_build(step):
    need("verilator", "yosys-config", "gtest/gtest.h", "fftw3.h")
    # The designs' Verilated models and model tests, as their folders give them, with Yosys's
    # SB_MAC16 model for the NCO's DSP build, and the sweep.
    extra = [os.path.join(HERE, "verilator", "cells.vlt"), cell_models(os.path.join(DIR, "SB_MAC16.v"), "ice40", "SB_MAC16")]
    write("designs.cmake", designs_cmake(design.designs(ROOT)))
    write("sweep_signals.cpp", sweep_signals(design.designs(ROOT)))
    must(["cmake", "-S", os.path.join(HERE, "verilator"), "-B", "verilated", "-G", env("CMAKE_GENERATOR"),
          "-DCMAKE_BUILD_TYPE=Release", f"-DROM_FILE={ROM}", f"-DSOURCE_DIR={ROOT}/src",
          "-DEXTRA_FILES=" + ";".join(extra), f"-DDESIGNS_FILE={DIR}/designs.cmake",
          f"-DSWEEP_FILE={DIR}/sweep_signals.cpp"],
         "the Verilated models' configuration", log="verilated.log")
    must(["cmake", "--build", "verilated", "-j", str(jobs())], "the Verilated models' build")
    programs = [m.program for d in design.designs(ROOT) for m in d.models]
    return f"built {len(programs)} model tests on the designs' Verilated models, and the sweep"


def verilator_run(step):
    need("verilator")
    name = step.split(".")[-1]
    if name == "sweep":
        # A fixed part of the SFDR sweep measured again, against bench/data/sweep.txt.
        return verilated("sweep", "--check", os.path.join(ROOT, "bench", "data", "sweep.txt"), "40")
    # A design's model test, as the model line of its folder's design.txt names it.
    program = next((m.program for d in design.designs(ROOT) for m in d.models if m.name == name), None)
    if not program:
        print(f"no model {name} in the designs' folders")
        sys.exit(2)
    return verilated(program)


os.chdir(DIR)
main({"hdl.generate": generate, "hdl.icarus.timing": timing, "hdl.icarus.*": icarus, "hdl.verilator.lint": lint,
      "hdl.verilator.build": verilator_build, "hdl.verilator.*": verilator_run, "hdl.yosys.*": yosys,
      "hdl.nextpnr.*": nextpnr, "hdl.bitstream.*": bitstream, "hdl.tops": tops, "hdl.parameters": parameters,
      "hdl.fmax.*": fmax, "hdl.current.*": fmax, "hdl.command": command, "hdl.routed.*": routed, "hdl.pins": pins})
