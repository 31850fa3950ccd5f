// SPDX-License-Identifier: GPL-3.0-or-later
// The spine of the program: start-up from text mode into the two-page graphics mode, the main
// loop between the main menu and the demonstrations, and the shut-down back to text mode.
#include <cstdint>

#include "core/app_state.h"
#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/sine_table.h"
#include "core/texts.h"
#include "help/help_index.h"
#include "input/command_codes.h"
#include "instruments/instruments_overlay.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/program_entry.h"
#include "screens/demonstration_loop.h"
#include "screens/screen_list.h"
#include "shell/main_menu.h"
#include "shell/program_data_export.h"
#include "shell/program_state_dump.h"

namespace {

// What the program sets up once the graphics mode is there: the user font, the sine table and
// the title palette, with the mouse speed back at its default.
void PrepareDisplay()
{
    InstallProgramUserFont();
    AppState.dampingOnly = false;
    AppState.mouseSpeed = DefaultMouseSpeed;
    BuildSineTable();
    SetTitlePalette();
}

// Registers the display driver and the two stroked fonts that are part of the program; false
// (after writing "error") when one of them is refused.
bool RegisterBuiltIns()
{
    if (RegisterBGIdriver(BuiltInDisplayDriver()) < 0 ||
        RegisterBGIfont(TriplexFontData, TriplexFontSize) < 0 ||
        RegisterBGIfont(SmallFontData, SmallFontSize) < 0) {
        WriteTextLine(Text(TextId::FontsRefused));
        return false;
    }
    return true;
}

// Runs the demonstration of menu item `item`; the item after the demonstrations ends the
// program.
void RunMenuItem(int16_t item)
{
    if (item >= 0 && static_cast<size_t>(item) < DemonstrationScreens.size()) {
        RunDemonstration(*DemonstrationScreens[static_cast<size_t>(item)]);
        // Nothing of the screen's instruments is left over the main menu.
        ClearInstruments();
    } else if (static_cast<size_t>(item) == DemonstrationScreens.size()) {
        AppState.command = ScanCode::AltX;
        AppState.extended = true;
    }
}

// Alternates between the main menu and the chosen demonstration until Alt-X.
void RunMainLoop()
{
    do {
        ShowMainMenu();
        if (AppState.command != ScanCode::AltX) RunMenuItem(AppState.selectedRow);
    } while (!IsCommand(ScanCode::AltX));
}

}  // namespace

int ProgramMain()
{
    RegisterProgramStateDump();
    RegisterProgramDataExport();
    bool graphics = false;
    try {
        InstallUpperGlyphs();
        LoadHelpIndex();
        AppState.command = 0;
        if (!RegisterBuiltIns()) return 0;
        AppState.graphDriver = VgaDriver;
        AppState.graphMode = VgaMode640x350;
        InitGraph(AppState.graphDriver, AppState.graphMode, "");
        graphics = true;
        SetColor(15);
        PrepareDisplay();
        MouseReset(AppState.mousePresent, AppState.mouseButtons);
        // The reset leaves the cursor hidden; every screen hides it and shows it again in
        // pairs, so without this one show it would stay hidden through the first visit of the
        // main menu and of its dialogs.
        MouseShow();
        MouseSetRatio(StillMouseRatio(AppState.mouseSpeed), StillMouseRatio(AppState.mouseSpeed));
        MouseSetXRange(CursorLeft, StartCursorRight);
        MouseSetYRange(CursorTop, StartCursorBottom);
        InstallInstruments();
        RunMainLoop();
    } catch (const HostClosed&) {
        // The window was closed or the script ended: leave as the program normally does.
    }
    if (graphics) {
        MouseSetPage(0);
        CloseGraph();
    }
    return 0;
}
