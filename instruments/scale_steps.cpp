// SPDX-License-Identifier: GPL-3.0-or-later
// Clear steps for scales.
#include "instruments/scale_steps.h"

#include <cmath>

namespace {

// Rounds a positive value up or down to a clear step, trying these mantissas decade by decade from
// a power of ten near the value.
constexpr double Mantissas[] = {1.0, 2.0, 5.0};

}  // namespace

double ClearStepAtLeast(double value)
{
    if (!(value > 0.0) || !std::isfinite(value)) return 1.0;
    double power = std::pow(10.0, std::floor(std::log10(value)));
    // For 0.03 the power is 0.01: 0.01 and 0.02 fall short, so 0.05 is returned.
    for (int decade = 0; decade < 2; ++decade, power *= 10.0)
        for (double m : Mantissas)
            if (m * power >= value * (1.0 - 1e-12)) return m * power;
    return 10.0 * power;
}

double ClearStepAtMost(double value)
{
    if (!(value > 0.0) || !std::isfinite(value)) return 1.0;
    // Starts one decade high and descends: 70 passes over 500, 200 and 100 to 50.
    double power = std::pow(10.0, std::floor(std::log10(value)) + 1.0);
    for (int decade = 0; decade < 3; ++decade, power /= 10.0)
        for (int i = 2; i >= 0; --i)
            if (Mantissas[i] * power <= value * (1.0 + 1e-12)) return Mantissas[i] * power;
    return power;
}
