// A signal of the SFDR sweep (sweep.cpp): its name in bench/data/sweep.txt, its label in the
// docs, and the function that gives its outputs' samples of a tone of phase_inc from a reset,
// points of each (the worst of them counts).
#pragma once
#include <cstdint>
#include <vector>

struct SweepSignal {
    const char *name, *label;
    std::vector<std::vector<double>> (*samples)(uint32_t inc, unsigned points);
};

// The designs' signals, in the order of their folders and of their sweep lines: the table that
// tests/hdl/run.py writes from the folders' design.txt.
const std::vector<SweepSignal> &design_signals();
