// SPDX-License-Identifier: GPL-3.0-or-later
// Display pages, palettes and the upper glyphs: the page copy and flip, drawing on both pages,
// the cursor's page, the palette loaders and their rotation, and font 0 drawing codes
// 128..255 from the installed table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/upper_glyphs.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "shell/program_state.h"

namespace {

class DisplayPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        InitGraph(VgaDriver, VgaMode640x350, "");
    }
    void TearDown() override { CloseGraph(); }
};

std::vector<uint8_t> PageCopy(int page)
{
    const uint8_t* pixels = PagePixels(page);
    return std::vector<uint8_t>(pixels, pixels + ScreenWidth * ScreenHeight);
}

std::vector<uint8_t> Palette()
{
    uint8_t values[16];
    GetPalette(values);
    return std::vector<uint8_t>(values, values + 16);
}

std::vector<uint8_t> Shadow()
{
    return std::vector<uint8_t>(AppState.paletteShadow, AppState.paletteShadow + 16);
}

// A picture that differs in every band and reaches every edge of the page, so that a band
// copied to the wrong place, a band left out or a missing last row or column shows.
void DrawTestPicture()
{
    SetViewPort(0, 0, 639, 349, true);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) PutPixel(x, y, (x / 7 + y * 3 + (x * y) % 5) % 16);
}

TEST_F(DisplayPages, CopyOfPageZeroThenFlipShowsTheSamePicture)
{
    SetActivePage(0);
    SetVisualPage(0);
    DrawTestPicture();
    const std::vector<uint8_t> drawn = PageCopy(0);
    ASSERT_NE(drawn, PageCopy(1));

    CopyPage(0);
    EXPECT_EQ(PageCopy(1), drawn);
    EXPECT_EQ(PageCopy(0), drawn);
    EXPECT_EQ(GetActivePage(), 0);

    const int hiddenBefore = MouseDriverSnapshot().hideCount;
    FlipPage();
    SetVisualPage((AppState.activePage + 1) % 2);
    EXPECT_EQ(AppState.activePage, 1);
    EXPECT_EQ(GetActivePage(), 1);
    EXPECT_EQ(GetVisualPage(), 0);
    EXPECT_EQ(MouseDriverSnapshot().page, 0);
    EXPECT_EQ(MouseDriverSnapshot().hideCount, hiddenBefore);
    EXPECT_EQ(PageCopy(GetVisualPage()), PageCopy(GetActivePage()));
}

TEST_F(DisplayPages, CopyOfPageOneGoesToPageZeroAndLeavesPageOneDrawn)
{
    SetActivePage(1);
    DrawTestPicture();
    CopyPage(1);
    EXPECT_EQ(PageCopy(0), PageCopy(1));
    EXPECT_EQ(GetActivePage(), 1);
}

TEST_F(DisplayPages, FlipAlternatesPagesAndKeepsTheCursorOnTheShownOne)
{
    MouseRegisters show;
    show.ax = MouseFunction::Show;
    MouseInterrupt(show);
    ASSERT_TRUE(MouseCursorVisible());
    for (int flip = 1; flip <= 3; ++flip) {
        FlipPage();
        const int drawn = flip % 2;
        EXPECT_EQ(AppState.activePage, drawn);
        EXPECT_EQ(GetActivePage(), drawn);
        EXPECT_EQ(MouseDriverSnapshot().page, 1 - drawn);
        EXPECT_TRUE(MouseCursorVisible());
    }
}

// What must stay while the pages alternate goes on the page not drawn first, and the drawn
// page is active again afterwards; the cursor moves between pages without showing twice.
TEST_F(DisplayPages, BothPagesAndTheCursorsPage)
{
    for (int16_t drawn : {int16_t{0}, int16_t{1}}) {
        AppState.activePage = drawn;
        SetActivePage(drawn);
        std::vector<int> pages;
        DrawOnBothPages([&] {
            pages.push_back(GetActivePage());
            PutPixel(5, 5 + drawn, 9);
        });
        EXPECT_EQ(pages, (std::vector<int>{1 - drawn, drawn}));
        EXPECT_EQ(GetActivePage(), drawn);
        for (int page = 0; page < PageCount; ++page)
            EXPECT_EQ(PagePixels(page)[(5 + drawn) * ScreenWidth + 5], 9) << page;
    }

    MouseRegisters show;
    show.ax = MouseFunction::Show;
    MouseInterrupt(show);
    const int hidden = MouseDriverSnapshot().hideCount;
    for (int16_t page : {int16_t{1}, int16_t{0}}) {
        MoveCursorToPage(page);
        EXPECT_EQ(MouseDriverSnapshot().page, page);
        EXPECT_EQ(MouseDriverSnapshot().hideCount, hidden);
        EXPECT_TRUE(MouseCursorVisible());
    }
}

TEST_F(DisplayPages, LoadersSetHardwareAndShadow)
{
    SetTitlePalette();
    EXPECT_EQ(Palette(), std::vector<uint8_t>(TitlePalette, TitlePalette + 16));
    EXPECT_EQ(Shadow(), Palette());
    SetSectionPalette();
    EXPECT_EQ(Palette(), std::vector<uint8_t>(SectionPalette, SectionPalette + 16));
    EXPECT_EQ(Shadow(), Palette());
    // Colours 9..15 mean the same on every screen.
    EXPECT_EQ(0, std::memcmp(TitlePalette + 9, SectionPalette + 9, 7));
    EXPECT_EQ(TitlePalette[0], SectionPalette[0]);
}

TEST_F(DisplayPages, CycleMovesEachRampColourOneEntryUp)
{
    SetTitlePalette();
    const std::vector<uint8_t> start = Palette();

    CyclePalette();
    const std::vector<uint8_t> one = Palette();
    EXPECT_EQ(one[1], start[8]);
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(one[k], start[k - 1]) << "entry " << k;
    EXPECT_EQ(one[0], start[0]);
    for (int k = 9; k <= 15; ++k) EXPECT_EQ(one[k], start[k]) << "entry " << k;
    EXPECT_EQ(Shadow(), one);

    // Distinct colours in the ramp, so that a rotation by the wrong amount cannot look right.
    const uint8_t ramp[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 40, 41, 42, 43, 44, 45, 46};
    SetAllPalette(ramp);
    std::memcpy(AppState.paletteShadow, ramp, 16);
    for (int step = 1; step <= 8; ++step) {
        CyclePalette();
        const std::vector<uint8_t> now = Palette();
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(now[k], (k - 1 - step + 8) % 8 + 1) << "step " << step << " entry " << k;
    }
    EXPECT_EQ(Palette(), std::vector<uint8_t>(ramp, ramp + 16));
}

TEST_F(DisplayPages, TitlePaletteComesBackExactlyAfterRotation)
{
    SetTitlePalette();
    for (int step = 0; step < 13; ++step) CyclePalette();
    SetTitlePalette();
    EXPECT_EQ(Palette(), std::vector<uint8_t>(TitlePalette, TitlePalette + 16));
    EXPECT_EQ(Shadow(), Palette());
}

// Font 0 draws an upper code with the glyph of that code in the table: a glyph taken from the
// wrong offset of the buffer would show another letter.
TEST_F(DisplayPages, FontZeroDrawsUpperCodesFromTheInstalledTable)
{
    InstallUpperGlyphs();
    SetActivePage(0);
    SetViewPort(0, 0, 639, 349, true);
    SetColor(15);
    SetTextStyle(DefaultFont, 0, 1);
    SetTextJustify(LeftText, TopText);
    const uint8_t codes[] = {0x80, 0xA0, 0xBA, 0xB9, 0xC8, 0xBC, 0xEA, 0xEB};
    int lit = 0;
    for (size_t n = 0; n < sizeof codes; ++n) {
        const char text[2] = {static_cast<char>(codes[n]), 0};
        const int left = 16 * static_cast<int>(n);
        OutTextXY(left, 40, text);
        for (int row = 0; row < 8; ++row) {
            const uint8_t bits = UpperGlyphTable[codes[n] * 8 + row];
            for (int col = 0; col < 8; ++col) {
                const bool on = bits & (0x80 >> col);
                lit += on;
                EXPECT_EQ(GetPixel(left + col, 40 + row), on ? 15 : 0)
                    << "code " << int(codes[n]) << " row " << row << " col " << col;
            }
        }
    }
    EXPECT_GT(lit, 0);
}

TEST_F(DisplayPages, UserFontGetsANumberOfItsOwn)
{
    InstallProgramUserFont();
    EXPECT_GE(AppState.userFont, 3);
}

}  // namespace
