"""A timing testbench's trace as WaveJSON for WaveDrom. The trace's first line names the lanes as
name:kind, kind clock (0 and 1 drawn as a clock), bit (0, 1, x) or data (any value, x unknown); each
line after it is one half period of the clock. A ~ in a name is shown as a space."""
import json


def wavejson(trace, title):
    lines = [line.split() for line in trace.splitlines() if line.strip()]
    lanes = [(name.replace("~", " "), kind) for name, kind in (field.split(":", 1) for field in lines[0])]
    waves = [""] * len(lanes)
    values = [[] for _ in lanes]
    last = [None] * len(lanes)
    for number, fields in enumerate(lines[1:]):
        for j, (_, kind) in enumerate(lanes):
            v = fields[j]
            if kind == "clock":
                waves[j] += "h" if v == "1" else "l"
            elif number > 0 and v == last[j]:
                waves[j] += "."
            elif v == "x" or (v.startswith("0x") and "x" in v[2:]):
                waves[j] += "x"
            elif kind == "bit":
                waves[j] += "h" if v == "1" else "l"
            else:
                waves[j] += "="
                values[j].append(v)
            last[j] = v
    signals = []
    for j, (name, _) in enumerate(lanes):
        lane = f'  {{"name": {json.dumps(name)}, "wave": "{waves[j]}"'
        if values[j]:
            lane += ', "data": [' + ", ".join(json.dumps(v) for v in values[j]) + "]"
        signals.append(lane + "}")
    return ('{"signal": [\n' + ",\n".join(signals) + "\n],\n"
            f' "head": {{"text": {json.dumps(title)}}},\n "config": {{"hscale": 1}}}}\n')
