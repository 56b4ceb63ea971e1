"""The designs as Amaranth components: ``DDS`` (``dds``) and ``NCO`` (``nco``), each an
``amaranth.lib.wiring.Component`` around an ``Instance`` of the Verilog module.

Their members are the Verilog ports but the clock and the reset, which come from the clock
domain named (``"sync"`` by default): ``ce`` (high unless driven), ``phase_inc`` and
``phase_offset`` in, ``valid`` and the samples out. Their arguments are the Verilog parameters;
``latency`` is the module's ``LATENCY`` for them. Elaborated on a platform, a component adds its
Verilog files and the generated ``sine_rom.v`` to the build, once however many instances there
are. Amaranth's simulator cannot run an ``Instance``: simulate the converted Verilog under Icarus
or cocotb instead (``docs/python.md``).

Needs ``amaranth`` 0.5 (``pip install sine-rom-gen[amaranth]``).
"""
from __future__ import annotations

import functools
import os
import tempfile
from typing import Any, Mapping

from amaranth.hdl import ClockSignal, Instance, Module, ResetSignal, signed
from amaranth.lib import wiring
from amaranth.lib.wiring import In, Out

from . import latency, rtl_dir, rtl_files, write

__all__ = ["DDS", "NCO"]


@functools.lru_cache(maxsize=None)
def _rom() -> bytes:
    """What the packaged program writes, read once."""
    with tempfile.TemporaryDirectory() as work:
        with open(write(work), "rb") as f:
            return f.read()


def _add_files(platform: Any, files: list[str]) -> None:
    """The generated ROM and the design's files, by their paths in the RTL tree, into the build.
    Amaranth takes a file added again with the same contents once."""
    platform.add_file("sine_rom_gen/sine_rom.v", _rom())
    for path in files:
        with open(path, "rb") as f:
            platform.add_file("sine_rom_gen/" + os.path.relpath(path, rtl_dir()).replace(os.sep, "/"), f.read())


class _Design(wiring.Component):
    """An Instance of the Verilog module, its clock and reset from the domain."""

    _module = ""

    def __init__(self, members: Mapping[str, Any], parameters: Mapping[str, int], domain: str,
                 file_list: str | None) -> None:
        self.parameters = dict(parameters)
        self.domain = domain
        self.file_list = file_list
        self.latency: int = latency(self._module, **self.parameters)
        super().__init__(dict(members))

    def _list(self, platform: Any) -> str | None:
        return self.file_list

    def elaborate(self, platform: Any) -> Module:
        m = Module()
        ports = {("i_" if member.flow == wiring.In else "o_") + name: getattr(self, name)
                 for name, member in self.signature.members.items()}
        m.submodules.core = Instance(self._module, **{f"p_{k}": v for k, v in self.parameters.items()},
                                     i_clk=ClockSignal(self.domain),
                                     i_rst=ResetSignal(self.domain, allow_reset_less=True), **ports)
        if platform is not None:
            _add_files(platform, rtl_files(self._module, self._list(platform)))
        return m


class DDS(_Design):
    """``dds``: a 16-bit sine of a 32-bit phase, from the quarter-wave ROM.

    ``DITHER`` (0 or 1) dithers the phase's truncation with an LFSR seeded by ``SEED`` (1 to
    65535); ``PHASE_W`` (1, 2, 4, 8, 16 or 32) is the width of the accumulator's carry slices.
    The Verilog refuses other values when it is synthesized.

    Members: ``ce``, ``phase_inc``, ``phase_offset`` in; ``valid``, ``sample`` (signed 16) out.
    ``latency``: the enabled edges from a phase to its sample (16 at the defaults).
    """

    _module = "dds"

    def __init__(self, *, DITHER: int = 0, SEED: int = 0xACE1, PHASE_W: int = 4, domain: str = "sync",
                 file_list: str | None = None) -> None:
        super().__init__({"ce": In(1, init=1), "phase_inc": In(32), "phase_offset": In(32),
                          "valid": Out(1), "sample": Out(signed(16))},
                         {"DITHER": DITHER, "SEED": SEED, "PHASE_W": PHASE_W}, domain, file_list)


class NCO(_Design):
    """``nco``: a 16-bit sine and cosine of a 32-bit phase.

    ``DSP`` 0 builds it in fabric, 1 on iCE40's ``SB_MAC16`` blocks, 2 on the part's multipliers;
    ``FINE`` 1 (the default) interpolates between the table's words, 0 takes them as they are.
    Its file list follows the platform (``nco_dsp.f`` for ``DSP = 1``, ``nco_ecp5.f`` or
    ``nco_nexus.f`` for ``DSP = 2`` on those parts, else ``nco.f``) unless ``file_list`` names one.

    Members: ``ce``, ``phase_inc``, ``phase_offset`` in; ``valid``, ``sine``, ``cosine`` (signed
    16) out. ``latency``: the enabled edges from a phase to its samples (27 at the defaults).
    """

    _module = "nco"

    def __init__(self, *, DSP: int = 0, FINE: int = 1, domain: str = "sync", file_list: str | None = None) -> None:
        super().__init__({"ce": In(1, init=1), "phase_inc": In(32), "phase_offset": In(32),
                          "valid": Out(1), "sine": Out(signed(16)), "cosine": Out(signed(16))},
                         {"DSP": DSP, "FINE": FINE}, domain, file_list)

    def _list(self, platform: Any) -> str | None:
        if self.file_list or self.parameters["DSP"] == 0:
            return self.file_list
        if self.parameters["DSP"] == 1:
            return "nco_dsp.f"
        # Amaranth's Lattice platforms name their family: "ecp5", "nexus", "machxo2".
        family = getattr(platform, "family", None)
        return {"ecp5": "nco_ecp5.f", "nexus": "nco_nexus.f"}.get(family) if isinstance(family, str) else None
