"""cocotb tests of dds against a numpy model written from its documentation: the full wave of the
table at the top 12 bits of the phase (README, "The full wave"), LATENCY enabled edges after the
phase, valid low until then, and every sample within 50.74 LSB of 32767 sin(2 pi phase / 2^32)
(docs/dds.md). Run by rtl/cocotb_run.py dds."""
import random

import cocotb
import numpy as np
from cocotb.clock import Clock
from cocotb.triggers import FallingEdge, RisingEdge
from full_wave import full_wave


async def run(dut, phase_inc, phase_offset, edges):
    """A reset, then edges enabled edges at phase_inc: (valid, sample) after each edge from the reset."""
    dut.ce.value = 1
    dut.phase_inc.value = phase_inc
    dut.phase_offset.value = phase_offset
    dut.rst.value = 1
    await RisingEdge(dut.clk)
    seen = []
    for n in range(edges):
        await FallingEdge(dut.clk)
        seen.append((int(dut.valid.value), dut.sample.value.to_signed()))
        dut.rst.value = 0
        await RisingEdge(dut.clk)
    return seen


@cocotb.test()
async def samples_as_the_model_gives_them(dut):
    cocotb.start_soon(Clock(dut.clk, 10, unit="ns").start())
    latency = int(dut.LATENCY.value)
    dut._log.info("LATENCY %d", latency)
    rng = random.Random(1)
    tones = [(0x00369D03, 0), (0x12345679, 0x40000000), (0x80000000, 7)] + [
        (rng.getrandbits(32), rng.getrandbits(32)) for _ in range(4)]
    for phase_inc, phase_offset in tones:
        seen = await run(dut, phase_inc, phase_offset, latency + 600)
        valid = [v for v, _ in seen]
        # After the reset edge and the LATENCY - 1 after it valid is low; from edge LATENCY on, high.
        assert valid[:latency] == [0] * latency and all(valid[latency:]), f"valid {valid[:latency + 2]}"
        k = np.arange(len(seen) - latency, dtype=np.uint64)
        phase = (np.uint64(phase_offset) + k * np.uint64(phase_inc)) % np.uint64(1 << 32)
        want = full_wave((phase >> np.uint64(20)).astype(np.int64))
        got = np.array([s for _, s in seen[latency:]])
        assert np.array_equal(got, want), f"phase_inc {phase_inc:#x}: first difference at {np.argmax(got != want)}"
        ideal = 32767 * np.sin(2 * np.pi * phase.astype(np.float64) / 2**32)
        assert np.max(np.abs(got - ideal)) <= 50.74, f"phase_inc {phase_inc:#x}: {np.max(np.abs(got - ideal))} LSB off"
