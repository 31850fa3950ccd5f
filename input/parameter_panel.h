// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panel of the demonstration screens: drawing the rows with their sliders and
// value boxes, moving the selection highlight, and stepping a value.
// What a step brings along (limits of other rows, computed rows, figures) belongs to the
// screen: each screen hands the panel its coupling when it starts.
#pragma once

#include <cstdint>

// Vertical distance of the panel's rows.
constexpr int16_t PanelRowPitch = 25;

// Slider fill colours of the selected row and of the others.
constexpr int SelectedSliderColour = 11;
constexpr int PlainSliderColour = 12;

// What a screen couples to its panel.
struct PanelCoupling {
    // The screen shows its two pages in turn while its values are set: a change is drawn on
    // the other page, which is then shown, and a highlight moves on both pages.
    bool pagesInTurn = false;
    // Called once a changed row is drawn, for what follows from the change; null when
    // nothing does.
    void (*followChange)(int16_t row) = nullptr;
    // Called once the screen's tables hold their defaults, before the panel is drawn, to bring
    // the values computed from other rows in line with them; null when none are.
    void (*settleDefaults)() = nullptr;
};

// Hands the panel the coupling of the screen that starts; PanelCoupling{} couples nothing.
void SetPanelCoupling(const PanelCoupling& coupling);
// The coupling handed over last.
const PanelCoupling& CurrentPanelCoupling();

// Brings the computed values of the fresh defaults in line, as the current coupling says.
void SettleCoupledDefaults();
// Draws parameter row `row` completely, not selected, under a viewport whose top is `top`.
void DrawParameterRow(int16_t row, int16_t top);
// Draws the track and the filled part zeroPos..pos of the row at y = pitch * row + 10 of the
// current viewport in fill colour `colour`.
void DrawSlider(int16_t zeroPos, int16_t pos, int16_t row, int16_t pitch, int colour);
// Draws the slider of the selected row in the panel's viewport in `colour`: the highlight on
// (SelectedSliderColour) or off (PlainSliderColour).
void DrawSelectedSlider(int colour);
// Formats the row's value into its valueText and draws it in the row's value box.
void DrawValueText(int16_t row);
// Draws oldRow as not selected and newRow as selected, rows rowPitch apart.
void MoveHighlight(int16_t oldRow, int16_t newRow, int16_t rowPitch);
// Moves the slider of `row` by `step` positions when the result stays within its limits and
// applies the coupling of the current screen.
void ChangeParameter(int16_t step, int16_t row);
