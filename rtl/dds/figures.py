"""The blocks of the DDS's figures in the docs (docs/figures.sh): BLOCKS, a block's name to the
function that writes its lines from the data files, and EXAMPLE, the design's rows of the
README's table of examples. Each takes the renderer's pages (sine_flow.render.Pages), the block's
arguments and the function that writes a line."""
from sine_flow.render import tone_kind


def example(p, args, w):
    """The rows of dds: its latency, its sweep and its worst tone, on the HX8K and UP5K runs."""
    hx8k, up5k = (list(args) + ["-", "-"])[:2]
    # The design's worst case: the lowest SFDR of the tones that dds.md tables, below the sweep's.
    tones = p.text_lines("dds.txt", "tone")
    worst = min(tones, key=lambda r: float(r[3])) if tones else ["", "0x0", "", "0"]
    worst_text = f"; its worst, {worst[3]} dBc at {worst[1]} ({tone_kind(worst[1])})"
    w(f"| [`dds`](docs/dds.md) | {p.latency('dds')} edges | {p.sweep('dds', 4)} dBc, {p.sweep('dds', 10)} dBc{worst_text} | {p.range(hx8k)} | {p.range(up5k)}, `PHASE_W = 2` ({p.latency('dds', 'w2')} edges) |")
    w(f"| [`dds`](docs/dds.md#dither), `DITHER = 1` | {p.latency('dds', 'dither')} edges | {p.sweep('dither', 4)} dBc, {p.sweep('dither', 10)} dBc | | |")


def latency(p, args, w):
    l = p.latency("dds")  # noqa: E741
    n = int(l) if l.isdigit() else 0
    w(f"{l} enabled edges (`LATENCY`; {p.latency('dds', 'dither')} with `DITHER = 1`), the same for every `phase_inc`: the")
    w("phase reached at one enabled edge (with `phase_inc` and `phase_offset` as sampled at that edge)")
    w(f"is the sample after the {l}th enabled edge from it. With `ce` high, `rst` high at edge 0 and low")
    w(f"after it, the sample after edge {l} is the word of `phase_offset` (0, for an offset of 0) with")
    w(f"`valid` high, after edge {n + 1} that of `phase_offset + phase_inc`, and so on. After edges 0 to")
    w(f"{n - 1}, `valid` is low and `sample` is 0. With `PHASE_W = 2`, as the UP5K's build has it, the")
    w(f"latency is {p.latency('dds', 'w2')} edges.")


def spectrum(p, args, w):
    w("| phase_inc | Tone | Window | SFDR | SINAD | SFDR, dither | SINAD, dither |")
    w("|-----------|------|--------|------|-------|--------------|---------------|")
    for r in p.text_lines("dds.txt", "tone"):
        w(f"| {r[1]} | {tone_kind(r[1])} | {r[2]} | {r[3]} dBc | {r[4]} dB | {r[6]} dBc | {r[7]} dB |")
    for r in p.text_lines("dds.txt", "not_i"):
        w(f"| {r[1]} | the `~i` mirror | {r[2]} | {r[3]} dBc | {r[4]} dB | | |")


def dither_length(p, args, w):
    for r in p.text_lines("dds.txt", "dither_length"):
        w(f"At {r[1]}, its SFDR is {r[3]} dBc over {r[2]} points, {r[5]} over {r[4]} and {r[7]} over {r[6]}: the")
        w("spurs are peaks of the noise, which a longer transform spreads over more bins.")


def error(p, args, w):
    for r in p.text_lines("dds.txt", "ideal_error"):
        w(f"Against the ideal sine of the 32-bit phase, 32767 sin(2π phase / 2^32), a sample is at most {r[1]} LSB off ({r[3]} with `DITHER = 1`): the 12-bit phase drops up to one point of the table, a step of up to 32767 × 2π / 4096 = 50.27 LSB, and the table rounds to the nearest.")


EXAMPLE = example
BLOCKS = {"dds_error": error, "dds-latency": latency, "dds-spectrum": spectrum, "dither-length": dither_length}
