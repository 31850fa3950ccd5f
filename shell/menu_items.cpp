// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's items and tables: its key bar and help topics, the items' texts taken from
// the list of demonstrations with the end of the program after them, where the items stand
// and answer clicks, and how the highlight moves between them.
#include "shell/menu_items.h"

#include <algorithm>

#include "core/mouse.h"
#include "core/texts.h"
#include "platform/graphics.h"
#include "screens/screen_list.h"

namespace {

// The end item's Ctrl-F1 topic: about the program.
constexpr int16_t EndItemHelpTopic = 1;

// The menu panel's items stand from y 38 down to the panel's bottom at 140, each 10 rows tall
// and 15 apart while seven fit; a click answers with x strictly between 403 and 547.
constexpr int16_t FirstItemTop = 38, ItemHeight = 10, PanelBottom = 140, FullPitch = 15;

}  // namespace

int16_t EndItem() { return static_cast<int16_t>(DemonstrationScreens.size()); }

int16_t ItemHelpTopic(int16_t item)
{
    return item < EndItem() ? DemonstrationScreens[static_cast<size_t>(item)]->menuHelpTopic
                            : EndItemHelpTopic;
}

int16_t MenuItemPitch()
{
    const int gaps = static_cast<int>(DemonstrationScreens.size());  // items, less one
    const int room = PanelBottom - FirstItemTop - ItemHeight;
    return static_cast<int16_t>(gaps == 0 ? FullPitch : std::min<int>(FullPitch, room / gaps));
}

ItemList MainMenuItems()
{
    return {.left = 400,
            .top = 28,
            .right = 550,
            .bottom = PanelBottom,
            .clickLeft = 403,
            .clickRight = 547,
            .firstTop = FirstItemTop,
            .itemHeight = ItemHeight,
            .pitch = MenuItemPitch(),
            .moveHighlight = MoveMenuHighlight};
}

const ScreenLayout MainMenuLayout = {
    .sectionCode = 0,
    .startHelpTopic = 1,
    .screenHelpTopic = 30,
    .endKeyOnBar = true,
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
