// SPDX-License-Identifier: GPL-3.0-or-later
// The shared sine table and the real-to-pixel conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/pixel_math.h"
#include "core/sine_table.h"

TEST(SineTable, HoldsNegatedSinesOf15DegreeSteps)
{
    // The table is filled at run time, so this call has to come before the first read of
    // SineTable.
    BuildSineTable();
    struct Case {
        int k;
        double value;
    };
    // The sign is flipped: entry 15 stands for 225 degrees, whose sine is -0.7071, so the table
    // holds +0.7071. Entry 24 closes the full turn, so the table needs at least 25 entries.
    const Case cases[] = {
        {0, 0.0},  {3, -0.70710678}, {6, -1.0},        {12, 0.0},        {15, 0.70710678},
        {18, 1.0}, {24, 0.0},        {1, -0.25881905}, {23, 0.25881905},
    };
    // The literals are rounded to eight decimals, up to 5e-9 off, so the 1e-12 used below would
    // fail here.
    for (const Case& c : cases) EXPECT_NEAR(SineTable[c.k], c.value, 1e-8) << "entry " << c.k;
    for (int k = 0; k < SineTableSize; ++k)
        EXPECT_NEAR(SineTable[k], -std::sin(k * 15.0 * std::acos(-1.0) / 180.0), 1e-12) << k;
}

TEST(SaturateToInt16, TruncatesTowardZeroAndClamps)
{
    struct Case {
        double in;
        int16_t out;
    };
    // -2.7 and -0.5 tell truncation from flooring, which would give -3 and -1. NaN has no nearer
    // limit and must come out as 0.
    const Case cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {-0.5, 0},
        {32767.9, 32767},
        {40000.0, 32767},
        {-32768.9, -32768},
        {-1e9, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturateToInt16(c.in), c.out) << c.in;
}
