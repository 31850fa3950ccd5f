// SPDX-License-Identifier: GPL-3.0-or-later
// Dragged sliders and Home and End, stepped through the parameter panel.
#include "input/slider_moves.h"

#include "core/app_state.h"
#include "core/mouse.h"
#include "input/input_state.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/program_options.h"

namespace {

constexpr int16_t ValueStep = 2;
// The screen x of slider position 0, and the track's screen x range that a drag starts on.
constexpr int16_t TrackOriginX = 135;
constexpr int16_t TrackLeftX = 134, TrackRightX = 486;

SliderDragState& drag = InputState.sliderDrag;

}  // namespace

// Stops at the first step that does not land where it was meant to.
void StepRowToward(int16_t row, int target)
{
    for (;;) {
        const int16_t position = SectionLayout.rows[row].position;
        int16_t step = 0;
        if (target >= position + ValueStep)
            step = ValueStep;
        else if (target <= position - ValueStep)
            step = -ValueStep;
        if (step == 0) return;
        ChangeParameter(step, row);
        if (SectionLayout.rows[row].position != position + step) return;
    }
}

// As far as the steps go: the limits and couplings refuse the step beyond.
void StepRowToEnd(int16_t row, bool highest)
{
    StepRowToward(row, highest ? INT16_MAX : INT16_MIN);
}

// A drag lasts while the left button alone is held in the setting phase of a screen.
bool FollowSliderDrag(int16_t x, int16_t, uint16_t buttons, bool editing)
{
    drag.newPress = buttons == MouseLeftButton && drag.previousButtons != MouseLeftButton;
    drag.previousButtons = buttons;
    if (drag.row == SliderDragState::NoRow) return false;
    if (ClassicMode() || !editing) {
        drag.row = SliderDragState::NoRow;
        return false;
    }
    if (x != drag.pressX) drag.moved = true;
    if (drag.moved) StepRowToward(drag.row, x - TrackOriginX);
    if (buttons != MouseLeftButton) drag.row = SliderDragState::NoRow;
    return true;
}

// Only a press on the track itself, not on the row's arrows or its value box.
void PressedOnRow(int16_t row, int16_t x)
{
    if (ClassicMode() || !drag.newPress || x < TrackLeftX || x > TrackRightX) return;
    drag.row = row;
    drag.pressX = x;
    drag.moved = false;
}
