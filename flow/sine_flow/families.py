"""What differs between the FPGA families: nextpnr's part flags and pin option, the packer that
writes the bitstream, the cells a synthesis is counted in, and the free pins of a bare part."""
import os
import re

FAMILIES = ("ice40", "ecp5", "gowin", "nexus")
# The devices of a family that share a package and its pins, so that a run's part may be swapped
# for another: the ECP5 sizes of a board such as the ULX3S.
DEVICES = {"ecp5": ("lfe5u-12f", "lfe5u-25f", "lfe5u-45f", "lfe5u-85f")}


def part_flags(run):
    """nextpnr's flags for the run's part. An ECP5 part is written as Lattice names it, device
    lfe5u-25f and package 6bg381c (speed grade 6, caBGA 381)."""
    if run.family == "ice40":
        return [f"--{run.device}", "--package", run.package]
    if run.family == "ecp5":
        size = run.device.removeprefix("lfe5u-").removesuffix("f")
        balls = run.package[1:].removeprefix("bg").removesuffix("c")
        return [f"--{size}k", "--package", f"CABGA{balls}", "--speed", run.package[0]]
    if run.family == "gowin":
        return ["--device", run.device, "--vopt", f"family={run.package}"]
    if run.family == "nexus":
        return ["--device", f"{run.device}-{run.package}".upper()]
    raise ValueError(f"no family {run.family}")


def pin_flags(family, path):
    """nextpnr's option for a pin file."""
    return {"ice40": ["--pcf", path], "ecp5": ["--lpf", path], "gowin": ["--vopt", f"cst={path}"],
            "nexus": ["--pdc", path]}[family]


def part_pin_list(root, run):
    """The list of the free pins of a Gowin or Nexus part, which bench/pins.py places a run's ports
    on when it has no pin file (None for another family, whose nextpnr places them)."""
    if run.family == "gowin":
        return os.path.join(root, "bench", "pins", run.device.lower().replace("/", "-") + ".txt")
    if run.family == "nexus":
        return os.path.join(root, "bench", "pins", f"{run.device}-{run.package}".lower() + ".txt")
    return None


def packing(family, prefix, run_name, package):
    """(nextpnr's output flags, packer, its arguments, the bitstream): the bitstream packed from
    what nextpnr writes, iCE40's ASCII configuration by icepack, ECP5's by ecppack, Gowin's routed
    netlist by gowin_pack, Nexus's FASM by prjoxide."""
    if family == "ice40":
        return ["--asc", f"{run_name}.asc"], prefix + "icepack", [f"{run_name}.asc", f"{run_name}.bin"], f"{run_name}.bin"
    if family == "ecp5":
        return ["--textcfg", f"{run_name}.config"], prefix + "ecppack", [f"{run_name}.config", f"{run_name}.bit"], f"{run_name}.bit"
    if family == "gowin":
        return (["--write", f"{run_name}.routed.json"], "gowin_pack",
                ["-d", package, "-o", f"{run_name}.fs", f"{run_name}.routed.json"], f"{run_name}.fs")
    if family == "nexus":
        return ["--fasm", f"{run_name}.fasm"], prefix + "prjoxide", ["pack", f"{run_name}.fasm", f"{run_name}.bit"], f"{run_name}.bit"
    raise ValueError(f"no family {family}")


def cell_counts(stat_text):
    """The cells of a Yosys stat by type. Yosys 0.23 writes a cell type and then its count, later
    versions the count and then the type."""
    counts = {}
    for line in stat_text.splitlines():
        words = line.split()
        if len(words) != 2:
            continue
        if words[1].isdigit() and not words[0].isdigit():
            counts[words[0]] = counts.get(words[0], 0) + int(words[1])
        elif words[0].isdigit() and not words[1].isdigit():
            counts[words[1]] = counts.get(words[1], 0) + int(words[0])
    return counts


def resources(family, stat_text):
    """The LUTs, flip-flops, block RAMs and DSPs of a synthesis (an ECP5 or Nexus carry cell, two
    bits, counts as two LUTs; a Gowin ALU as one)."""
    c = cell_counts(stat_text)

    def n(*types):
        return sum(c.get(t, 0) for t in types)

    def prefixed(prefix):
        return sum(v for t, v in c.items() if t.startswith(prefix))

    if family == "ice40":
        return n("SB_LUT4"), prefixed("SB_DFF"), n("SB_RAM40_4K"), n("SB_MAC16")
    if family == "ecp5":
        return n("LUT4") + 2 * n("CCU2C"), n("TRELLIS_FF"), n("DP16KD"), n("MULT18X18D")
    if family == "nexus":
        return (n("LUT4") + 2 * n("CCU2"), n("FD1P3BX", "FD1P3DX", "FD1P3IX", "FD1P3JX"),
                n("DP16K", "PDPSC16K", "PDP16K", "SP16K"),
                n("MULT9X9", "MULT18X18", "MULT18X36", "MULT36X36", "MAC18X36", "MULTADDSUB18X18",
                  "MULTPREADD9X9", "MULTPREADD18X18"))
    if family == "gowin":
        return (n("LUT1", "LUT2", "LUT3", "LUT4", "ALU"), prefixed("DFF"),
                n("SP", "SPX9", "DP", "DPX9", "SDPB", "SDPX9B", "pROM", "pROMX9"),
                n("MULT9X9", "MULT18X18", "MULT36X36", "MULTALU18X18", "MULTALU36X18", "MULTADDALU18X18", "ALU54D"))
    raise ValueError(f"no family {family}")


# The cell a family's logic is counted in, as nextpnr reports its use of the part.
LOGIC_CELL = {"ice40": "ICESTORM_LC", "ecp5": "TRELLIS_COMB", "gowin": "LUT4", "nexus": "OXIDE_COMB"}


def _used(family, log_text):
    """(used, total) of the family's logic cells in nextpnr's table of the part, or None."""
    m = re.search(rf"^Info:\s+{LOGIC_CELL[family]}: *(\d+)/ *(\d+)", log_text, re.M)
    return (int(m.group(1)), int(m.group(2))) if m and int(m.group(2)) else None


def fill(family, log_text):
    """How much of the part's logic a placement uses, as nextpnr's log says it: "1084 of 1280
    ICESTORM_LC (84.7 %)"; None when the log has no such line."""
    used = _used(family, log_text)
    return f"{used[0]} of {used[1]} {LOGIC_CELL[family]} ({100 * used[0] / used[1]:.1f} %)" if used else None


def logic_cells(family, log_text):
    """The iCE40 logic cells a nextpnr placement uses, of the part's, as USED/ALL; - for another
    family, whose cells are not of one kind. None when an iCE40 log has none."""
    if family != "ice40":
        return "-"
    used = _used(family, log_text)
    return f"{used[0]}/{used[1]}" if used else None


def max_frequency(log_text):
    """The last "Max frequency" of a nextpnr log, in MHz as it printed it, or None."""
    lines = [line for line in log_text.splitlines() if "Max frequency" in line]
    m = re.match(r".*: *([0-9.]+) MHz", lines[-1]) if lines else None
    return m.group(1) if m else None
