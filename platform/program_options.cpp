// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the whole run, set by the host from the command line.
#include "platform/program_options.h"

#include "platform/platform_state.h"

namespace {

bool& classicMode = PlatformState.classicMode;

}  // namespace

// Whether the run keeps to the original look and input.
bool ClassicMode() { return classicMode; }

// Set once before the program starts (and by tests between runs).
void SetClassicMode(bool classic) { classicMode = classic; }

// The defaults, as a run without options has them.
void ResetProgramOptions() { classicMode = false; }
