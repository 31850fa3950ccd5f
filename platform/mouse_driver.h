// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver: the register-level services the program calls (reset, show, hide,
// read, move, ranges, mickey ratio, cursor page) over a model that the hosts feed with
// motion and buttons. The model keeps the cursor inside its ranges at all times; the hosts
// paint the cursor over the presented picture, never into page memory.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

// The register block handed to the driver, in the order of the old software interrupt.
struct MouseRegisters {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;
};

// The driver's function numbers, as the caller puts them in AX.
namespace MouseFunction {
constexpr uint16_t Reset = 0x00, Show = 0x01, Hide = 0x02, Read = 0x03, MoveTo = 0x04,
                   SetXRange = 0x07, SetYRange = 0x08, SetRatio = 0x0F, SetPage = 0x1D;
}
// What a reset answers in AX when a driver is there.
constexpr uint16_t MouseDriverAnswer = 0xFFFF;

// Carries out driver function regs.ax (a MouseFunction) and writes its results back.
// Without a mouse every function leaves the registers as they were, except that a reset
// reports AX = 0 and a read reports no button pressed.
void MouseInterrupt(MouseRegisters& regs);

// What a host or a test sees of the driver.
struct MouseDriverState {
    bool present;
    int x, y;  // cursor position in screen pixels, always within the ranges
    int xMin, xMax, yMin, yMax;
    int ratioX, ratioY;  // mickeys per 8 pixels
    int hideCount;       // 0: visible; every hide adds one, every show takes one away
    int page;            // the page the cursor is drawn on
    uint16_t buttons;    // bit 0 left, bit 1 right
};
MouseDriverState MouseDriverSnapshot();
bool MouseCursorVisible();

// Host side: whether a mouse exists (default: present), relative motion in mickeys
// (turned into pixels through the ratio, remainders kept), an absolute position
// (clamped into the ranges), and the button bits.
void MouseDriverSetPresent(bool present);
void MouseDriverMotion(int mickeysX, int mickeysY);
void MouseDriverMoveAbsolute(int x, int y);
void MouseDriverSetButtons(uint16_t buttons);
// A scripted click: the buttons go up right after the program next reads them (function 3).
void MouseDriverReleaseAfterRead();
// Back to the state of a freshly loaded driver (tests).
void MouseDriverRestart();

// The cursor shape: an arrow of our own, 0 transparent, 1 outline, 2 fill; hot spot at (0, 0).
constexpr int MouseCursorWidth = 11, MouseCursorHeight = 16;
extern const uint8_t MouseCursorShape[MouseCursorHeight][MouseCursorWidth];
// Paints the cursor into an RGB picture of the screen (640 x 350 x 3) when it is visible and
// on `visualPage`.
void PaintMouseCursor(uint8_t* rgb, int visualPage);

// Everything the driver keeps (part of the platform's state, platform/platform_state.h), as a
// freshly loaded driver has it: the cursor hidden in the middle of the screen, the whole
// screen as its range, the driver's own ratio, page 0.
struct MouseDriverRecord {
    bool present = true;
    int x = ScreenWidth / 2, y = ScreenHeight / 2;
    int xMin = 0, xMax = ScreenWidth - 1, yMin = 0, yMax = ScreenHeight - 1;
    int ratioX = 8, ratioY = 16;
    int hideCount = 1;
    int page = 0;
    uint16_t buttons = 0;
    int restX = 0, restY = 0;  // motion not yet turned into pixels, in eighths of a mickey
    bool releaseAfterRead = false;
};
