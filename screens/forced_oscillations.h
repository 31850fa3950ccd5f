// SPDX-License-Identifier: GPL-3.0-or-later
// The forced-oscillation screen: a damped mass on a spring driven by a harmonic force. A run
// sweeps the driving frequency upward and plots the steady amplitude against it, with a
// magnified copy of the curve near resonance; a change of the damping adds further curves in
// new colours for comparison.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/parameter_panel.h"
#include "screens/screen_description.h"

// AppState.sectionCode while the parameters are set, and while the sweep runs.
constexpr int16_t ForcedSettingCode = 2;
constexpr int16_t ForcedRunningCode = 3;

// What the screen keeps from one pass to the next: the colour of the curve being drawn (each
// change of damping takes the next) and the spring's phase; and, while model time runs, the
// driver's phase and where the curves are published for the instruments.
struct ForcedSweepState {
    int16_t colour = 0;
    int16_t phase = 0;
    double drivingPhase = 0.0;  // Ωt of the driving force, rad, kept within one turn
    bool published = false;     // the resonance curve and its zoom are published
    size_t curveGraph = 0, zoomGraph = 0;
    size_t amplitudeColumn = 0;  // the column of the curve being drawn, in both graphs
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

// The driven oscillator of the rows, m y'' + 2 m b y' + k y = F cos(Ωt): its steady amplitude
// F / (m sqrt((ω0² - Ω²)² + 4 b² Ω²)) in m (infinite where the denominator is 0), and the lag
// of the mass behind the force, from 0 well below resonance through π/2 at Ω = ω0 to π well
// above it.
double SteadyAmplitude(double force, double mass, double damping, double naturalFrequency,
                       double drivingFrequency);
double PhaseLag(double damping, double naturalFrequency, double drivingFrequency);
// The palette index of the curve of colour number `colour` (11 for the first after the frame
// was built, one more after each change of damping).
int CurvePaletteIndex(int16_t colour);
// Publishes the curve about to be drawn in `colour` with the rows' damping and force, the
// first after the frame was built in a fresh resonance graph and zoom (nothing under
// --classic); its first sample is the sweep's start.
void PublishResonanceCurve(int16_t colour);
