// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the screens keep from one call to the next, in one record with one reset.
//
//   WaveParticles   screens/wave_screen.h          the particles of the wave screens
//   ForcedSweep     screens/forced_oscillations.h  the forced oscillations' curve colour and
//                                                  spring phase from one pass to the next
//   shownRunMode    screens/section_frame          the run's mode the key bar shows
#pragma once

#include "screens/forced_oscillations.h"
#include "screens/section_frame.h"
#include "screens/wave_screen.h"

struct ScreensStateRecord {
    WaveParticle waveParticles[WaveParticleCount] = {};
    ForcedSweepState forcedSweep;
    RunMode shownRunMode = RunMode::None;
};

extern ScreensStateRecord ScreensState;

// Every part back to its start value.
void ResetScreensState();
