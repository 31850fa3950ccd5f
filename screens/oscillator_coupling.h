// SPDX-License-Identifier: GPL-3.0-or-later
// What the panels of the two spring-oscillator screens share: mass and stiffness limit each
// other, row 4 is computed from them, and the spring's stretch, the amplitude's limits and the
// drawn figure follow every change.
#pragma once

#include <cstdint>

// Limits of mass and stiffness that keep the static extension within the figure: the
// stiffness may not fall below, nor the mass rise above, the pair's ratio.
void CoupleMassAndStiffness();
// The spring's static extension 10000 m / k in pixels, from the mass and stiffness positions.
int16_t PanelSpringStretch();
// Row 4's position for its value (the largest a slider field takes when naturalFrequencyHeld).
int16_t ComputedRowPosition(bool naturalFrequencyHeld);
// What follows a change of `row` once the screen has computed row 4's value: row 4's slider
// (at the largest position when naturalFrequencyHeld), the spring's new stretch, the
// amplitude held within its limits and, when the figure's length moved enough, the panel and
// the figure redrawn on the hidden page.
void FollowSpringChange(int16_t row, bool naturalFrequencyHeld);
