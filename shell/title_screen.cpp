// SPDX-License-Identifier: GPL-3.0-or-later
// The main screen's still picture, drawn layer by layer on page 0. Later layers cover what the
// earlier ones put outside their areas, so the order of BuildTitleScreen is the order of the
// layers.
#include "shell/title_screen.h"

#include <cmath>
#include <string>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/spring_figure.h"
#include "core/texts.h"
#include "input/section_layout.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/program_version.h"
#include "screens/section_frame.h"
#include "shell/menu_items.h"

namespace {

// The picture file: 128-byte records, the upper picture in records 0..139, the lower one in
// records 140..277.
constexpr unsigned PictureRecordSize = 128;
constexpr unsigned UpperPictureRecords = 140;
constexpr unsigned LowerPictureRecords = 138;

// Reads `records` records of the picture file into a fresh block and puts it at (0, 0) of the
// viewport.
void PutPictureBlock(unsigned records, const char* where)
{
    // The upper block comes to 140 * 128 = 17920 bytes, the lower one to 138 * 128 = 17664.
    const size_t size = static_cast<size_t>(records) * PictureRecordSize;
    void* block = AllocateBlock(size, where);
    // Reading goes on where the last read stopped, so the lower picture comes out right only after
    // the upper one's 140 records have been read.
    FileReadRecords(PictureFile, block, records);
    PutImage(0, 0, block, size);
    ReleaseBlock(block);
}

}  // namespace

void BuildTitleScreen()
{
    SetActivePage(0);
    SetVisualPage(0);
    ClearDevice();
    SetTitlePalette();
    MouseMoveTo(0, 0);
    MouseHide();
    FillSectionLayout(MainMenuLayout);
    // DrawMenuPanel takes its texts from this list, so it must be filled before the panel is
    // drawn.
    FillMenuItems();
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    DrawSpringSupport(0, 150, 20);
    DrawUpperPicture();
    DrawLowerPicture();
    DrawCreditPanel();
    DrawStringSupports();
    DrawVerticalSineCurve(30, 0.0);
    DrawLissajousFigure();
    DrawMenuPanel();
    DrawKeyBar();
    SetViewPort(0, 0, 639, 349, true);
    SetColor(13);
    Rectangle(0, 0, 639, 349);
    Line(0, 319, 639, 319);
    // The copy comes last so that both pages start out alike. ShowMainMenu paints the highlight on
    // page 0 afterwards, which leaves page 1 without it.
    CopyPage(0);
}

void DrawUpperPicture()
{
    SetViewPort(150, 1, 400, 140, true);
    ClearViewPort();
    FileOpen(PictureFile, "obr.pic", PictureRecordSize);
    PutPictureBlock(UpperPictureRecords, "upper picture");
}

void DrawLowerPicture()
{
    SetViewPort(350, 181, 450, 318, true);
    PutPictureBlock(LowerPictureRecords, "lower picture");
    FileClose(PictureFile);
}

std::string VersionCreditLine()
{
    return std::string(Text(TextId::CreditVersion)) + " " + ProgramVersion + ", 2026";
}

void DrawCreditPanel()
{
    SetViewPort(0, 0, 150, 70, true);
    SetFillStyle(SolidFill, 11);
    Bar(0, 0, 200, 70);
    SetColor(15);
    SetTextJustify(CenterText, CenterText);
    // The first line keeps one look at every visit: the 8 x 8 font.
    SetTextStyle(DefaultFont, 0, 1);
    OutTextXY(75, 45, Text(TextId::CreditTitle));
    SetTextStyle(SmallFont, 0, 4);
    OutTextXY(75, 6, Text(TextId::CreditWhat));
    OutTextXY(75, 16, Text(TextId::CreditSubject));
    OutTextXY(75, 26, Text(TextId::CreditSchools));
    OutTextXY(75, 62, VersionCreditLine());
    SetViewPort(150, 141, 550, 180, true);
    // The bar is taller than the 40 rows of this viewport, and clipping cuts it off at the lower
    // edge. The fill colour is still the credit panel's 11.
    Bar(0, 0, 400, 69);
    SetTextStyle(TriplexFont, 0, 4);
    SetTextJustify(CenterText, CenterText);
    SetColor(15);
    OutTextXY(190, 15, "ZELAMORINSKO");
}

void DrawLissajousFigure()
{
    SetViewPort(150, 181, 350, 318, true);
    SetFillStyle(SolidFill, 10);
    Bar(0, 0, 200, 138);
    SetColor(12);
    double t = 0.0;
    MoveTo(100, 68);
    // The sines of 15t and 18t repeat together after 2π/3, about 2.094, so running to 2.2 closes
    // the figure and retraces a little of it. The steps of 0.015 give 147 segments, the last
    // ending at t = 2.205.
    while (t < 2.2) {
        t += 0.015;
        // Swings of 90 and 65 around (100, 68) keep the curve within x 10 to 190 and y 3 to 133,
        // inside the panel.
        LineTo(100 + static_cast<int>(std::trunc(90.0 * std::sin(15.0 * t))),
               68 + static_cast<int>(std::trunc(65.0 * std::sin(18.0 * t))));
    }
}

void DrawStringSupports()
{
    SetViewPort(551, 0, 638, 318, true);
    ClearViewPort();
    SetFillStyle(SlashFill, 14);
    SetLineStyle(SolidLine, 0, NormWidth);
    SetColor(14);
    Rectangle(10, 4, 80, 14);
    // Each bar is one pixel smaller than its rectangle on every side, so the hatching leaves the
    // outline whole.
    Bar(11, 5, 79, 13);
    Rectangle(10, 306, 80, 316);
    Bar(11, 307, 79, 315);
}

void DrawMenuPanel()
{
    SetViewPort(400, 0, 550, 140, true);
    SetFillStyle(SolidFill, 9);
    Bar(0, 0, 150, 140);
    SetFillStyle(SolidFill, 15);
    Bar(2, 2, 148, 25);
    SetColor(10);
    SetTextStyle(TriplexFont, 0, 1);
    SetTextJustify(LeftText, TopText);
    OutTextXY(48, 3, Text(TextId::MenuTitle));
    SetTextStyle(AppState.userFont, 0, 1);
    // Frames and texts use the same list that the command input gets for clicks, so both follow a
    // changed pitch.
    const ItemList items = MainMenuItems();
    for (size_t i = 0; i < SectionLayout.menuItems.size(); ++i) {
        // With a pitch of 15, item 0 is framed from y 38 to 48 and item 1 from 53 to 63. The
        // highlight bar of item 0, y 39 to 47, fits inside its frame.
        const int top = items.firstTop + items.pitch * static_cast<int>(i);
        SetColor(10);
        Rectangle(2, top, 148, top + items.itemHeight);
        SetColor(15);
        OutTextXY(10, top + 2, SectionLayout.menuItems[i]);
    }
}
