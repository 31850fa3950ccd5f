// SPDX-License-Identifier: GPL-3.0-or-later
// The box of the perpendicular composition with the frequency ratio and the phase difference:
// the positions of the two frequency rows reduced to their ratio, drawn with the frame and
// redrawn after every change in the panel.
#pragma once

#include <cstdint>
#include <string>

// The number that divides the positions of rows 0 and 1 down to their frequency ratio;
// always at least 1.
int16_t RatioDivisor();
// The ratio of the positions of rows 0 and 1 as the ratio box shows it, such as "3:2".
std::string FrequencyRatioText();
// The whole box with its headings, the ratio and the phase difference, on the drawn page.
void DrawFrequencyRatioBox();
// Redraws the ratio and the phase difference in the box; the viewport is put back afterwards.
void RedrawFrequencyRatioBox();
