// SPDX-License-Identifier: GPL-3.0-or-later
// The model time of a run, kept in the instruments' state.
#include "instruments/model_clock.h"

#include <cmath>
#include <numbers>

#include "instruments/instruments_state.h"
#include "platform/clock.h"
#include "platform/program_options.h"

// Keeps a run's model time in the shared InstrumentsState. StartModelTime zeroes it and fixes the
// slowdown from the run's shortest period, then each AdvanceModelTime adds one frame's step. The
// step reads the frame rate afresh, while the slowdown stays as chosen at the start.
int SlowdownFor(double period, int frameRate)
{
    if (!(period > 0.0) || !std::isfinite(period) || frameRate <= 0) return 1;
    const double frames = period * frameRate;
    if (frames >= LeastFramesPerPeriod) return 1;
    // A period of 0.25 s at 30 frames a second has 7.5 frames, and 12 / 7.5 = 1.6 becomes 2. The
    // 1e-9 keeps rounding error from lifting a whole quotient to the next factor.
    return static_cast<int>(std::ceil(LeastFramesPerPeriod / frames - 1e-9));
}

double ShortestPeriod(std::initializer_list<double> angularFrequencies)
{
    double shortest = 0.0;
    for (double omega : angularFrequencies) {
        // A zero frequency has no finite period; the negated test drops NaN as well.
        if (!(std::fabs(omega) > 0.0)) continue;
        const double period = 2.0 * std::numbers::pi / std::fabs(omega);
        if (shortest == 0.0 || period < shortest) shortest = period;
    }
    return shortest;
}

void StartModelTime(double shortestPeriod)
{
    InstrumentsState.modelTime = 0.0;
    InstrumentsState.slowdown = SlowdownFor(shortestPeriod, FrameRate());
    InstrumentsState.running = true;
}

void EndModelTime() { InstrumentsState.running = false; }
bool ModelTimeRunning() { return InstrumentsState.running; }

double AdvanceModelTime()
{
    InstrumentsState.modelTime += ModelFrameSeconds();
    return InstrumentsState.modelTime;
}

double ModelTime() { return InstrumentsState.modelTime; }
int Slowdown() { return InstrumentsState.slowdown; }

double ModelFrameSeconds()
{
    return 1.0 / (static_cast<double>(FrameRate()) * InstrumentsState.slowdown);
}

bool ModelTimeRuns() { return !ClassicMode(); }
