"""A run of the table built and checked as its test (hdl.fmax.RUN, hdl.current.RUN) does it, in the
working directory: synthesized and placed at seed 1 as bench/fmax.sh does it, judged against its
toolchain's data file, then, on the current toolchain, packed into a bitstream, and an ECP5 one
read back."""
import re

from . import build, families, readback, tools, verdict


def tools_needed(toolchain, run):
    """The tools its test runs: the toolchain's Yosys and nextpnr, and the current one's packer (and
    ECP5's ecpunpack)."""
    names = tools.toolchain_tools(toolchain, [run.family])
    if toolchain == "current":
        packing = families.packing(run.family, tools.PREFIX[toolchain], run.run, run.package)
        if packing:
            names.append(packing[1])
        if run.family == "ecp5":
            names.append(tools.PREFIX[toolchain] + "ecpunpack")
    return names


def check_build(root, table, toolchain, run, rom):
    """(what it says, the faults) of the run built in the working directory."""
    build.synth(root, toolchain, run, rom, run.run)
    flags = build.pack_flags(toolchain, run) if toolchain == "current" else []
    mhz = build.place(root, toolchain, run, run.run + ".json", run.run + ".pnr.log", 1, flags)
    texts = verdict.placed(run.run)
    cells = re.findall(r"^Info:\s+((?:ICESTORM_(?:LC|RAM|DSP)|TRELLIS_(?:COMB|FF|RAMW)|DP16KD|MULT18X18D|LUT4|DFF|"
                       r"BSRAM|MULT[A-Z0-9]*|OXIDE_(?:COMB|FF|EBR)): +[0-9]+/ *[0-9]+).*$", texts[1], re.M)
    said, faults = verdict.run_faults(root, table, run, toolchain, mhz, *texts)
    said[1:1] = cells[:6]
    if toolchain != "current":
        return said, faults
    bits = build.pack(root, toolchain, run, run.run + ".pack.log")
    with open(bits, "rb") as f:
        said.append(f"{bits}: {len(f.read())} bytes")
    if run.family == "ecp5":
        rams = families.resources(run.family, texts[0])[2]
        more, wrong = readback.ecp5_faults(root, toolchain, run, bits, rom, rams)
        said += more
        faults += wrong
    return said, faults
