// SPDX-License-Identifier: GPL-3.0-or-later
// A small stand-in program for trying the hosts: it draws with the graphics layer, follows
// the keys and the mouse, and ends on Alt-X. Keys: the arrows move the square, a click paints
// a dot, p shows the other page, r reads demo.dat (four 16-byte records) into colour bars,
// m asks for more memory than there is, d pauses for a second. Its data export (the window's
// Shift-F12, a script's `export`) is the codes read so far.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/data_export.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_entry.h"
#include "platform/state_dump.h"

namespace {

constexpr uint8_t AltXScan = 45;
constexpr int SquareSize = 20;

// What the demo keeps.
struct DemoState {
    std::vector<int> codes;  // every code read from the keyboard, in order
    int squareX = 310, squareY = 165;
    std::vector<std::pair<int, int>> dots;
    std::vector<uint8_t> data;  // the bytes of demo.dat once read
    int shownPage = 0;
};

DemoState Demo;

// Calls a mouse driver function with CX and DX.
MouseRegisters Mouse(uint16_t function, int16_t cx = 0, int16_t dx = 0)
{
    MouseRegisters regs;
    regs.ax = function;
    regs.cx = static_cast<uint16_t>(cx);
    regs.dx = static_cast<uint16_t>(dx);
    MouseInterrupt(regs);
    return regs;
}

// The demo's part of the state dump.
void DumpDemo(nlohmann::json& dump)
{
    nlohmann::json dots = nlohmann::json::array();
    for (const auto& [x, y] : Demo.dots) dots.push_back({x, y});
    dump["demo"] = {
        {"codes", Demo.codes}, {"squareX", Demo.squareX}, {"squareY", Demo.squareY},
        {"dots", dots},        {"data", Demo.data},       {"clock", ClockMilliseconds()},
    };
}

// The demo's data export: the codes read so far, one a line under a header, as a CSV file
// (UTF-8 with a byte-order mark); nothing to export before the first key.
bool ExportDemo(std::string& text)
{
    if (Demo.codes.empty()) return false;
    text = "\xEF\xBB\xBF" "code\r\n";
    for (int code : Demo.codes) text += std::to_string(code) + "\r\n";
    return true;
}

// One page of the picture: a frame, the help line, the last codes, the data bars, the square
// and the dots. Page 1 has another background so that a page change shows.
void DrawPage(int page)
{
    SetActivePage(page);
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    SetFillStyle(SolidFill, page == 0 ? 1 : 4);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    SetColor(15);
    Rectangle(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    SetTextStyle(DefaultFont, 0, 1);
    SetTextJustify(LeftText, TopText);
    OutTextXY(8, 8, page == 0 ? "host demo, page 0" : "host demo, page 1");
    OutTextXY(8, 20, "arrows: square  click: dot  p: page  r: demo.dat  Alt-X: end");
    std::string last = "codes:";
    size_t first = Demo.codes.size() > 12 ? Demo.codes.size() - 12 : 0;
    for (size_t i = first; i < Demo.codes.size(); ++i) {
        int code = Demo.codes[i];
        last += code > 255 ? " 0:" + std::to_string(code - 256) : " " + std::to_string(code);
    }
    OutTextXY(8, 32, last);
    for (size_t i = 0; i < Demo.data.size(); ++i) {
        int x = 8 + static_cast<int>(i) * 9;
        SetFillStyle(SolidFill, Demo.data[i] & 15);
        Bar(x, 300, x + 7, 340);
    }
    SetFillStyle(SolidFill, 14);
    Bar(Demo.squareX, Demo.squareY, Demo.squareX + SquareSize - 1, Demo.squareY + SquareSize - 1);
    SetColor(12);
    SetFillStyle(SolidFill, 12);
    for (const auto& [x, y] : Demo.dots) PieSlice(x, y, 0, 360, 4);
}

// Both pages, with the cursor hidden while they are drawn.
void DrawAll()
{
    Mouse(MouseFunction::Hide);
    DrawPage(1);
    DrawPage(0);
    SetVisualPage(Demo.shownPage);
    Mouse(MouseFunction::Show);
}

// The data file: four records of 16 bytes; a missing or short file ends the demo through the
// run-time error report.
void ReadDataFile()
{
    DataFile file;
    FileOpen(file, "demo.dat", 16);
    uint8_t records[64];
    FileReadRecords(file, records, 4);
    FileClose(file);
    Demo.data.assign(records, records + 64);
}

// Handles one key; false for Alt-X.
bool HandleKey(uint8_t code, bool extended)
{
    if (extended) {
        switch (code) {
            case AltXScan:
                return false;
            case ScanCode::Left:
                Demo.squareX -= 10;
                break;
            case ScanCode::Right:
                Demo.squareX += 10;
                break;
            case ScanCode::Up:
                Demo.squareY -= 10;
                break;
            case ScanCode::Down:
                Demo.squareY += 10;
                break;
            default:
                break;
        }
    } else if (code == 'p') {
        Demo.shownPage = 1 - Demo.shownPage;
        Mouse(MouseFunction::Hide);
        MouseRegisters regs;
        regs.ax = MouseFunction::SetPage;
        regs.bx = static_cast<uint16_t>(Demo.shownPage);
        MouseInterrupt(regs);
        Mouse(MouseFunction::Show);
    } else if (code == 'r') {
        ReadDataFile();
    } else if (code == 'm') {
        void* block = AllocateBlock(SIZE_MAX / 4, "host demo");
        ReleaseBlock(block);
    } else if (code == 'd') {
        Delay(1000);
    }
    return true;
}

// The demo's loop: one keyboard poll and one mouse read per pass.
void Run()
{
    bool wasDown = false;
    for (;;) {
        if (KeyPressed()) {
            uint8_t code = ReadKey();
            bool extended = code == 0;
            if (extended) code = ReadKey();
            Demo.codes.push_back(extended ? 256 + code : code);
            if (!HandleKey(code, extended)) return;
            DrawAll();
        }
        MouseRegisters regs = Mouse(MouseFunction::Read);
        bool down = regs.bx == 1;
        if (down && !wasDown) {
            Demo.dots.emplace_back(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
            DrawAll();
        }
        wasDown = down;
    }
}

}  // namespace

// Sets up graphics and the mouse, runs until Alt-X or the host closes, and shuts down.
int ProgramMain()
{
    SetStateDumpProvider(DumpDemo);
    SetDataExportProvider(ExportDemo);
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
    Mouse(MouseFunction::Reset);
    Mouse(MouseFunction::SetRatio, 8, 8);
    Mouse(MouseFunction::Show);  // a reset leaves the cursor hidden
    DrawAll();
    try {
        Run();
    } catch (const HostClosed&) {
    }
    Mouse(MouseFunction::Hide);
    CloseGraph();
    return 0;
}
