// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: pauses and the time since start, both answered by the host.
#include "platform/clock.h"

#include "platform/host.h"

// A pause of the program; the host decides how time passes.
void Delay(unsigned milliseconds) { CurrentHost().Delay(milliseconds); }

// Milliseconds since the host started.
uint64_t ClockMilliseconds() { return CurrentHost().Milliseconds(); }

int FrameRate() { return CurrentHost().FrameRate(); }
