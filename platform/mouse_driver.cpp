// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver model: position, buttons, ranges, mickey ratio, hide count and cursor
// page, changed by the program through the register interface and by the hosts through
// motion and buttons. The cursor is painted by the hosts over what they present.
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/platform_state.h"

namespace {

// The buttons of the mouse the driver reports.
constexpr uint16_t ButtonCount = 2;

MouseDriverRecord& State = PlatformState.mouse;

// Keeps the cursor inside its ranges.
void Clamp()
{
    State.x = std::clamp(State.x, State.xMin, State.xMax);
    State.y = std::clamp(State.y, State.yMin, State.yMax);
}

// A reset brings back the fresh state; the buttons are the hand's, not the driver's.
void ResetDriver()
{
    MouseDriverRecord fresh;
    fresh.present = State.present;
    fresh.buttons = State.buttons;
    fresh.releaseAfterRead = State.releaseAfterRead;
    State = fresh;
}

// A range from two register values; a minimum above the maximum is exchanged with it.
void SetRange(int& low, int& high, uint16_t cx, uint16_t dx)
{
    int a = static_cast<int16_t>(cx), b = static_cast<int16_t>(dx);
    low = std::min(a, b);
    high = std::max(a, b);
    Clamp();
}

// Turns mickeys into pixels through a ratio of mickeys per 8 pixels, keeping the remainder.
int Advance(int& rest, int mickeys, int ratio)
{
    rest += mickeys * 8;
    int pixels = rest / ratio;
    rest -= pixels * ratio;
    return pixels;
}

}  // namespace

const uint8_t MouseCursorShape[MouseCursorHeight][MouseCursorWidth] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0},
    {1, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0},
    {1, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0}, {1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0},
    {1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}, {1, 2, 2, 1, 2, 2, 1, 0, 0, 0, 0},
    {1, 2, 1, 0, 1, 2, 2, 1, 0, 0, 0}, {1, 1, 0, 0, 1, 2, 2, 1, 0, 0, 0},
    {1, 0, 0, 0, 0, 1, 2, 2, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0},
};

// The driver's services, selected by AX.
void MouseInterrupt(MouseRegisters& regs)
{
    if (!State.present) {
        // Nobody answers: a reset keeps AX = 0, a read sees no button.
        if (regs.ax == MouseFunction::Read) regs.bx = 0;
        return;
    }
    switch (regs.ax) {
        case MouseFunction::Reset:
            ResetDriver();
            regs.ax = MouseDriverAnswer;
            regs.bx = ButtonCount;
            break;
        case MouseFunction::Show:
            if (State.hideCount > 0) --State.hideCount;
            break;
        case MouseFunction::Hide:
            ++State.hideCount;
            break;
        case MouseFunction::Read:
            regs.bx = State.buttons;
            regs.cx = static_cast<uint16_t>(State.x);
            regs.dx = static_cast<uint16_t>(State.y);
            if (State.releaseAfterRead) {
                State.buttons = 0;
                State.releaseAfterRead = false;
            }
            break;
        case MouseFunction::MoveTo:
            State.x = static_cast<int16_t>(regs.cx);
            State.y = static_cast<int16_t>(regs.dx);
            Clamp();
            break;
        case MouseFunction::SetXRange:
            SetRange(State.xMin, State.xMax, regs.cx, regs.dx);
            break;
        case MouseFunction::SetYRange:
            SetRange(State.yMin, State.yMax, regs.cx, regs.dx);
            break;
        case MouseFunction::SetRatio:
            // A ratio below one mickey per 8 pixels would divide by zero or reverse the motion.
            State.ratioX = std::max<int>(1, static_cast<int16_t>(regs.cx));
            State.ratioY = std::max<int>(1, static_cast<int16_t>(regs.dx));
            break;
        case MouseFunction::SetPage:
            State.page = regs.bx;
            break;
        default:
            break;
    }
}

// A copy of the driver's state.
MouseDriverState MouseDriverSnapshot()
{
    return MouseDriverState{State.present, State.x,         State.y,    State.xMin,
                            State.xMax,    State.yMin,      State.yMax, State.ratioX,
                            State.ratioY,  State.hideCount, State.page, State.buttons};
}

// The cursor shows when a driver is there and every hide has been matched by a show.
bool MouseCursorVisible() { return State.present && State.hideCount == 0; }

// Whether the machine has a mouse at all.
void MouseDriverSetPresent(bool present) { State.present = present; }

// Relative motion of the hand, turned into pixels and kept within the ranges.
void MouseDriverMotion(int mickeysX, int mickeysY)
{
    State.x += Advance(State.restX, mickeysX, State.ratioX);
    State.y += Advance(State.restY, mickeysY, State.ratioY);
    Clamp();
}

// The pointer placed on a screen pixel, then kept within the ranges.
void MouseDriverMoveAbsolute(int x, int y)
{
    State.x = x;
    State.y = y;
    Clamp();
}

// The buttons the hand holds down now.
void MouseDriverSetButtons(uint16_t buttons)
{
    State.buttons = buttons;
    State.releaseAfterRead = false;
}

// The buttons are released once the program has seen them.
void MouseDriverReleaseAfterRead() { State.releaseAfterRead = true; }

// A freshly loaded driver with a mouse attached and no button held.
void MouseDriverRestart() { State = MouseDriverRecord{}; }

// Paints the arrow with its hot spot on the cursor position, cut off at the screen edges.
void PaintMouseCursor(uint8_t* rgb, int visualPage)
{
    if (!MouseCursorVisible() || State.page != visualPage) return;
    for (int row = 0; row < MouseCursorHeight; ++row) {
        int py = State.y + row;
        if (py < 0 || py >= ScreenHeight) continue;
        for (int col = 0; col < MouseCursorWidth; ++col) {
            int px = State.x + col;
            uint8_t cell = MouseCursorShape[row][col];
            if (cell == 0 || px < 0 || px >= ScreenWidth) continue;
            uint8_t value = cell == 2 ? 0xFF : 0x00;
            uint8_t* p = rgb + (static_cast<size_t>(py) * ScreenWidth + px) * 3;
            p[0] = p[1] = p[2] = value;
        }
    }
}
