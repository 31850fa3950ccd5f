// The free-oscillation screen: a mass on a spring, undamped or damped, with its displacement,
// velocity or acceleration plotted against time. Its graph frame also serves the composition
// of parallel oscillations.
#pragma once

#include <cstdint>

// The screen, from its frame to F10 or Alt-X (left in AppState.command, extended).
void RunFreeOscillations();
// One run from t = 0: the spring moves and (with plotCurve) the curve read at `startPhase`
// is plotted in `colour`, scaled down by `divisor`, until a run key or a leaving key arrives.
void AnimateFreeOscillation(int16_t startPhase, int16_t colour, double divisor, bool plotCurve,
                            bool stepMode);
// The empty graph area with its axes and title on the drawn page, copied to the other page.
void DrawGraphFrame();
