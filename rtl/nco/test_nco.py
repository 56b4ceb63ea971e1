"""cocotb tests of nco against a numpy model written from its documentation (docs/nco.md, "The
formula" and "The word's rounding: FINE"): with S and C the full-wave words at the top 12 bits p
of the phase and at p + 1024, d15 = phase[19:5] and m = floor(d15 * 25736 / 2^15),
sine = floor((S 2^24 + C m + R_S) / 2^24) and cosine = floor((C 2^24 - S m + R_C) / 2^24), held
to -32767..32767, where R = 2^19 (2 f + 1) for the word's f: u = min(15, floor(16 (32767
sin(2 pi a / 4096) - w[a]) + 8)) at its point a of the quarter, or 15 - u for a negative word;
LATENCY enabled edges after the phase, valid low until then, and every sample within 1.5 LSB of
32767 sin and cos of the phase. Run by rtl/cocotb_run.py nco."""
import random

import cocotb
import numpy as np
from cocotb.clock import Clock
from cocotb.triggers import FallingEdge, RisingEdge
from full_wave import WORDS, full_wave

# u of each point a of the quarter, 1024 the peak.
POINTS = np.arange(1025)
FINE_U = np.minimum(15, np.floor(16 * (32767 * np.sin(2 * np.pi * POINTS / 4096) - WORDS) + 8)).astype(np.int64)


def rounding(p):
    """R of the full-wave words at 12-bit phases p."""
    q, i = (p >> 10) & 3, p & 1023
    u = FINE_U[np.where(q % 2 == 0, i, 1024 - i)]
    f = np.where(q >= 2, 15 - u, u)
    return (2 * f + 1) << 19


def model(phase):
    p = (phase >> np.uint64(20)).astype(np.int64)
    s, c = full_wave(p), full_wave((p + 1024) & 4095)
    m = (((phase >> np.uint64(5)) & np.uint64(0x7FFF)).astype(np.int64) * 25736) >> 15
    sine = (s * 2**24 + c * m + rounding(p)) >> 24
    cosine = (c * 2**24 - s * m + rounding((p + 1024) & 4095)) >> 24
    return np.clip(sine, -32767, 32767), np.clip(cosine, -32767, 32767)


@cocotb.test()
async def samples_as_the_model_gives_them(dut):
    cocotb.start_soon(Clock(dut.clk, 10, unit="ns").start())
    latency = int(dut.LATENCY.value)
    dut._log.info("LATENCY %d", latency)
    rng = random.Random(2)
    tones = [(0x00369D03, 0), (0xB6DB6DB7, 0x12345678)] + [(rng.getrandbits(32), rng.getrandbits(32)) for _ in range(4)]
    for phase_inc, phase_offset in tones:
        dut.ce.value = 1
        dut.phase_inc.value = phase_inc
        dut.phase_offset.value = phase_offset
        dut.rst.value = 1
        await RisingEdge(dut.clk)
        seen = []
        for _ in range(latency + 600):
            await FallingEdge(dut.clk)
            seen.append((int(dut.valid.value), dut.sine.value.to_signed(), dut.cosine.value.to_signed()))
            dut.rst.value = 0
            await RisingEdge(dut.clk)
        valid = [v for v, _, _ in seen]
        assert valid[:latency] == [0] * latency and all(valid[latency:]), f"valid {valid[:latency + 2]}"
        k = np.arange(len(seen) - latency, dtype=np.uint64)
        phase = (np.uint64(phase_offset) + k * np.uint64(phase_inc)) % np.uint64(1 << 32)
        want_sine, want_cosine = model(phase)
        sine = np.array([s for _, s, _ in seen[latency:]])
        cosine = np.array([c for _, _, c in seen[latency:]])
        assert np.array_equal(sine, want_sine), f"phase_inc {phase_inc:#x}: sine differs first at {np.argmax(sine != want_sine)}"
        assert np.array_equal(cosine, want_cosine), f"phase_inc {phase_inc:#x}: cosine differs first at {np.argmax(cosine != want_cosine)}"
        angle = 2 * np.pi * phase.astype(np.float64) / 2**32
        worst = max(np.max(np.abs(sine - 32767 * np.sin(angle))), np.max(np.abs(cosine - 32767 * np.cos(angle))))
        assert worst <= 1.5, f"phase_inc {phase_inc:#x}: {worst} LSB from the sine and cosine"
