// The main menu. Every frame flips the pages, moves the spring and the string one 15-degree
// step, rotates the palette ramp twice and polls the input once; the selection highlight lives
// on page 0 only, so it flashes as the pages alternate.
#include "shell/main_menu.h"

#include <algorithm>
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
#include "shell/title_screen.h"

namespace {

// The end item's Ctrl-F1 topic: about the program.
constexpr int16_t EndItemHelpTopic = 1;

// The highest item: the end of the program, below the demonstrations.
int16_t EndItem() { return static_cast<int16_t>(DemonstrationScreens.size()); }

// The Ctrl-F1 topic of menu item `item`.
int16_t ItemHelpTopic(int16_t item)
{
    return item < EndItem() ? DemonstrationScreens[static_cast<size_t>(item)]->menuHelpTopic
                            : EndItemHelpTopic;
}

}  // namespace

int16_t MenuItemPitch()
{
    // The panel holds its items from y 38 down to 140; more than seven items close up.
    const int count = static_cast<int>(DemonstrationScreens.size()) + 1;
    return static_cast<int16_t>(count < 2 ? 15 : std::min(15, (140 - 38 - 10) / (count - 1)));
}

ItemList MainMenuItems()
{
    // Item i answers from y 38 + pitch i to 48 + pitch i, x strictly between 403 and 547.
    return {400, 28, 550, 140, 403, 547, 38, 10, MenuItemPitch(), MoveMenuHighlight};
}

const ScreenLayout MainMenuLayout = {
    .sectionCode = 0,
    .startHelpTopic = 1,
    .screenHelpTopic = 30,
    .familyWord = TextId{},
    .oscillator = false,
    .endKeyOnBar = true,
    .rows = nullptr,
    .rowCount = 0,
    .lastRow = 0,
    .keyCaptions = {HelpCaption, BareKey, BareKey, BareKey, WordKey(TextId::KeyMouse), BareKey,
                    BareKey, BareKey, BareKey, ExitCaption},
};

void FillMenuItems()
{
    SectionLayout.menuItems.clear();
    for (const ScreenDescription* screen : DemonstrationScreens)
        SectionLayout.menuItems.push_back(Text(screen->menuItem));
    SectionLayout.menuItems.push_back(Text(TextId::MenuEnd));
}

// The highlight bar moves on page 0 only, which is shown meanwhile. The texts go where the
// main screen wrote them (top-aligned at 40 + pitch i in the menu's own viewport, 28 pixels
// higher than the poll's), so that they keep still while page 0 and page 1 alternate.
void MoveMenuHighlight(int16_t from, int16_t to)
{
    const int pitch = MenuItemPitch();
    MouseHide();
    SetActivePage(0);
    SetVisualPage(0);
    SetFillStyle(SolidFill, 9);
    Bar(3, pitch * from + 11, 147, pitch * from + 19);
    SetFillStyle(SolidFill, 10);
    Bar(3, pitch * to + 11, 147, pitch * to + 19);
    SetColor(15);
    SetTextJustify(LeftText, TopText);
    OutTextXY(10, pitch * from + 12, SectionLayout.menuItems[static_cast<size_t>(from)]);
    OutTextXY(10, pitch * to + 12, SectionLayout.menuItems[static_cast<size_t>(to)]);
    MouseShow();
}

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
