// SPDX-License-Identifier: GPL-3.0-or-later
// The program's mouse layer: each operation fills a register block, calls the mouse driver
// and copies the results back. Without a driver every operation has no effect and a read
// reports no button pressed, so the program is worked from the keyboard alone.
#pragma once

#include <cstdint>

#include "platform/mouse_driver.h"

// The read keeps one register block for the whole run (without a driver it reads back what
// the last read left); every other call fills its own.
extern MouseRegisters& MouseReadRegisters;  // in core/core_state.h

// The window the cursor moves in on every screen, set again after each pin or confinement.
constexpr int16_t CursorLeft = 0, CursorRight = 634, CursorTop = 0, CursorBottom = 344;
// At start-up the cursor may go two pixels further right and down than that.
constexpr int16_t StartCursorRight = CursorRight + 2, StartCursorBottom = CursorBottom + 2;

// MouseRead's button bits: bit 0 is the left button; only the left button alone is a click.
constexpr uint16_t MouseLeftButton = 1;

// The mickey ratio while a screen waits without animating: two more than the mouse speed,
// a slower cursor than during a run, which takes the speed itself.
inline int16_t StillMouseRatio(int16_t speed) { return static_cast<int16_t>(speed + 2); }

// Driver reset: present is true when the driver answered AX = FFFFh; buttons is its BX.
void MouseReset(bool& present, uint16_t& buttons);
// Cursor on and off; they nest: the cursor shows only once every hide has been matched.
void MouseShow();
void MouseHide();
// Position in screen pixels and button bits (bit 0 left, bit 1 right).
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons);
void MouseMoveTo(int16_t x, int16_t y);
// Ranges the cursor is kept within.
void MouseSetXRange(int16_t min, int16_t max);
void MouseSetYRange(int16_t min, int16_t max);
// Mickeys per 8 pixels on each axis: a larger value is a slower cursor.
void MouseSetRatio(int16_t horizontal, int16_t vertical);
// The display page the cursor is drawn on.
void MouseSetPage(int16_t page);
// Holds the cursor where it is: both ranges shrink to its current position.
void MousePin();
// Sets the x range and then the y range.
void MouseSetWindow(int16_t xMin, int16_t xMax, int16_t yMin, int16_t yMax);
// Lets the cursor move in the standard window again.
void MouseSetStandardWindow();
