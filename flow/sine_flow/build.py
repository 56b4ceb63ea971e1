"""How a run is built: its files, Yosys's synthesis, nextpnr's placement at a seed, the packer,
and a hash of what it is built from. Paths handed to the tools are relative to the working
directory, which the WebAssembly tools need."""
import os
import subprocess
import sys

from . import families, tools
from .sources import list_files


class BuildError(Exception):
    pass


def synth_top(root, toolchain, run, top, out, files):
    """Yosys on the run's family, flags and parameters, with top the top module of files: the
    netlist out.json, its cells in out.stat, a log in out.log (for Nexus, its carry chains' starts
    freed by bench/nexus_carry.py)."""
    out = tools.relative(out)
    script = f"read_verilog {' '.join(tools.relative(f) for f in files)}; "
    if run.params:
        script += f"hierarchy -top {top}" + "".join(f" -chparam {k} {v}" for k, v in run.params) + "; "
    script += (f"synth_{run.family} {' '.join(run.synth)}{' ' if run.synth else ''}-top {top} -json {out}.json; "
               f"tee -q -o {out}.stat stat")
    yosys = tools.command(root, tools.PREFIX[toolchain] + "yosys")
    try:
        p = subprocess.run([yosys, "-q", "-l", f"{out}.log", "-p", script], env=tools.environment(root),
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    except OSError as e:
        raise BuildError(f"{yosys}: {e}") from None
    if p.returncode != 0:
        said = p.stderr.strip()
        raise BuildError(f"{os.path.basename(yosys)} failed on {run.run} (log: {out}.log){': ' + said if said else ''}")
    if run.family == "nexus":
        with open(f"{out}.carry.log", "w") as log:
            if subprocess.run([sys.executable, os.path.join(root, "bench", "nexus_carry.py"), f"{out}.json"],
                              stdout=log).returncode != 0:
                raise BuildError(f"nexus_carry.py failed on {out}.json")


def synth(root, toolchain, run, rom, out):
    synth_top(root, toolchain, run, run.top, out, [rom, *list_files(root, run.list)])


def place(root, toolchain, run, json, log, seed, extra=()):
    """nextpnr for the run's part, pins and clock at that seed: the last Max frequency of its log,
    as nextpnr printed it. Fails when nextpnr fails, takes over 10 minutes, or gives no figure."""
    json, log = tools.relative(json), tools.relative(log)
    args = families.part_flags(run) + list(extra)
    pin_file = os.path.join(root, run.pins) if run.pins else None
    if not pin_file:
        # nextpnr for Gowin and Nexus places no port itself: bench/pins.py puts the ports on the
        # part's free pins that bench/pins/ lists.
        part_pins = families.part_pin_list(root, run)
        if part_pins:
            pin_file = f"{log}.pins"
            with open(pin_file, "w") as f:
                if subprocess.run([sys.executable, os.path.join(root, "bench", "pins.py"), run.family, json,
                                   part_pins], stdout=f).returncode != 0:
                    raise BuildError(f"pins.py failed on {json}")
    if pin_file:
        args += families.pin_flags(run.family, tools.relative(pin_file))
    name = tools.nextpnr(toolchain, run.family)
    # nextpnr-ice40 0.4's router can go on for ever on a few arcs it cannot route: 10 minutes is
    # many times what any of these designs takes.
    command = [tools.command(root, name), *args, "--json", json, "--freq", run.clock, "--seed", str(seed),
               "--timing-allow-fail", "--log", log]
    try:
        p = subprocess.run(command, env=tools.environment(root), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=600)
        failed = p.returncode != 0
    except (OSError, subprocess.TimeoutExpired):
        failed = True
    if failed:
        raise BuildError(f"{name} failed or timed out on {json}, seed {seed} (log: {log})")
    try:
        with open(log, errors="replace") as f:
            mhz = families.max_frequency(f.read())
    except OSError:
        mhz = None
    if mhz is None:
        raise BuildError(f"no Max frequency in {log}")
    return mhz


def pack_flags(toolchain, run):
    """nextpnr's flags for what the family's packer reads, written beside the netlist."""
    return families.packing(run.family, tools.PREFIX[toolchain], run.run, run.package)[0]


def pack(root, toolchain, run, log):
    """The family's packer on what nextpnr wrote with pack_flags, in the working directory: the
    bitstream's name (iCE40's .bin, ECP5's and Nexus's .bit, Gowin's .fs)."""
    _, packer, args, bits = families.packing(run.family, tools.PREFIX[toolchain], run.run, run.package)
    with open(log, "w") as f:
        try:
            status = subprocess.run([tools.command(root, packer), *args], env=tools.environment(root),
                                    stdout=f, stderr=subprocess.STDOUT).returncode
        except OSError as e:
            f.write(f"{e}\n")
            status = 1
    if status != 0 or not os.path.isfile(bits) or os.path.getsize(bits) == 0:
        raise BuildError(f"{packer} failed on {run.run} (log: {log})")
    return bits


def bitstream(root, toolchain, run, out, gen):
    """A run built into its bitstream in the directory out: sine_rom.v written there by gen, the
    synthesis, the placement at seed 1 and the packer, with their logs. (the bitstream's path, the
    Fmax, where its pins came from)"""
    os.makedirs(out, exist_ok=True)
    here = os.getcwd()
    os.chdir(out)  # the tools take paths from here
    try:
        try:
            made = subprocess.run([gen], stdout=subprocess.DEVNULL).returncode == 0
        except OSError:
            made = False
        if not made:
            raise BuildError(f"{gen} did not write sine_rom.v (SINE_ROM_GEN names the generator)")
        synth(root, toolchain, run, "sine_rom.v", run.run)
        mhz = place(root, toolchain, run, f"{run.run}.json", f"{run.run}.pnr.log", 1, pack_flags(toolchain, run))
        bits = pack(root, toolchain, run, f"{run.run}.pack.log")
    finally:
        os.chdir(here)
    if run.pins:
        pins = run.pins
    elif families.part_pin_list(root, run):
        pins = f"arbitrary: the part's free pins in name order, {run.run}.pnr.log.pins"
    else:
        pins = "arbitrary: placed by nextpnr"
    return os.path.join(out, bits), mhz, pins
