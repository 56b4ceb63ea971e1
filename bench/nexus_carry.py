"""Leaves the first carry input of each carry chain in a Yosys netlist for Nexus unconnected, as
nextpnr-nexus wants a chain's start: Yosys 0.71's synth_nexus ties it to a VLO cell, which
nextpnr-nexus 0.11.1 refuses ("CIN net driven by non-CCU2 cell"). A chain's start takes 0.

usage: nexus_carry.py NETLIST.json   (rewritten in place; prints how many inputs it freed)
"""
import json
import sys

path = sys.argv[1]
netlist = json.load(open(path))
freed = 0
for module in netlist["modules"].values():
    cells = module.get("cells", {})
    low = {bit for cell in cells.values() if cell["type"] == "VLO" for bit in cell["connections"]["Z"]}
    for cell in cells.values():
        if cell["type"] == "CCU2" and cell["connections"].get("CIN", [None])[0] in low:
            cell["connections"]["CIN"] = ["x"]
            freed += 1
json.dump(netlist, open(path, "w"))
print(freed)
