"""The cocotb test of amaranth_sim.py: DDS, converted by Amaranth, against the full wave of the
table at the top 12 bits of the phase: valid low for the component's latency after a reset, then
high, and each sample that of the phase latency edges before."""
import math
import os
import random

import cocotb
from cocotb.clock import Clock
from cocotb.triggers import FallingEdge, RisingEdge

WORDS = [math.floor(math.sin(n * 6.2831852 / 4096) * 32767 + 0.5) for n in range(1024)] + [32767]


def full_wave(p):
    """The sample of a 12-bit phase: quarter p[11:10], index p[9:0]."""
    q, i = p >> 10, p & 1023
    word = WORDS[i] if q % 2 == 0 else WORDS[1024 - i]
    return -word if q >= 2 else word


@cocotb.test()
async def samples_of_random_tones(dut):
    cocotb.start_soon(Clock(dut.clk, 10, unit="ns").start())
    latency = int(os.environ["DDS_LATENCY"])
    rng = random.Random(7)
    for _ in range(4):
        phase_inc, phase_offset = rng.getrandbits(32), rng.getrandbits(32)
        dut.ce.value, dut.phase_inc.value, dut.phase_offset.value, dut.rst.value = 1, phase_inc, phase_offset, 1
        await RisingEdge(dut.clk)
        seen = []
        for _ in range(latency + 200):
            await FallingEdge(dut.clk)
            seen.append((int(dut.valid.value), dut.sample.value.to_signed()))
            dut.rst.value = 0
            await RisingEdge(dut.clk)
        assert [v for v, _ in seen] == [0] * latency + [1] * 200, "valid"
        want = [full_wave(((phase_offset + k * phase_inc) % 2**32) >> 20) for k in range(200)]
        assert [s for _, s in seen[latency:]] == want, f"phase_inc {phase_inc:#x}"
