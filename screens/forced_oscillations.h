// SPDX-License-Identifier: GPL-3.0-or-later
// The forced-oscillation screen: a damped mass on a spring driven by a harmonic force. A run
// sweeps the driving frequency upward and plots the steady amplitude against it, with a
// magnified copy of the curve near resonance; a change of the damping adds further curves in
// new colours for comparison.
#pragma once

#include <cstdint>

#include "input/parameter_panel.h"
#include "screens/screen_description.h"

// AppState.sectionCode while the parameters are set, and while the sweep runs.
constexpr int16_t ForcedSettingCode = 2;
constexpr int16_t ForcedRunningCode = 3;

// What the screen keeps from one pass to the next: the colour of the curve being drawn (each
// change of damping takes the next) and the spring's phase.
struct ForcedSweepState {
    int16_t colour = 0;
    int16_t phase = 0;
};
extern ForcedSweepState& ForcedSweep;  // in screens/screens_state.h

// What the screen couples to its panel: while setting, the natural frequency, the force's
// limit and the spring; while running, the steady amplitude of each driving frequency.
extern const PanelCoupling ForcedOscillationCoupling;

// The screen's description.
extern const ScreenDescription ForcedOscillationsScreen;
// One step of the frequency sweep: the driving frequency moves up by AppState.sweepStep, and
// the curve from the previous point (updated here) to the new one is drawn in `colour` on
// both pages, magnified into the zoom box when the sweep is near resonance.
void ResonanceStep(int16_t& previousX, int16_t& previousY, int16_t colour);
