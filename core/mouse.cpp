// SPDX-License-Identifier: GPL-3.0-or-later
// The program's mouse layer over the driver's register interface.
#include "core/mouse.h"

#include "platform/mouse_driver.h"


namespace {

// Calls driver function `function` (a MouseFunction) with CX and DX filled in.
void CallWithCxDx(uint16_t function, int16_t cx, int16_t dx)
{
    MouseRegisters regs;
    regs.ax = function;
    regs.cx = static_cast<uint16_t>(cx);
    regs.dx = static_cast<uint16_t>(dx);
    MouseInterrupt(regs);
}

}  // namespace

// BX = 0 in; a driver answers with MouseDriverAnswer in AX and its number of buttons in BX.
void MouseReset(bool& present, uint16_t& buttons)
{
    MouseRegisters regs;
    regs.ax = MouseFunction::Reset;
    regs.bx = 0;
    MouseInterrupt(regs);
    present = regs.ax == MouseDriverAnswer;
    buttons = regs.bx;
}

// One hide fewer.
void MouseShow()
{
    MouseRegisters regs;
    regs.ax = MouseFunction::Show;
    MouseInterrupt(regs);
}

// One hide more.
void MouseHide()
{
    MouseRegisters regs;
    regs.ax = MouseFunction::Hide;
    MouseInterrupt(regs);
}

// CX, DX the position, BX the buttons.
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons)
{
    MouseReadRegisters.ax = MouseFunction::Read;
    MouseInterrupt(MouseReadRegisters);
    x = static_cast<int16_t>(MouseReadRegisters.cx);
    y = static_cast<int16_t>(MouseReadRegisters.dx);
    buttons = MouseReadRegisters.bx;
}

// CX, DX the new position.
void MouseMoveTo(int16_t x, int16_t y) { CallWithCxDx(MouseFunction::MoveTo, x, y); }

// CX, DX the lowest and highest x.
void MouseSetXRange(int16_t min, int16_t max) { CallWithCxDx(MouseFunction::SetXRange, min, max); }

// CX, DX the lowest and highest y.
void MouseSetYRange(int16_t min, int16_t max) { CallWithCxDx(MouseFunction::SetYRange, min, max); }

// CX, DX the mickeys per 8 pixels.
void MouseSetRatio(int16_t horizontal, int16_t vertical)
{
    CallWithCxDx(MouseFunction::SetRatio, horizontal, vertical);
}

// BX the page.
void MouseSetPage(int16_t page)
{
    MouseRegisters regs;
    regs.ax = MouseFunction::SetPage;
    regs.bx = static_cast<uint16_t>(page);
    MouseInterrupt(regs);
}

// Reads the position, then confines both ranges to that one point.
void MousePin()
{
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouseRead(x, y, buttons);
    MouseSetXRange(x, x);
    MouseSetYRange(y, y);
}

// The x range first, then the y range.
void MouseSetWindow(int16_t xMin, int16_t xMax, int16_t yMin, int16_t yMax)
{
    MouseSetXRange(xMin, xMax);
    MouseSetYRange(yMin, yMax);
}

// The window of every screen.
void MouseSetStandardWindow() { MouseSetWindow(CursorLeft, CursorRight, CursorTop, CursorBottom); }
