// SPDX-License-Identifier: GPL-3.0-or-later
// The shared table of sine values that every animation steps through in 15 degree steps.
#pragma once

constexpr int SineTableSize = 25;

// Entry k holds -sin(k * 15 degrees), k = 0..24; phase counters wrap modulo 24.
extern double (&SineTable)[SineTableSize];  // in core/core_state.h

// Fills SineTable; called once at start-up, before the first figure is drawn.
void BuildSineTable();
