// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a slider by more than one step: dragging it with the pointer along its track, and
// Home and End, which take the selected row to its lowest and highest position. Each goes
// in the row's own steps through the panel's ChangeParameter, so the screen's couplings and
// the limits they set hold at every step. Under classic mode neither exists.
#pragma once

#include <cstdint>

// What the polls keep of the mouse for a drag (part of the input layer's state).
struct SliderDragState {
    static constexpr int16_t NoRow = -1;
    // The drag under way: its row (NoRow when none), where the button went down, and whether
    // the pointer has moved since.
    int16_t row = NoRow;
    int16_t pressX = 0;
    bool moved = false;
    // The buttons of the previous poll and whether this poll's left button has just come down.
    uint16_t previousButtons = 0;
    bool newPress = false;
};

// Steps `row` by 2 positions at a time toward `target` until it is less than a step away,
// a step is refused, or the screen's coupling holds the row where it was.
void StepRowToward(int16_t row, int target);
// Home and End: the row as far down or up as its steps go.
void StepRowToEnd(int16_t row, bool highest);

// One poll's mouse state (screen pixels, button bits) for a drag. True when it belongs to a
// drag under way: the held button moves the slider to the pointer once the pointer has moved
// from where it was pressed, and the release ends the drag where the button went up. While
// true, the poll takes no click from the button.
bool FollowSliderDrag(int16_t x, int16_t y, uint16_t buttons, bool editing);
// The poll took the button as a click on panel row `row` at x: a press that has just come
// down on the row's track begins a drag.
void PressedOnRow(int16_t row, int16_t x);
