// SPDX-License-Identifier: GPL-3.0-or-later
// The free-oscillation screen: a mass on a spring, undamped or damped, with its displacement,
// velocity or acceleration plotted against time.
#pragma once

#include <cstdint>

#include "input/parameter_panel.h"
#include "screens/screen_description.h"

// What the screen couples to its panel: the period, the amplitude's limits and the spring.
extern const PanelCoupling FreeOscillationCoupling;

// The screen's description.
extern const ScreenDescription FreeOscillationsScreen;
// One run from t = 0: the spring moves and (with plotCurve) the curve read at `startPhase`
// is plotted in `colour`, scaled down by `divisor`, until a run key or a leaving key arrives.
void AnimateFreeOscillation(int16_t startPhase, int16_t colour, double divisor, bool plotCurve,
                            bool stepMode);
