"""The table that sine_rom_gen writes and its full wave, in numpy, as the README defines them: word
n is int(32767 sin(n 6.2831852 / 4096) + 0.5), and the sample of a 12-bit phase p (quarter
q = p[11:10], index i = p[9:0]) is w[i], w[1024 - i], -w[i] or -w[1024 - i] in quarters 0 to 3,
w[1024] being the peak 32767. For the designs' cocotb tests (rtl/cocotb_run.py)."""
import numpy as np

WORDS = np.floor(np.sin(np.arange(1025) * 6.2831852 / 4096) * 32767 + 0.5).astype(np.int64)
WORDS[1024] = 32767  # the peak, which the table does not store


def full_wave(p):
    """The samples of 12-bit phases p (an integer array)."""
    q, i = (p >> 10) & 3, p & 1023
    word = np.where(q % 2 == 0, WORDS[i], WORDS[1024 - i])
    return np.where(q >= 2, -word, word)
