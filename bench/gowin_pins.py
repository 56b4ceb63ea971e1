"""Pin constraints (CST) for a Gowin run whose pins nextpnr would otherwise place: each port bit of
the synthesized top, in name order, on the next package pin with no other function, from the
chip database of Apicula (the package that brings gowin_pack). nextpnr-himbaechel-gowin places no
port without one.

usage: gowin_pins.py NETLIST.json TOP PART DIE > PINS.cst
  PART  the part number, as GW1NR-LV9QN88PC6/I5 (series GW1NR, package QN88P)
  DIE   the die as nextpnr and Apicula name it, as GW1N-9C
"""
import json
import os
import re
import sys

import apycula
from apycula import chipdb

PACKAGES = {"QN": "QFN", "PG": "PBGA", "LQ": "LQFP", "EQ": "eLQFP", "MG": "MBGA", "UG": "UBGA", "CS": "WLCSP"}


def main():
    netlist, top, part, die = sys.argv[1:5]
    match = re.match(r"(GW\w+?)-[A-Z]{2}\d+([A-Z]{2})(\d+[A-Z]*?)(C\d+|I\d+|ES)", part)
    if not match:
        sys.exit("gowin_pins.py: cannot read the part number " + part)
    series, code, rest = match.group(1), match.group(2), match.group(3)
    device = series + "-" + die.split("-", 1)[1]
    package = PACKAGES.get(code, code) + rest
    db = chipdb.load_chipdb(os.path.join(os.path.dirname(apycula.__file__), die + ".msgpack.xz"))
    if package not in db.pinout.get(device, {}):
        sys.exit("gowin_pins.py: no package %s of %s in Apicula's %s" % (package, device, die))
    pins = [pin for pin, (_, functions) in db.pinout[device][package].items() if not functions]
    ports = []
    for name, port in sorted(json.load(open(netlist))["modules"][top]["ports"].items()):
        width = len(port["bits"])
        ports += [name] if width == 1 else ["%s[%d]" % (name, i) for i in range(width)]
    if len(ports) > len(pins):
        sys.exit("gowin_pins.py: %s has %d port bits, %s %d free pins" % (top, len(ports), part, len(pins)))
    for port, pin in zip(ports, pins):
        print('IO_LOC "%s" %s;' % (port, pin))


main()
