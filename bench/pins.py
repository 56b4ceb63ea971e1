"""Pin constraints for a run whose pins nextpnr would otherwise place, on the families whose nextpnr
places no port itself: each port bit of the netlist's top module, in name order, on the next free
pin.

usage: pins.py gowin NETLIST.json PART DIE > PINS.cst
         the package pins with no other function, from the chip database of Apicula (the package
         that brings gowin_pack); PART the part number, as GW1NR-LV9QN88PC6/I5 (series GW1NR,
         package QN88P), DIE the die as nextpnr and Apicula name it, as GW1N-9C
       pins.py nexus NETLIST.json BALLS > PINS.pdc
         the balls listed in BALLS, as bench/nexus_balls.sh writes it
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


def main():
    family, netlist = sys.argv[1:3]
    if family == "gowin":
        pins = gowin_pins(*sys.argv[3:5])
        line = 'IO_LOC "{port}" {pin};'
    elif family == "nexus":
        pins = [l.strip() for l in open(sys.argv[3]) if l.strip() and not l.startswith("#")]
        line = "ldc_set_location -site {{{pin}}} [get_ports {{{port}}}]"
    else:
        sys.exit("pins.py: no pins for family " + family)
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
