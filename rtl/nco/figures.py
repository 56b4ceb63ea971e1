"""The blocks of the NCO's figures in the docs (docs/figures.sh): BLOCKS, a block's name to the
function that writes its lines from the data files, and EXAMPLE, the design's row of the
README's table of examples. Each takes the renderer's pages (sine_flow.render.Pages), the block's
arguments and the function that writes a line."""
from sine_flow.render import tone_kind


def example(p, args, w):
    """The row of nco: its latencies and its sweep, on the HX8K and UP5K runs."""
    hx8k, up5k = (list(args) + ["-", "-"])[:2]
    w(f"| [`nco`](docs/nco.md) | {p.latency('nco')} edges ({p.latency('nco', 'dsp')} with `DSP = 1`, {p.latency('nco', 'mul')} with `DSP = 2`) | {p.sweep('nco', 4)} dBc, {p.sweep('nco', 10)} dBc | {p.range(hx8k)} | {p.range(up5k)}, `DSP = 1` |")


def latency(p, args, w):
    l = p.latency("nco")  # noqa: E741
    n = int(l) if l.isdigit() else 0
    w(f"{l} enabled edges (`LATENCY`; {p.latency('nco', 'dsp')} with `DSP = 1`, {p.latency('nco', 'mul')} with `DSP = 2`), the same for every `phase_inc`: the phase reached at one enabled")
    w(f"edge (with `phase_inc` and `phase_offset` as sampled at that edge) is the sample after the {l}th")
    w("enabled edge from it. With `ce` high, `rst` high at edge 0 and low after it, the samples after edge")
    w(f"{l} are those of `phase_offset` (sine 0 and cosine 32767 for an offset of 0) with `valid` high;")
    w(f"after edges 0 to {n - 1}, `valid` is low and both outputs are 0.")


def error(p, args, w):
    w("Over 2^22 phases spread over the circle (a step of 1023 apart), the model's worst distance")
    for r in p.text_lines("nco.txt", "worst_error"):
        w(f"is {r[1]} LSB: the output's rounding, with what the table (1/32 LSB) and the first order (0.04) leave.")


def spectrum(p, args, w):
    w("| phase_inc | Tone | nco SFDR | nco SINAD | dds SFDR | dds SINAD | ideal SFDR | ideal SINAD | Sine: nco, ideal | Cosine: nco, ideal |")
    w("|-----------|------|----------|-----------|----------|-----------|------------|-------------|------------------|--------------------|")
    for r in p.text_lines("nco.txt", "tone"):
        what = "about -2/7 of f_clk" if r[1] == "0xb6db6db7" else tone_kind(r[1])
        w(f"| {r[1]} | {what} | {r[4]} dBc | {r[5]} dB | {r[7]} dBc | {r[8]} dB | {r[10]} dBc | {r[11]} dB |"
          f" {r[16]}, {r[17]} dBc | {r[19]}, {r[20]} dBc |")


def first_order(p, args, w):
    for r in p.text_lines("nco.txt", "tone"):
        if r[1] == "0xb6db6db7":
            w(f"On the table's own words, as with `FINE = 0`, it gives {r[14]} dBc at 0xB6DB6DB7, and on exact")
            w(f"sine and cosine values {r[13]} dBc; the NCO, its words' rounding put back to within 1/32 LSB,")
            w(f"gives {r[4]} dBc.")


EXAMPLE = example
BLOCKS = {"nco-latency": latency, "nco-error": error, "nco-spectrum": spectrum, "nco-first-order": first_order}
