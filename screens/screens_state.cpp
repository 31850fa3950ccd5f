// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' state and the names the program knows its parts by.
#include "screens/screens_state.h"

ScreensStateRecord ScreensState;

WaveParticle (&WaveParticles)[WaveParticleCount] = ScreensState.waveParticles;
ForcedSweepState& ForcedSweep = ScreensState.forcedSweep;

void ResetScreensState() { ScreensState = ScreensStateRecord{}; }
