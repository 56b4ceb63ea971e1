// The fixture of the DDS and NCO tests: the Verilated models clocked one rising edge at a time
// beside a plain 32-bit accumulator, with the phases since the last reset that the designs have
// yet to show, and a count of the samples that differ from what the test expects.
#pragma once

#include <cstdint>
#include <deque>

#include <gtest/gtest.h>

#include "verilated.h"

// Model: a Verilated model with inputs clk, rst, ce, phase_inc, phase_offset and phase_offset2.
template <class Model> class ClockedModels : public ::testing::Test {
  protected:
    VerilatedContext context;
    Model model{&context};
    uint32_t acc = 0;
    // A phase taken at an enabled edge: accumulator + phase_offset, + phase_offset2 (the second
    // DDS's), and which phase it is since the reset (0 for the reset edge's).
    struct Phase {
        uint32_t phase, phase2;
        unsigned n;
    };
    std::deque<Phase> phases; // the latest ones taken since the last reset, the newest last
    unsigned taken = 0;       // phases taken since the last reset
    int mismatches = 0;

    // A design's LATENCY, as the model gives it on a port of its own.
    int design_latency(const uint32_t &port) {
        model.eval();
        return static_cast<int>(port);
    }

    void TearDown() override {
        model.final();
    }

    void check(const char *what, int got, int want) {
        if (got != want && ++mismatches <= 10)
            ADD_FAILURE() << what << " after " << taken << " phases since the reset: " << got
                          << ", expected " << want;
    }

    // One rising edge with these inputs, and the accumulator beside it. An edge with rst high
    // counts as enabled, whatever ce; returns whether the edge was enabled.
    bool clock(bool rst, uint32_t inc, bool ce = true, uint32_t offset = 0, uint32_t offset2 = 0) {
        model.clk = 0;
        model.eval();
        model.rst = rst;
        model.ce = ce;
        model.phase_inc = inc;
        model.phase_offset = offset;
        model.phase_offset2 = offset2;
        model.eval();
        model.clk = 1;
        model.eval();
        if (!rst && !ce)
            return false;
        acc = rst ? 0 : acc + inc;
        if (rst) {
            phases.clear();
            taken = 0;
        }
        phases.push_back({acc + offset, acc + offset2, taken++});
        if (phases.size() > 64)
            phases.pop_front();
        return true;
    }

    // Whether a design of this latency shows a phase from since the reset now; if so, that phase.
    bool due(size_t latency, Phase &phase) const {
        if (taken <= latency)
            return false;
        phase = phases[phases.size() - 1 - latency];
        return true;
    }

    // The latency a design shows: the enabled edges from a reset until its valid output rises,
    // clocked by the test's edge(rst, inc), which also checks every sample on the way.
    template <class Edge, class Valid> int edges_to_valid(Edge edge, Valid valid) {
        edge(true, 0x10000000u);
        int edges = 0;
        for (; !valid() && edges < 100; edges++)
            edge(false, 0x10000000u);
        return edges;
    }
};
