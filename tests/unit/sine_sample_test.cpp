// The ROM contents: known words, whole-table properties and the error against a true sine.
#include "sine_sample.h"

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int> table() {
    std::vector<int> words;
    for (int addr = 0; addr <= 1023; addr++)
        words.push_back(sine_sample(addr));
    return words;
}

TEST(SampleValues, KnownAddresses) {
    struct Case {
        int addr, word;
    };
    const Case cases[] = {
        {0, 0},        {1, 50},       {2, 101},      {3, 151},      {100, 5007},
        {256, 12539},  {303, 14687},  {512, 23170},  {768, 30273},  {1000, 32745},
        {1015, 32764}, {1016, 32765}, {1017, 32765}, {1018, 32766}, {1019, 32766},
        {1020, 32766}, {1021, 32767}, {1022, 32767}, {1023, 32767},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sine_sample(c.addr), c.word) << "address " << c.addr;
    }
}

TEST(SampleTable, ShapeAndChecksum) {
    std::vector<int> words = table();
    long long sum = 0;
    for (size_t i = 0; i < words.size(); i++) {
        EXPECT_GE(words[i], 0) << "address " << i;
        EXPECT_LE(words[i], 32767) << "address " << i;
        if (i > 0) {
            EXPECT_GE(words[i], words[i - 1]) << "table falls at address " << i;
        }
        sum += words[i];
    }
    EXPECT_EQ(std::set<int>(words.begin(), words.end()).size(), 1019u);
    EXPECT_EQ(sum, 21344372);
}

// Against 32767*sin(2*pi*n/4096) in long double: rounding keeps every word within half an LSB,
// except at address 303, where the table's short value of 2*pi moves the word down by one.
TEST(SampleAccuracy, WithinHalfLsbOfTrueSine) {
    const long double two_pi = 6.283185307179586476925286766559L;
    std::vector<int> beyond_half;
    for (int addr = 0; addr <= 1023; addr++) {
        long double exact = 32767.0L * std::sin(two_pi * addr / 4096.0L);
        long double err = std::fabs(sine_sample(addr) - exact);
        EXPECT_LE(err, 0.5L + 1e-3L) << "address " << addr;
        if (err > 0.5L)
            beyond_half.push_back(addr);
    }
    EXPECT_EQ(beyond_half, std::vector<int>{303});
}

} // namespace
