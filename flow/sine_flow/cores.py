"""The FuseSoC cores of rtl/ (rtl/NAME/NAME.core): their targets, and bench/fusesoc.sh, the Fmax
of each board's target as FuseSoC builds it the way docs/hdl.md runs it, at nextpnr's seed 1
(the cores give it), into bench/data/fusesoc.txt, which the docs quote beside make's figure and
the tests check."""
import concurrent.futures
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

from . import families, requirements, sources, table as tables, tools

DATA = os.path.join("bench", "data", "fusesoc.txt")
HEADER = """# Written by bench/fusesoc.sh: the Fmax in MHz of each board's FuseSoC target at nextpnr's seed 1,
# as nextpnr printed it, built as docs/hdl.md runs it (PATH="$PWD/build/tools:$PATH" fusesoc run
# --setup --build: Debian's Yosys, the pinned place and route of build/tools), with a hash of
# what it was built from (its run's sources and its core file); the tools it was measured with:"""


class CoreError(Exception):
    pass


def targets(path, key="flow", keep_default=False):
    """The targets of a core file (but its default), each with the value of its first line of
    the key (a regular expression): its flow, by default; "" where it has none."""
    found, inside, target = {}, False, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        if line.startswith("targets:"):
            inside = True
        elif re.match(r"^[^ #]", line):
            inside = False
        elif inside and re.fullmatch(r"  [a-z0-9_]+:", line):
            target = line.strip()[:-1]
            found.setdefault(target, "")
        elif inside and target and not found[target] and re.match(rf"^    ({key}):", line):
            found[target] = line.split(":", 1)[1].strip()
    if not keep_default:
        found.pop("default", None)
    return found


def core_files(root):
    """{core: its file}, for each folder of rtl/ that holds one."""
    return {os.path.basename(f)[:-5]: f for f in sorted(glob.glob(os.path.join(root, "rtl", "*", "*.core")))}


def boards(root, table):
    """[(run, core)]: each board's run of the table whose name is a target of a core."""
    found = []
    for core, path in core_files(root).items():
        for name in targets(path):
            try:
                run = table.run(name)
            except tables.TableError:
                continue
            if run.kind == "board":
                found.append((run, core))
    return sorted(found, key=lambda rc: [r.run for r in table.runs].index(rc[0].run))


def source_hash(root, run, core, rom):
    """The run's hash (sources.source_hash) and the core file's bytes, as 16 hex digits."""
    h = hashlib.sha256(sources.source_hash(root, run, rom).encode())
    with open(core_files(root)[core], "rb") as f:
        h.update(f.read())
    return h.hexdigest()[:16]


def tool_names(runs):
    """What a board's FuseSoC build runs, by the names that report their versions: FuseSoC and
    edalize, Debian's Yosys, the pinned nextpnr behind each family's name in build/tools."""
    return ["fusesoc", "edalize", "yosys", *sorted({"yowasp-" + tools.nextpnr("debian", r.family) for r in runs})]


def environment(root, scratch):
    """FuseSoC's environment: build/tools first on PATH, the generator, and FuseSoC's settings and
    caches in scratch, not the user's."""
    return {**tools.environment(root), "PATH": requirements.tools_folder(root) + os.pathsep + os.environ["PATH"],
            "SINE_ROM_GEN": os.path.abspath(tools.generator(root)), "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
            "XDG_CACHE_HOME": os.path.join(scratch, "cache"), "XDG_DATA_HOME": os.path.join(scratch, "data")}


def run_target(root, core, target, out, env, config, stages=("--setup", "--build"), options=()):
    """fusesoc run of one target of a core into the build root out, with FuseSoC's global options
    (such as --cores-root DIR): the completed process, its output and errors together."""
    command = [tools.command(root, "fusesoc"), "--config", config, *options, "run", *stages,
               "--build-root", out, "--target", target, f"sine-rom-gen:dsp:{core}"]
    return subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def fmax(out):
    """The last Max frequency of nextpnr's log in a FuseSoC build root, None without one."""
    logs = glob.glob(os.path.join(out, "**", "next.log"), recursive=True)
    if len(logs) != 1:
        return None
    with open(logs[0], errors="replace") as f:
        return families.max_frequency(f.read())


def build(root, run, core, work, env, config):
    """One board's target built into work/RUN: its Fmax."""
    out = os.path.join(work, run.run)
    p = run_target(root, core, run.run, out, env, config, options=["--cores-root", os.path.join(root, "rtl")])
    mhz = fmax(out) if p.returncode == 0 else None
    if mhz is None:
        print("\n".join(p.stdout.splitlines()[-20:]), file=sys.stderr)
        raise CoreError(f"fusesoc run --target {run.run} sine-rom-gen:dsp:{core} failed or gave no Fmax")
    return mhz


def measure(root, table, work, jobs):
    """The data file's text, each board's target built in work."""
    found = boards(root, table)
    lines = [HEADER, *tools.tool_lines(root, tool_names([r for r, _ in found]))]
    rom = os.path.join(work, "sine_rom.v")
    if subprocess.run([tools.generator(root)], cwd=work).returncode != 0:
        raise CoreError("the generator failed")
    before = {r.run: source_hash(root, r, c, rom) for r, c in found}
    requirements.write_tools_folder(root)
    config = os.path.join(work, "fusesoc.conf")
    with open(config, "w"):
        pass
    env = environment(root, work)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        built = {r.run: pool.submit(build, root, r, c, work, env, config) for r, c in found}
        mhz = {name: f.result() for name, f in built.items()}
    changed = [r.run for r, c in found if source_hash(root, r, c, rom) != before[r.run]]
    if changed:
        raise CoreError("the sources of " + ", ".join(changed) + " changed while they were measured")
    lines.append(f"{'run':<14} {'core':<6} {'source':<16} {'seed1':>6}")
    lines += [f"{r.run:<14} {c:<6} {before[r.run]:<16} {mhz[r.run]:>6}" for r, c in found]
    return "\n".join(lines) + "\n"


def main(root, table, jobs):
    """bench/fusesoc.sh: writes bench/data/fusesoc.txt, or nothing when a tool is missing or a
    build failed."""
    needed = ["fusesoc", "yosys", *requirements.EDALIZE_NAMES.values()]
    missing = [n for n in needed if not tools.found(root, n)]
    if missing:
        print(f"fusesoc.sh: missing {', '.join(missing)}: make deps installs them", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp()
    try:
        text = measure(root, table, work, jobs)
    except (CoreError, tools.ToolError, sources.SourceError) as e:
        print(f"fusesoc.sh: {e} (builds kept in {work})", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    path = os.path.join(root, DATA)
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".part", path)
    print(text, end="")
    print(f"wrote {DATA}")
    return 0
