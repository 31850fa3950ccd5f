// SPDX-License-Identifier: GPL-3.0-or-later
// The free oscillator's closed forms: each one solves y'' + 2b y' + w0^2 y = 0 from the release
// y(0) = A, y'(0) = -bA, with v and a its derivatives, below, at and above critical damping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screens/free_motion.h"

namespace {

TEST(FreeMotion, EachRegimeSolvesTheOscillatorFromItsRelease)
{
    struct Case {
        const char* name;
        double amplitude, damping, naturalFrequency;
    } cases[] = {
        {"undamped", 0.0726, 0.0, 11.7},
        {"damped, b = 2", 0.0726, 2.0, 11.7},
        {"mirrored, up first", -0.05, 1.0, 8.0},
        {"critically damped", 0.05, 3.0, 3.0},
        {"over-damped", 0.05, 5.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double A = c.amplitude, b = c.damping, w0 = c.naturalFrequency;
        const FreeMotion start = FreeMotionAt(A, b, w0, 0.0);
        EXPECT_DOUBLE_EQ(start.y, A);
        EXPECT_NEAR(start.v, -b * A, 1e-12);
        // Derivatives by central differences, and the equation of motion, at moments across
        // a few periods (or time constants).
        const double h = 1e-6;
        const double size = std::fabs(A) * w0 * w0;  // the scale of an acceleration
        for (double t = 0.013; t < 2.1; t += 0.137) {
            const FreeMotion m = FreeMotionAt(A, b, w0, t);
            const FreeMotion before = FreeMotionAt(A, b, w0, t - h);
            const FreeMotion after = FreeMotionAt(A, b, w0, t + h);
            EXPECT_NEAR(m.v, (after.y - before.y) / (2 * h), 1e-6 * std::fabs(A) * w0) << t;
            EXPECT_NEAR(m.a, (after.v - before.v) / (2 * h), 1e-6 * size) << t;
            EXPECT_NEAR(m.a + 2 * b * m.v + w0 * w0 * m.y, 0.0, 1e-9 * size) << t;
        }
    }
}

TEST(FreeMotion, TheDampedFrequencyAndItsEnds)
{
    EXPECT_DOUBLE_EQ(DampedAngularFrequency(0.0, 11.7), 11.7);
    EXPECT_NEAR(DampedAngularFrequency(2.0, 11.7), std::sqrt(11.7 * 11.7 - 4.0), 1e-12);
    EXPECT_EQ(DampedAngularFrequency(3.0, 3.0), 0.0);
    EXPECT_EQ(DampedAngularFrequency(5.0, 3.0), 0.0);
    // The under-damped displacement: peaks of y one damped period apart, each e^(-b T_d) of
    // the one before.
    const double b = 2.0, w0 = 11.7, period = 2 * 3.14159265358979 / std::sqrt(w0 * w0 - b * b);
    const double t = 0.3;
    EXPECT_NEAR(FreeMotionAt(0.07, b, w0, t + period).y,
                FreeMotionAt(0.07, b, w0, t).y * std::exp(-b * period), 1e-12);
    // A mass of zero: nothing to hold it away from rest.
    const FreeMotion none = FreeMotionAt(0.07, 0.0, std::numeric_limits<double>::infinity(), 0.5);
    EXPECT_EQ(none.y, 0.0);
    EXPECT_EQ(none.v, 0.0);
    EXPECT_EQ(none.a, 0.0);
}

}  // namespace
