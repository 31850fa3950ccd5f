// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of two perpendicular oscillations: a vertical and a horizontal harmonic
// oscillation, each moving a ball in its own strip, a ball in a square moved by both, and the
// path of the combined point traced into a box where it builds up a Lissajous figure.
#pragma once

#include "input/parameter_panel.h"
#include "screens/screen_description.h"

// What the screen couples to its panel: it shows its pages in turn, and the ratio box follows
// every change.
extern const PanelCoupling PerpendicularCompositionCoupling;

// Which of the two oscillations a run moves.
enum class LissajousRun {
    VerticalOnly = 0,    // only the vertical oscillation
    HorizontalOnly = 1,  // only the horizontal oscillation
    Both = 2,            // both together
};

// The screen's description.
extern const ScreenDescription PerpendicularCompositionScreen;
// One run of `kind` from t = 0 until a run key, F7, F9, F10 or Alt-X arrives; that command is
// left current. drawTrace adds the path of the combined point to the trace box on both pages;
// with stepMode each frame waits for a key or a key-bar click.
void AnimateLissajous(LissajousRun kind, bool drawTrace, bool stepMode);
