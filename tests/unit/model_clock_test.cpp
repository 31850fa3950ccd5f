// SPDX-License-Identifier: GPL-3.0-or-later
// The run's model time: real time, slowed by the least whole factor that a short period
// needs, and the clear steps of the scales.
#include <gtest/gtest.h>

#include "instruments/instruments_state.h"
#include "instruments/model_clock.h"
#include "instruments/scale_steps.h"

namespace {

TEST(ModelClock, ASlowdownIsTheLeastWholeFactorThatGivesAPeriodItsFrames)
{
    struct Case {
        double period;
        int frameRate;
        int slowdown;
    };
    const Case cases[] = {
        {1.0, 30, 1},         {0.4, 30, 1},    // 12 frames: enough
        {0.39, 30, 2},        {0.03, 30, 14},  // 0.9 frames: 14 gives 12.6
        {0.2, 60, 1},         {0.2, 15, 4},    // the same period at other rates
        {0.0, 30, 1},         {-1.0, 30, 1},   // no period: nothing to slow
        {1.0 / 0.0, 30, 1},
    };
    for (const Case& c : cases) {
        const int s = SlowdownFor(c.period, c.frameRate);
        EXPECT_EQ(s, c.slowdown) << c.period << " s at " << c.frameRate << " fps";
        if (c.period > 0 && s > 1) {
            EXPECT_GE(c.period * c.frameRate * s, LeastFramesPerPeriod);
            EXPECT_LT(c.period * c.frameRate * (s - 1), LeastFramesPerPeriod);
        }
    }
}

TEST(ModelClock, AFrameAdvancesTheModelTimeByAFrameOfRealTimeSlowed)
{
    ResetInstrumentsState();
    StartModelTime(0.1);  // 3 frames at 30 fps: 4 times slower
    EXPECT_EQ(Slowdown(), 4);
    EXPECT_EQ(ModelTime(), 0.0);
    for (int i = 0; i < 120; ++i) AdvanceModelTime();
    EXPECT_NEAR(ModelTime(), 1.0, 1e-9) << "120 frames at 30 fps, 4 times slower";
    StartModelTime(2.0);
    EXPECT_EQ(Slowdown(), 1);
    for (int i = 0; i < 30; ++i) AdvanceModelTime();
    EXPECT_NEAR(ModelTime(), 1.0, 1e-9);
}

TEST(ScaleSteps, StepsAreOneTwoAndFiveTimesAPowerOfTen)
{
    const double cases[][3] = {
        // value, least step at least, greatest step at most
        {1.0, 1.0, 1.0},      {1.2, 2.0, 1.0},     {2.0, 2.0, 2.0},  {3.0, 5.0, 2.0},
        {7.0, 10.0, 5.0},     {0.031, 0.05, 0.02}, {450, 500, 200},  {9.99, 10.0, 5.0},
        {0.5, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ClearStepAtLeast(c[0]), c[1]) << c[0];
        EXPECT_DOUBLE_EQ(ClearStepAtMost(c[0]), c[2]) << c[0];
    }
    EXPECT_EQ(ClearStepAtLeast(0.0), 1.0);
    EXPECT_EQ(ClearStepAtMost(-3.0), 1.0);
}

}  // namespace
