"""The designs as LiteX modules (Migen): ``DDS`` (``dds``) and ``NCO`` (``nco``), each an
``Instance`` of the Verilog module whose sources it adds to the platform.

Their signals are the Verilog ports but the clock and the reset, which come from the clock domain
named (``"sys"`` by default): ``ce`` (reset value 1), ``phase_inc`` and ``phase_offset`` in,
``valid`` and the samples out. Their arguments are the platform and the Verilog parameters;
``latency`` is the module's ``LATENCY`` for them. The generated ``sine_rom.v`` that the platform
takes is written into the user's cache (``$XDG_CACHE_HOME/sine-rom-gen/VERSION/``).

Needs ``litex`` and ``migen`` (``pip install sine-rom-gen[litex]``).
"""
from __future__ import annotations

from typing import Any

from migen import ClockSignal, Constant, Instance, Module, ResetSignal, Signal

from . import _rom_file, latency, rtl_files

__all__ = ["DDS", "NCO"]


class _Design(Module):
    _module = ""

    def __init__(self, platform: Any, parameters: dict[str, int], outputs: dict[str, Signal], clock_domain: str,
                 file_list: str | None) -> None:
        self.parameters = parameters
        self.latency: int = latency(self._module, **parameters)
        self.ce = Signal(reset=1)
        self.phase_inc = Signal(32)
        self.phase_offset = Signal(32)
        for name, signal in outputs.items():
            setattr(self, name, signal)
        # The parameters as 32-bit constants, as the Verilog's integers are: Migen writes a number
        # in the fewest bits, which Verilator's lint takes for a narrow parameter.
        self.specials += Instance(self._module, **{f"p_{k}": Constant(v, 32) for k, v in parameters.items()},
                                  i_clk=ClockSignal(clock_domain), i_rst=ResetSignal(clock_domain), i_ce=self.ce,
                                  i_phase_inc=self.phase_inc, i_phase_offset=self.phase_offset,
                                  **{f"o_{k}": v for k, v in outputs.items()})
        platform.add_source(_rom_file())
        for path in rtl_files(self._module, file_list):
            platform.add_source(path)


class DDS(_Design):
    """``dds``: a 16-bit sine of a 32-bit phase; ``DITHER``, ``SEED`` and ``PHASE_W`` as the
    Verilog takes them (``sine_rom_gen.amaranth.DDS`` says what each does). Signals ``ce``,
    ``phase_inc``, ``phase_offset`` in, ``valid``, ``sample`` (signed 16) out; ``latency`` the
    enabled edges from a phase to its sample."""

    _module = "dds"

    def __init__(self, platform: Any, *, DITHER: int = 0, SEED: int = 0xACE1, PHASE_W: int = 4,
                 clock_domain: str = "sys", file_list: str | None = None) -> None:
        super().__init__(platform, {"DITHER": DITHER, "SEED": SEED, "PHASE_W": PHASE_W},
                         {"valid": Signal(), "sample": Signal((16, True))}, clock_domain, file_list)


class NCO(_Design):
    """``nco``: a 16-bit sine and cosine of a 32-bit phase; ``DSP`` and ``FINE`` as the Verilog
    takes them. ``DSP = 1`` (iCE40's ``SB_MAC16``) takes the list ``nco_dsp.f``; for ``DSP = 2``
    name the part's list, ``file_list="nco_ecp5.f"`` or ``"nco_nexus.f"`` (``nco.f`` elsewhere).
    Signals ``ce``, ``phase_inc``, ``phase_offset`` in, ``valid``, ``sine``, ``cosine`` (signed
    16) out; ``latency`` the enabled edges from a phase to its samples."""

    _module = "nco"

    def __init__(self, platform: Any, *, DSP: int = 0, FINE: int = 1, clock_domain: str = "sys",
                 file_list: str | None = None) -> None:
        if file_list is None and DSP == 1:
            file_list = "nco_dsp.f"
        super().__init__(platform, {"DSP": DSP, "FINE": FINE},
                         {"valid": Signal(), "sine": Signal((16, True)), "cosine": Signal((16, True))},
                         clock_domain, file_list)
