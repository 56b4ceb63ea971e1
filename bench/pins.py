"""Pin constraints for a run whose pins nextpnr would otherwise place, on the families whose nextpnr
places no port itself: each port bit of the netlist's top module, in name order, on the next free
pin.

usage: pins.py gowin NETLIST.json PINS > PINS.cst
       pins.py nexus NETLIST.json BALLS > PINS.pdc
         the pins listed in PINS or BALLS, one a line (# a comment), as bench/pins/ holds them
       pins.py gowin-pins PART DIE > bench/pins/PART.txt
         a Gowin part's list: its package pins with no other function, from the chip database of
         Apicula (the package that brings gowin_pack); PART the part number, as
         GW1NR-LV9QN88PC6/I5 (series GW1NR, package QN88P), DIE the die as nextpnr and Apicula
         name it, as GW1N-9C. (bench/nexus_balls.sh writes a Nexus part's.)
"""
import json
import os
import re
import sys

PACKAGES = {"QN": "QFN", "PG": "PBGA", "LQ": "LQFP", "EQ": "eLQFP", "MG": "MBGA", "UG": "UBGA", "CS": "WLCSP"}


def gowin_pins(part, die):
    import apycula
    from apycula import chipdb

    match = re.match(r"(GW\w+?)-[A-Z]{2}\d+([A-Z]{2})(\d+[A-Z]*?)(C\d+|I\d+|ES)", part)
    if not match:
        sys.exit("pins.py: cannot read the part number " + part)
    series, code, rest = match.group(1), match.group(2), match.group(3)
    device = series + "-" + die.split("-", 1)[1]
    package = PACKAGES.get(code, code) + rest
    db = chipdb.load_chipdb(os.path.join(os.path.dirname(apycula.__file__), die + ".msgpack.xz"))
    if package not in db.pinout.get(device, {}):
        sys.exit("pins.py: no package %s of %s in Apicula's %s" % (package, device, die))
    return [pin for pin, (_, functions) in db.pinout[device][package].items() if not functions]


def apycula_version():
    from importlib import metadata

    return metadata.version("Apycula")


def main():
    if sys.argv[1] == "gowin-pins":
        part, die = sys.argv[2:4]
        print("# The pins of %s (die %s) with no other function, from Apicula %s:" % (part, die, apycula_version()))
        print("# bench/pins.py gowin-pins %s %s" % (part, die))
        for pin in gowin_pins(part, die):
            print(pin)
        return
    family, netlist, listed = sys.argv[1:4]
    lines = {"gowin": 'IO_LOC "{port}" {pin};', "nexus": "ldc_set_location -site {{{pin}}} [get_ports {{{port}}}]"}
    if family not in lines:
        sys.exit("pins.py: no pins for family " + family)
    line = lines[family]
    pins = [l.strip() for l in open(listed) if l.strip() and not l.startswith("#")]
    ports = []
    modules = json.load(open(netlist))["modules"]
    tops = [name for name, m in modules.items() if int(m.get("attributes", {}).get("top", "0"), 2)]
    if len(tops) != 1:
        sys.exit("pins.py: %s has no one top module" % netlist)
    top = tops[0]
    for name, port in sorted(modules[top]["ports"].items()):
        width = len(port["bits"])
        ports += [name] if width == 1 else ["%s[%d]" % (name, i) for i in range(width)]
    if len(ports) > len(pins):
        sys.exit("pins.py: %s has %d port bits, the part %d free pins" % (top, len(ports), len(pins)))
    for port, pin in zip(ports, pins):
        print(line.format(port=port, pin=pin))


main()
