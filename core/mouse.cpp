// The program's mouse layer over the driver's register interface.
#include "core/mouse.h"

#include "platform/mouse_driver.h"

MouseRegisters MouseReadRegisters;

namespace {

// Calls driver function `function` with CX and DX filled in.
void CallWithCxDx(uint16_t function, int16_t cx, int16_t dx)
{
    MouseRegisters regs;
    regs.ax = function;
    regs.cx = static_cast<uint16_t>(cx);
    regs.dx = static_cast<uint16_t>(dx);
    MouseInterrupt(regs);
}

}  // namespace

// Function 0: AX = 0, BX = 0 in; a driver answers AX = FFFFh and its number of buttons in BX.
void MouseReset(bool& present, uint16_t& buttons)
{
    MouseRegisters regs;
    regs.ax = 0;
    regs.bx = 0;
    MouseInterrupt(regs);
    present = regs.ax == 0xFFFF;
    buttons = regs.bx;
}

// Function 1.
void MouseShow()
{
    MouseRegisters regs;
    regs.ax = 1;
    MouseInterrupt(regs);
}

// Function 2.
void MouseHide()
{
    MouseRegisters regs;
    regs.ax = 2;
    MouseInterrupt(regs);
}

// Function 3: CX, DX the position, BX the buttons.
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons)
{
    MouseReadRegisters.ax = 3;
    MouseInterrupt(MouseReadRegisters);
    x = static_cast<int16_t>(MouseReadRegisters.cx);
    y = static_cast<int16_t>(MouseReadRegisters.dx);
    buttons = MouseReadRegisters.bx;
}

// Function 4.
void MouseMoveTo(int16_t x, int16_t y) { CallWithCxDx(4, x, y); }

// Function 7.
void MouseSetXRange(int16_t min, int16_t max) { CallWithCxDx(7, min, max); }

// Function 8.
void MouseSetYRange(int16_t min, int16_t max) { CallWithCxDx(8, min, max); }

// Function 0Fh.
void MouseSetRatio(int16_t horizontal, int16_t vertical)
{
    CallWithCxDx(0x0F, horizontal, vertical);
}

// Function 1Dh: BX = page.
void MouseSetPage(int16_t page)
{
    MouseRegisters regs;
    regs.ax = 0x1D;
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
