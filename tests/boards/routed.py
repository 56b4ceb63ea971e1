"""nextpnr's routed netlist made ready for Yosys to read and Verilator to simulate:

    python3 routed.py json IN.json OUT.json MODELS... [-- CELLS...]

A cell named as a net is renamed (Yosys takes no such pair). An ECP5 flip-flop that takes its
data from M (TRELLIS_FF with SD 0), or a Nexus one with its data on M and none on DI (OXIDE_FF),
has it moved to DI, where Yosys's model reads it, and a LUT
cell whose FXA and FXB are connected takes them through its L6MUX21 (IS_Z1 1). An ECP5 I/O cell (TRELLIS_IO) of a
fixed direction becomes a buffer of that direction (TRELLIS_IO_IN or _OUT), so that no pad is
inout, which Verilator does not take at the top. Each input of a cell that the models (Verilog
files of tests/hdl/routed, a module each) name, and that nextpnr left unconnected, is tied to 1,
as the part's routing reads it. A parameter that neither they nor CELLS (Yosys's cell models)
declare for the cell is dropped.
    python3 routed.py top IN.json TOP > TOP_pads.v   a top for the netlist written as Verilog
        (its module renamed TOP_routed), whose pads are the I/O cells' inout pins: the module TOP
        with the netlist's ports, each through a wire of its own, which the testbench drives or
        reads and the pads may drive too
"""
import json
import re
import sys


def modules(paths):
    """Each module of the files: its name, then its input pins and its parameters' names."""
    found = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r"^module\s+([\w\\$]+)\s*(?:#\((.*?)\))?\s*\((.*?)\);(.*?)^endmodule", text, re.M | re.S):
            pins = set()
            for decl in re.finditer(r"\binput\b(.*?)(?=\boutput\b|\binput\b|\binout\b|$)", m.group(3), re.S):
                pins.update(re.findall(r"\b(\w+)\b", re.sub(r"\[[^\]]*\]|\bwire\b|\breg\b", "", decl.group(1))))
            params = set(re.findall(r"\bparameter\b(?:\s+\w+)?(?:\s*\[[^\]]*\])?\s+(\w+)\s*=",
                                    (m.group(2) or "") + m.group(4)))
            found[m.group(1).lstrip("\\")] = (pins, params)
    return found


# The inputs of Yosys's cell models that the part reads as 1 when nextpnr leaves them unconnected,
# as it does for the constant inputs of a LUT: ECP5's LUT inputs (a carry's C and D among them).
# (A flip-flop's unconnected LSR is no reset, and stays 0.)
TIED = {"TRELLIS_COMB": ("A", "B", "C", "D")}


def fix_json(src, dst, models, cells_models):
    with open(src, encoding="utf-8") as f:
        netlist = json.load(f)
    own = modules(models)
    known = {**modules(cells_models), **own}
    tied = renamed = dropped = sd_moved = z1 = 0
    for module in netlist["modules"].values():
        nets = set(module.get("netnames", {}))
        cells = module.get("cells", {})
        for name in [n for n in cells if n in nets]:
            cells[name + "$cell"] = cells.pop(name)
            renamed += 1
        for cell in cells.values():
            if cell["type"] == "TRELLIS_IO":
                direction = cell.get("parameters", {}).get("DIR", "")
                kept = {"INPUT": ("B", "O"), "OUTPUT": ("I", "B")}.get(direction)
                if kept is None:
                    sys.exit(f"routed.py: a TRELLIS_IO of direction {direction!r}, which has no buffer here")
                cell["type"] = "TRELLIS_IO_IN" if direction == "INPUT" else "TRELLIS_IO_OUT"
                cell["connections"] = {p: cell["connections"][p] for p in kept if p in cell["connections"]}
                cell["port_directions"] = {kept[0]: "input", kept[1]: "output"}
            if cell["type"] == "TRELLIS_FF" and cell.get("parameters", {}).get("SD", "").strip() == "0":
                # Its data from M, not DI (SD 0), which Yosys's model does not take: M moved to DI.
                cell["connections"]["DI"] = cell["connections"].pop("M", [])
                sd_moved += 1
            if (cell["type"] == "OXIDE_FF" and not cell["connections"].get("DI") and cell["connections"].get("M")
                    and cell.get("parameters", {}).get("LSRMODE", "").strip() != "PRLD"):
                # A Nexus flip-flop whose data nextpnr routes to M, not DI: the same.
                cell["connections"]["DI"] = cell["connections"].pop("M")
                sd_moved += 1
            if cell["type"] == "TRELLIS_COMB" and cell["connections"].get("FXA"):
                # The slice's second mux, of two LUT5s (FXA, FXB) into OFX, which Yosys's model
                # takes for IS_Z1 1, where nextpnr writes no IS_Z1.
                cell.setdefault("parameters", {})["IS_Z1"] = "1"
                z1 += 1
            for pin in sorted(own.get(cell["type"], ((), ()))[0]) + list(TIED.get(cell["type"], ())):
                if not cell["connections"].get(pin):
                    cell["connections"][pin] = ["1"]
                    cell.setdefault("port_directions", {})[pin] = "input"
                    tied += 1
            if cell["type"] in known:
                for name in [n for n in cell.get("parameters", {}) if n not in known[cell["type"]][1]]:
                    del cell["parameters"][name]
                    dropped += 1
    with open(dst, "w", encoding="utf-8") as f:
        json.dump(netlist, f)
    print(f"{dst}: {renamed} cells renamed, {sd_moved} flip-flops' M moved to DI, {z1} L6MUX21 muxes marked,"
          f" {tied} unconnected inputs tied to 1, {dropped} parameters dropped")


def pads(top, netlist):
    """The module TOP around TOP_routed, with the ports of the routed netlist (nextpnr's JSON)."""
    modules = netlist["modules"]
    tops = [m for m in modules.values() if m.get("attributes", {}).get("top")] or list(modules.values())
    decl, wires, connect = [], [], []
    for name, port in tops[0]["ports"].items():
        width = len(port["bits"])
        vector = f"[{width - 1}:0] " if width > 1 else ""
        decl.append(f"    {port['direction']} {vector}{name}")
        wires.append(f"    wire {vector}{name}_pad;")
        wires.append(f"    assign {name}_pad = {name};" if port["direction"] == "input" else f"    assign {name} = {name}_pad;")
        connect.append(f"        .{name}({name}_pad)")
    return (f"// {top}'s ports on its routed netlist, {top}_routed.\nmodule {top} (\n" + ",\n".join(decl) + "\n);\n"
            + "\n".join(wires) + f"\n    {top}_routed routed (\n" + ",\n".join(connect) + "\n    );\nendmodule\n")


def main(argv):
    if len(argv) >= 4 and argv[1] == "json":
        rest = argv[4:]
        split = rest.index("--") if "--" in rest else len(rest)
        fix_json(argv[2], argv[3], rest[:split], rest[split + 1:])
    elif len(argv) == 4 and argv[1] == "top":
        with open(argv[2], encoding="utf-8") as f:
            sys.stdout.write(pads(argv[3], json.load(f)))
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
