// The fixture of the DDS and NCO tests: the Verilated models clocked one rising edge at a time
// beside a plain 32-bit accumulator, with the model's phases since the last reset and a count of
// the samples that differ from what the test expects.
#pragma once

#include <cstdint>
#include <deque>

#include <gtest/gtest.h>

#include "Vmodels.h"
#include "verilated.h"

class ClockedModels : public ::testing::Test {
  protected:
    VerilatedContext context;
    Vmodels model{&context};
    uint32_t acc = 0;
    std::deque<uint32_t> phases; // the accumulator after each edge since the last reset
    int mismatches = 0;

    void TearDown() override {
        model.final();
    }

    void check(const char *what, int got, int want) {
        if (got != want && ++mismatches <= 10)
            ADD_FAILURE() << what << " after " << phases.size() << " edges since the reset: " << got
                          << ", expected " << want;
    }

    // One rising edge with these inputs, and the accumulator beside it.
    void clock(bool rst, uint32_t inc) {
        model.clk = 0;
        model.eval();
        model.rst = rst;
        model.phase_inc = inc;
        model.eval();
        model.clk = 1;
        model.eval();
        acc = rst ? 0 : acc + inc;
        if (rst)
            phases.clear();
        phases.push_back(acc);
    }

    // The latency a design shows: the edges from a reset until its valid output rises, clocked by
    // the test's edge(rst, inc), which also checks every sample on the way.
    template <class Edge, class Valid> int edges_to_valid(Edge edge, Valid valid) {
        edge(true, 0x10000000u);
        int edges = 0;
        for (; !valid() && edges < 100; edges++)
            edge(false, 0x10000000u);
        return edges;
    }

    // Whether a design of this latency shows a phase from since the reset now; if so, that phase,
    // taken off the queue.
    bool due(size_t latency, uint32_t &phase) {
        if (phases.size() <= latency)
            return false;
        phase = phases.front();
        phases.pop_front();
        return true;
    }
};
