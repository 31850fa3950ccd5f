// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: a pause of a number of milliseconds, and the time since start, both through
// the host (the headless host's clock is virtual: a pause advances it at once).
#pragma once

#include <cstdint>

void Delay(unsigned milliseconds);
uint64_t ClockMilliseconds();
// The frames a second a host shows a run at when nothing else is asked for; a headless poll
// is one frame at this rate.
constexpr int NominalFrameRate = 30;
// The frames a second the host shows a run at now.
int FrameRate();
