// SPDX-License-Identifier: GPL-3.0-or-later
// The free oscillator's displacement, velocity and acceleration in closed form.
#include "screens/free_motion.h"

#include <cmath>

double DampedAngularFrequency(double damping, double naturalFrequency)
{
    const double squared = naturalFrequency * naturalFrequency - damping * damping;
    return squared > 0.0 ? std::sqrt(squared) : 0.0;
}

FreeMotion FreeMotionAt(double amplitude, double damping, double naturalFrequency, double t)
{
    if (!std::isfinite(naturalFrequency)) return {};
    const double b = damping;
    // y = E c with the envelope E = A e^(-bt) and c = cos(wd t), 1 or cosh(g t), whose
    // second derivative is `curvature` times c itself.
    double c = 1.0, slope = 0.0, curvature = 0.0;
    const double wd = DampedAngularFrequency(b, naturalFrequency);
    const double excess = b * b - naturalFrequency * naturalFrequency;
    if (wd > 0.0) {
        c = std::cos(wd * t);
        slope = -wd * std::sin(wd * t);
        curvature = -wd * wd;
    } else if (excess > 0.0) {
        const double g = std::sqrt(excess);
        c = std::cosh(g * t);
        slope = g * std::sinh(g * t);
        curvature = excess;
    }
    // y' = E (c' - b c), y'' = E (c'' - 2 b c' + b^2 c).
    const double envelope = amplitude * std::exp(-b * t);
    return {envelope * c, envelope * (slope - b * c),
            envelope * (curvature * c - 2.0 * b * slope + b * b * c)};
}
