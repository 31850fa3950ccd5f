// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu. Every frame flips the pages, moves the spring and the string one 15-degree
// step, rotates the palette ramp twice and polls the input once; the selection highlight lives
// on page 0 only, so it flashes as the pages alternate.
#include "shell/main_menu.h"

#include <cstdint>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"
#include "core/texts.h"
#include "help/help_dialog.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "screens/screen_list.h"
#include "shell/menu_items.h"
#include "shell/title_screen.h"

void ShowMainMenu()
{
    // The menu's highlight is the panel's, coupled to nothing the last screen handed over.
    SetPanelCoupling(PanelCoupling{});
    BuildTitleScreen();
    MouseShow();
    SetViewPort(400, 0, 550, 140, true);
    SetFillStyle(SolidFill, 10);
    Bar(3, 39, 147, 47);
    SetColor(15);
    SetTextJustify(LeftText, TopText);
    SetTextStyle(AppState.userFont, 0, 1);
    OutTextXY(10, 40, SectionLayout.menuItems[0]);
    RunMenuLoop();
    MouseHide();
    SetActivePage(1);
    ClearDevice();
    MouseShow();
}

void RunMenuLoop()
{
    int16_t phase = 11;
    AppState.selectedRow = 0;
    do {
        FlipPage();
        SetVisualPage((AppState.activePage + 1) % 2);
        phase = static_cast<int16_t>((phase + 1) % 24);
        SetSpringLength(73, 73, SineTable[phase]);
        CyclePalette();
        DrawSpringAndMass(0, 150, 20);
        MousePin();
        DrawVerticalSineCurve(30, SineTable[phase]);
        MouseSetStandardWindow();
        CyclePalette();
        ReadItemCommand(MainMenuItems(), EndItem(), true);
        if (AppState.selectedRow >= 0 && AppState.selectedRow <= EndItem())
            AppState.helpTopic = ItemHelpTopic(AppState.selectedRow);
        if (AppState.command == ScanCode::F5) ChooseMouseSpeed();
    } while (AppState.command != EnterKey && !IsCommand(ScanCode::AltX));
}

void ChooseMouseSpeed()
{
    // The window sets the speed and the mouse's ratio when a speed is chosen; leaving it
    // without a choice changes neither.
    int16_t topic = MouseSpeedTopic;
    ShowHelpDialog(120, 70, 400, 200, 9, AppState.activePage, topic);
    AppState.command = HelpShownCommand;
}
