// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of two parallel oscillations: two harmonic oscillations along one line and
// their sum, each plotted against time while it drives the spring-mass figure.
#pragma once

#include "input/parameter_panel.h"
#include "screens/screen_description.h"

// Which signal a run plots and feeds to the spring figure.
enum class ComposedSignal {
    First = 0,   // y1, the first oscillation
    Second = 1,  // y2, the second oscillation
    Sum = 2,     // y = y1 + y2
};

// What the screen couples to its panel: the two amplitudes share one limit.
extern const PanelCoupling ParallelCompositionCoupling;

// The screen's description.
extern const ScreenDescription ParallelCompositionScreen;
// One run of `signal` from t = 0 until a signal key, F6, F7, F9, F10 or Alt-X arrives; that
// command is left current. With stepMode each frame waits for a key or a key-bar click.
void AnimateParallelComposition(ComposedSignal signal, bool stepMode);
