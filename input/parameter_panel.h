// The parameter panel of the demonstration screens: drawing the rows with their sliders and
// value boxes, moving the selection highlight (also the main menu's), stepping a value with
// everything it drags along (limits of other rows, computed rows, the spring figure, the
// frequency-ratio box), and reducing the frequency ratio of the perpendicular composition.
#pragma once

#include <cstdint>
#include <string>

// Vertical distance of the panel's rows, and of the main menu's items.
constexpr int16_t PanelRowPitch = 25;
constexpr int16_t MenuRowPitch = 15;

// Slider fill colours of the selected row and of the others.
constexpr int SelectedSliderColour = 11;
constexpr int PlainSliderColour = 12;

// Draws parameter row `row` completely, not selected, under a viewport whose top is `top`.
void DrawParameterRow(int16_t row, int16_t top);
// Draws the track and the filled part zeroPos..pos of the row at y = pitch * row + 10 of the
// current viewport in fill colour `colour`.
void DrawSlider(int16_t zeroPos, int16_t pos, int16_t row, int16_t pitch, int colour);
// Formats the row's value into its valueText and draws it in the row's value box.
void DrawValueText(int16_t row);
// Draws oldRow as not selected and newRow as selected; pitch 15 means the main menu.
void MoveHighlight(int16_t oldRow, int16_t newRow, int16_t rowPitch);
// Moves the slider of `row` by `step` positions when the result stays within its limits and
// applies the consequences of the current screen.
void ChangeParameter(int16_t step, int16_t row);
// Redraws rows 0..4 and the spring figure on the hidden page; `row` is drawn selected.
void RedrawPanelAndFigure(int16_t row);
// The number that divides the positions of rows 0 and 1 down to their frequency ratio;
// always at least 1.
int16_t RatioDivisor();
// The ratio of the positions of rows 0 and 1 as the ratio box shows it, such as "3:2".
std::string FrequencyRatioText();
