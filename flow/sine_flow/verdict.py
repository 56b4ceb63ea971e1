"""The verdicts on what a test built: a run's placement against its toolchain's data file (its
tools, its figures, its floor, its fill, its DSP blocks' clocks), the designs' parameters in the
tools, and the cell models that the simulations of netlists take, cut from Yosys's files."""
import concurrent.futures
import json
import os
import re
import subprocess

from . import cores, data, families, sources, tools


class VerdictError(Exception):
    pass


def same_tools(root, figures, lesser="floors"):
    """Whether the tools that run now are those the data file records, and what to say of it (what
    is checked else: lesser)."""
    if not figures.tools:
        raise data.DataError(f"{figures.path} records no tool versions")
    said, same = [], True
    for name, recorded in figures.tools.items():
        have = tools.version(root, name)
        if have != recorded:
            said.append(f"{name} {have or '(none)'} differs from the recorded {recorded}: checking {lesser} only")
            same = False
    if same:
        said.append(", ".join(f"{n} {v}" for n, v in figures.tools.items()) + " as recorded: checking the exact figures")
    return same, said


def fusesoc_faults(root, run, core, mhz, rom):
    """A board's FuseSoC build (MHZ as nextpnr printed it at seed 1) against bench/data/fusesoc.txt:
    on any tools it meets its clock; with the tools recorded there and the same sources, its
    figure is the one recorded. Returns (what it says, the faults)."""
    figures = data.DataFile(os.path.join(root, cores.DATA))
    said = [f"{run.run}, FuseSoC's {core} core, seed 1: {mhz} MHz"]
    faults = [] if float(mhz) >= float(run.clock) else [f"{run.run}: FuseSoC's build, {mhz} MHz, misses its {run.clock} MHz clock"]
    try:
        was, recorded = figures.datum(run.run, "source"), figures.datum(run.run, "seed1")
    except data.DataError:
        return said, faults + [f"{run.run}: not measured yet through FuseSoC: sh bench/fusesoc.sh measures it"]
    if was != cores.source_hash(root, run, core, rom):
        return said, faults + [f"{run.run}: its sources or core changed since bench/fusesoc.sh measured it"]
    same, words = same_tools(root, figures, "the clock")
    said += words
    if same and mhz != recorded:
        faults.append(f"{run.run}: {cores.DATA} has {recorded} MHz, FuseSoC's build here {mhz} MHz")
    return said, faults


def constant_clocks(netlist_text):
    """The SB_MAC16 cells of a Yosys JSON netlist's top whose clock is a constant: no DSP blocks."""
    modules = json.loads(netlist_text)["modules"].values()
    top = [m for m in modules if m.get("attributes", {}).get("top")]
    if not top:
        return []
    return sorted(n for n, c in top[0]["cells"].items()
                  if c["type"] == "SB_MAC16" and c["connections"]["CLK"][0] in ("0", "1"))


def placed(base):
    """What run_faults reads of a run synthesized and placed as BASE: BASE.stat, BASE.pnr.log and
    BASE.json."""
    texts = []
    for suffix in (".stat", ".pnr.log", ".json"):
        with open(base + suffix, errors="replace") as f:
            texts.append(f.read())
    return texts


def run_faults(root, table, run, toolchain, mhz, stat_text, pnr_text, netlist_text):
    """A run placed at seed 1 (MHZ as nextpnr printed it, the synthesis's statistics, the placement's
    log and the netlist) against the toolchain's data file: on any tools its block RAMs and DSPs are
    those recorded, no SB_MAC16 has a constant clock, its Fmax reaches its floor and its logic cells
    its kind's fill; with the tools recorded there, its seed-1 figure and every cell count are those
    recorded too. Returns (what it says, the faults)."""
    path = os.path.join(root, "bench", "data", tools.DATA_FILE[toolchain])
    figures = data.DataFile(path)
    luts, ffs, rams, dsps = families.resources(run.family, stat_text)
    said = [f"{run.run}, seed 1: {mhz} MHz; LUTs, FFs, RAMs, DSPs: {luts} {ffs} {rams} {dsps}"]
    try:
        figures.row(run.run)
    except data.DataError:
        measure = f"sh bench/fmax.sh --runs {run.run}"
        return said, [f"{run.run}: not measured yet on the {toolchain} toolchain: {measure} measures it"]
    faults = []
    recorded = {c: figures.datum(run.run, c) for c in ("rams", "dsps", "seed1", "luts", "ffs", "lcs")}
    file = os.path.relpath(path, root)
    if (str(rams), str(dsps)) != (recorded["rams"], recorded["dsps"]):
        faults.append(f"{run.run}: {rams} block RAMs and {dsps} DSPs, where {file} has {recorded['rams']} and {recorded['dsps']}")
    if float(mhz) < float(run.floor):
        faults.append(f"{run.run}: {mhz} MHz, below its floor of {run.floor} MHz")
    cells = families.logic_cells(run.family, pnr_text)
    if cells is None:
        faults.append(f"{run.run}: no logic cells in the placement's log")
    else:
        over = table.over_fill(run, cells)
        if over:
            faults.append(over)
    if dsps:
        faults += [f"{run.run}: a constant clock on {n}" for n in constant_clocks(netlist_text)]
    same, words = same_tools(root, figures)
    said += words
    if same:
        have = f"{mhz} MHz, cells {luts} {ffs}, logic cells {cells}"
        want = f"{recorded['seed1']} MHz, cells {recorded['luts']} {recorded['ffs']}, logic cells {recorded['lcs']}"
        if have != want:
            faults.append(f"{run.run}: {file} has {want}, here {have}: the design changed since bench/fmax.sh measured it")
    return said, faults


def modules(verilog, names):
    """Those modules of a Verilog text, whole, in its order; fails unless every one is there."""
    found, out = set(), []
    for m in re.finditer(r"^module\s+([A-Za-z_][A-Za-z0-9_$]*)\b.*?^[ \t]*endmodule\b.*?$", verilog, re.S | re.M):
        if m.group(1) in names:
            found.add(m.group(1))
            out.append(m.group(0))
    missing = [n for n in names if n not in found]
    if missing:
        raise VerdictError(f"no model of {', '.join(missing)}")
    return "\n".join(out) + "\n"


# The logic and I/O cells that a routed netlist written out by Yosys takes, by family, and the file
# of the current Yosys's share/ that models them. The block RAMs, and the cells that Yosys has no
# model of in that form, are tests/hdl/routed/'s.
ROUTED_CELLS = {
    "ecp5": ("ecp5/common_sim.vh", ("TRELLIS_IO", "TRELLIS_COMB", "LUT4", "LUT2", "PFUMX", "L6MUX21", "TRELLIS_FF")),
    "nexus": ("nexus/cells_sim.v", ("OXIDE_COMB", "OXIDE_FF")),
    "gowin": ("gowin/cells_sim.v", ("LUT1", "LUT2", "LUT3", "LUT4", "MUX2", "MUX2_LUT5", "MUX2_LUT6", "MUX2_LUT7",
                                    "MUX2_LUT8", "DFF", "DFFE", "DFFS", "DFFSE", "DFFR", "DFFRE")),
}
# The models of tests/hdl/routed/ that a family's routed netlist is simulated on, where Yosys's
# own models of its cells do not take it: those whose unconnected inputs tests/boards/routed.py
# ties to 1, as the part's routing reads them, and those taken as they are (Gowin's ALU, whose
# unconnected inputs read 0).
ROUTED_MODELS = {"ecp5": (("DP16KD", "DCCA", "TRELLIS_IO_IN", "TRELLIS_IO_OUT"), ()),
                 "nexus": (("OXIDE_EBR", "SEIO33_CORE", "DCC"), ()),
                 "gowin": (("SP", "IBUF", "OBUF", "BUFG", "GSR", "GOWIN_GND", "GOWIN_VCC"), ("ALU",))}


def routed_cells(family, share):
    """The models of the family's cells in a routed netlist, from Yosys's share/ directory SHARE. ECP5's
    have two lines that Icarus 11 does not take rewritten: an output declared again as a wire, and
    $error in a generate block."""
    if family not in ROUTED_CELLS:
        raise VerdictError(f"no routed-netlist cell models for {family}")
    path, names = ROUTED_CELLS[family]
    with open(os.path.join(share, path), encoding="utf-8") as f:
        text = modules(f.read(), names)
    if family == "ecp5":
        text = re.sub(r"^(\s*)wire FCO = ", r"\1assign FCO = ", text, flags=re.M)
        text = re.sub(r"^(\s*)\$error\(", r"\1initial $display(", text, flags=re.M)
    return text



def _elaborate(tool, rom, design, files, parameter, work):
    """Whether TOOL elaborates the design with the parameter set, and what it printed."""
    top, name, value = design.top, parameter.name, parameter.value
    if tool == "icarus":
        command = ["iverilog", "-g2012", f"-P{top}.{name}={value}", "-s", top, "-o", os.path.join(work, "params.vvp"), rom, *files]
    elif tool == "verilator":
        command = ["verilator", "--lint-only", "--top-module", top, f"-G{name}={value}", rom, *files]
    else:
        script = f"read_verilog {rom} {' '.join(files)}; hierarchy -check -top {top} -chparam {name} {value}"
        command = ["yosys", "-q", "-p", script]
    try:
        p = subprocess.run(command, capture_output=True, text=True, cwd=work, timeout=300)
    except (OSError, subprocess.TimeoutExpired) as e:
        return False, str(e)
    return p.returncode == 0, p.stdout + p.stderr


def parameter_faults(root, rom, designs, work):
    """Each design's parameters in Icarus, Verilator and Yosys, on the generated ROM: a legal value
    elaborates in all three, an illegal one stops each of them naming its check. Returns (what it
    says, the faults)."""
    said, faults = [], []
    for design in [d for d in designs if d.parameters]:
        files = sources.list_files(root, os.path.join(root, design.list))
        for parameter in design.parameters:
            for tool in ("icarus", "verilator", "yosys"):
                ok, out = _elaborate(tool, rom, design, files, parameter, work)
                what = f"{tool}: {design.top} with {parameter.name} = {parameter.value}"
                if not parameter.check and not ok:
                    faults.append(f"{what} does not elaborate:\n{out}")
                elif parameter.check and (ok or parameter.check not in out):
                    faults.append(f"{what} did not stop on {parameter.check}:\n{out}")
            said.append(f"{design.top}, {parameter.name} = {parameter.value}: {parameter.check or 'elaborates'}")
    return said, faults


def latency_sets(design):
    """The builds a design's latency is held to, (list, parameters): its defaults, each build's,
    each legal value of its parameter lines."""
    sets = [(design.list, ())] + [(b.list, b.params) for b in design.builds]
    sets += [(design.list, ((p.name, p.value),)) for p in design.parameters if not p.check]
    return list(dict.fromkeys(sets))


def latency_faults(root, rom, designs, work, models=()):
    """Each design's latency line against the LATENCY that Icarus elaborates, for each build of
    latency_sets, with the models of the DSP cells that builds take. Returns (what it says, the
    faults)."""
    said, faults = [], []
    for design in [d for d in designs if d.latency]:
        for list_file, params in latency_sets(design):
            files = [*models, *sources.list_files(root, os.path.join(root, list_file))]
            what = (f"{design.top} with {', '.join(f'{n} = {v}' for n, v in params) or 'its defaults'}"
                    + ("" if list_file == design.list else f" ({os.path.basename(list_file)})"))
            probe = os.path.join(work, "latency_probe.v")
            with open(probe, "w", encoding="utf-8") as f:
                overrides = ", ".join(f".{n}({v})" for n, v in params)
                f.write(f"module latency_probe;\n    {design.top} {'#(' + overrides + ') ' if params else ''}u ();\n"
                        "    initial $display(\"LATENCY %0d\", u.LATENCY);\nendmodule\n")
            vvp = os.path.join(work, "latency.vvp")
            p = subprocess.run(["iverilog", "-g2012", "-DNO_ICE40_DEFAULT_ASSIGNMENTS", "-s", "latency_probe", "-o", vvp,
                                rom, *files, probe],
                               capture_output=True, text=True)
            if p.returncode == 0:
                p = subprocess.run(["vvp", "-n", vvp], capture_output=True, text=True)
            m = re.search(r"^LATENCY (\d+)$", p.stdout, re.M)
            want = design.latency_of(params)
            if not m or int(m.group(1)) != want:
                faults.append(f"{what}: design.txt gives latency {want}, Icarus "
                              f"{m.group(1) if m else 'none'}{'' if m else ':' + chr(10) + p.stdout + p.stderr}")
            else:
                said.append(f"{what}: latency {want}")
    return said, faults


def ports(verilog, top):
    """The ANSI ports of module TOP in a Verilog text: (direction, range or "", name)."""
    m = re.search(rf"^module\s+{re.escape(top)}\b.*?\)\s*\((.*?)\);", verilog, re.S | re.M) or \
        re.search(rf"^module\s+{re.escape(top)}\s*\((.*?)\);", verilog, re.S | re.M)
    if not m:
        raise VerdictError(f"no module {top} with its ports")
    header = re.sub(r"//[^\n]*", "", m.group(1))
    return re.findall(r"\b(input|output|inout)\s+(?:wire\s+|reg\s+)?(?:signed\s+)?(\[[^\]]*\]\s*)?(\w+)", header)


def own_top(design_top, params, found):
    """A top of one's own, own_top, with the design's ports, around the design with those parameters."""
    decl = ",\n".join("    " + " ".join(w for w in (d, (r or "").strip(), n) if w) for d, r, n in found)
    setting = ", ".join(f".{n}({v})" for n, v in params)
    connect = ", ".join(f".{n}({n})" for _, _, n in found)
    return (f"module own_top (\n{decl}\n);\n    {design_top} {'#(' + setting + ') ' if setting else ''}design ({connect});\n"
            "endmodule\n")


def _synthesize(script, work):
    """Whether Debian's Yosys runs the script, and what it printed."""
    try:
        p = subprocess.run(["yosys", "-q", "-p", script], capture_output=True, text=True, cwd=work, timeout=600)
    except (OSError, subprocess.TimeoutExpired) as e:
        return False, str(e)
    return p.returncode == 0, p.stdout + p.stderr


def top_faults(root, rom, designs, work, jobs=1):
    """Each design's builds (their build lines) as a top of one's own takes them, with every family's
    synth_FAMILY of Debian's Yosys, JOBS at a time: in a top of one's own read in one read_verilog
    with the design's files, and as the design's top with its parameters set by chparam. Returns
    (what it says, the faults)."""
    tasks = []
    for design in designs:
        for i, b in enumerate(design.builds):
            files = sources.list_files(root, os.path.join(root, b.list))
            texts = []
            for path in files:
                with open(path, encoding="utf-8") as f:
                    texts.append(f.read())
            top_file = os.path.join(work, f"own_top_{design.top}_{i}.v")
            with open(top_file, "w", encoding="utf-8") as f:
                f.write(own_top(design.top, b.params, ports("\n".join(texts), design.top)))
            chparams = "".join(f"chparam -set {n} {v} {design.top}; " for n, v in b.params)
            what = f"{design.top} ({os.path.basename(b.list)}, {','.join(f'{n}={v}' for n, v in b.params) or 'defaults'})"
            for family in b.families:
                tasks.append((f"{what}, synth_{family}, a top of one's own",
                              f"read_verilog {rom} {' '.join(files)} {top_file}; synth_{family} -top own_top"))
                tasks.append((f"{what}, synth_{family}, chparam",
                              f"read_verilog {rom} {' '.join(files)}; {chparams}synth_{family} -top {design.top}"))
    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        results = list(pool.map(lambda task: _synthesize(task[1], work), tasks))
    said, faults = [], []
    for (what, _), (ok, out) in zip(tasks, results):
        if ok:
            said.append(what)
        else:
            faults.append(f"{what}:\n{out.strip()[-2000:]}")
    return said, faults
