"""bench/fmax.sh: the Fmax of every run (or of those named) over nextpnr seeds, on each toolchain
found, into the toolchain's data file, which the docs quote and the tests check."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

from . import build, data, families, sources, tools

SEEDS = ["1", "2", "3", "4", "5"]
HEADER = """# Written by bench/fmax.sh: Fmax in MHz at each nextpnr seed, as nextpnr printed it, with the
# cells of the netlist, the logic cells of the first seed's placement (iCE40: used/all),
# and a hash of what it was built from (flow/sine_flow), for each run of bench/designs.txt;
# the tools it was measured with:"""


def data_path(root, toolchain):
    return os.path.join(root, "bench", "data", tools.DATA_FILE[toolchain])


def run_families(table, toolchain):
    return sorted({r.family for r in table.toolchain_runs(toolchain)})


def found(root, table, toolchain):
    return all(tools.found(root, name) for name in tools.toolchain_tools(toolchain, run_families(table, toolchain)))


def jobs_default():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 2


def source_hashes(root, runs, rom):
    return {r.run: sources.source_hash(root, r, rom) for r in runs}


def check_unchanged(root, runs, rom, before):
    """Fails for the runs whose sources differ from their hashes in before, taken when their
    measurement began: their figures may come from a file half edited."""
    changed = [r.run for r in runs if sources.source_hash(root, r, rom) != before[r.run]]
    if changed:
        raise build.BuildError("the sources of " + ", ".join(changed) + " changed while they were measured")


def _rows(text):
    """A data file's tool lines, its columns' line and its rows by run, as written."""
    tool_lines, columns, rows = [], None, {}
    for line in text.splitlines():
        if line.startswith("# tool "):
            tool_lines.append(line)
        elif line.startswith("#") or not line.strip():
            continue
        elif columns is None:
            columns = line
        else:
            rows[line.split()[0]] = line
    return tool_lines, columns, rows


def merge(old, new, order):
    """The text NEW, of the runs just measured, with the rows of OLD for every other run of ORDER (the
    table's runs, in its order): fails unless both were measured with the same tools and seeds."""
    old_tools, old_columns, old_rows = _rows(old)
    new_tools, new_columns, new_rows = _rows(new)
    if old_tools != new_tools or old_columns.split() != new_columns.split():
        raise build.BuildError("the tools or the seeds differ from those of the data file: measure every run"
                               " (bench/fmax.sh)")
    rows = [new_rows.get(run) or old_rows.get(run) for run in order]
    head = new.split(new_columns + "\n", 1)[0]
    return head + new_columns + "\n" + "".join(row + "\n" for row in rows if row)


def measure(root, table, toolchain, seeds, work, rom, pool, names=None):
    """The data file's text for the toolchain (for the runs named, or every run), measured in
    work/TOOLCHAIN."""
    runs = [r for r in table.toolchain_runs(toolchain) if names is None or r.run in names]
    before = source_hashes(root, runs, rom)
    os.makedirs(os.path.join(work, toolchain))
    base = {r.run: os.path.join(toolchain, r.run) for r in runs}  # from work, the working directory
    for f in [pool.submit(build.synth, root, toolchain, r, rom, base[r.run]) for r in runs]:
        f.result()
    placed = {(r.run, s): pool.submit(build.place, root, toolchain, r, base[r.run] + ".json",
                                      f"{base[r.run]}.{s}.log", s) for r in runs for s in seeds}
    mhz = {key: f.result() for key, f in placed.items()}
    check_unchanged(root, runs, rom, before)
    lines = [HEADER, *tools.tool_lines(root, tools.toolchain_tools(toolchain, run_families(table, toolchain)))]
    lines.append(f"{'run':<14} {'source':<16} {'luts':>5} {'ffs':>5} {'rams':>4} {'dsps':>4} {'lcs':>9} "
                 + "".join(f" {'seed' + s:>6}" for s in seeds))
    for r in runs:
        with open(base[r.run] + ".stat") as f:
            luts, ffs, rams, dsps = families.resources(r.family, f.read())
        with open(f"{base[r.run]}.{seeds[0]}.log", errors="replace") as f:
            cells = families.logic_cells(r.family, f.read())
        if cells is None:
            raise build.BuildError(f"no logic cells in {base[r.run]}.{seeds[0]}.log")
        lines.append(f"{r.run:<14} {before[r.run]:<16} {luts:>5} {ffs:>5} {rams:>4} {dsps:>4} {cells:>9} "
                     + "".join(f" {mhz[r.run, s]:>6}" for s in seeds))
    return "\n".join(lines) + "\n"


def main(root, table, seeds, toolchains, jobs, names=None):
    gen = tools.generator(root)
    jobs = jobs or int(os.environ.get("SINE_ROM_JOBS") or jobs_default())
    if names:
        for name in names:
            table.run(name)  # fails for a run that is none
    if not toolchains:
        toolchains = [t for t in ("debian", "current") if found(root, table, t)]
        if names:
            toolchains = [t for t in toolchains if any(r.run in names for r in table.toolchain_runs(t))]
    if not toolchains:
        print("fmax.sh: no toolchain found (yosys and nextpnr, or make deps)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp()
    keep = False
    try:
        if subprocess.run([gen], cwd=work).returncode != 0:
            print(f"fmax.sh: {gen} failed", file=sys.stderr)
            return 1
        here = os.getcwd()
        os.chdir(work)  # the tools take paths from here
        try:
            with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
                for toolchain in toolchains:
                    print(f"toolchain {toolchain}:", flush=True)
                    text = measure(root, table, toolchain, seeds, work, "sine_rom.v", pool, names)
                    figures = data.DataFile(toolchain, text)
                    for r in table.toolchain_runs(toolchain):
                        if names and r.run not in names:
                            continue
                        lo, hi, median = figures.stats(r.run)
                        print(f"  {r.run:<14} {data.mhz(lo)}-{data.mhz(hi)} MHz, median {data.mhz(median)}")
                    if seeds == SEEDS:
                        path = data_path(root, toolchain)
                        if names:
                            with open(path, encoding="utf-8") as f:
                                text = merge(f.read(), text, [r.run for r in table.toolchain_runs(toolchain)])
                        with open(path + ".part", "w") as f:
                            f.write(text)
                        os.replace(path + ".part", path)
                        print(f"wrote {path}")
        finally:
            os.chdir(here)
    except (build.BuildError, tools.ToolError) as e:
        keep = True
        print(f"fmax.sh: {e} (logs kept in {work})", file=sys.stderr)
        return 1
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)
    return 0
