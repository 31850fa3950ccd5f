// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the six demonstration screens, checked pixel by pixel: the panel's bottom
// line, the separator of the left column, the graph area, the status strip, the title box,
// the rim, the section's own figure and the key bar; and the state the frame hands over.
// With KMITY_SHOT_DIR set, each frame is also written as a PNG to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "screens/section_frame.h"
#include "tests/support/screens_by_number.h"
#include "tests/unit/screens_test_setup.h"

namespace {

int Pixel(int page, int x, int y) { return PagePixels(page)[y * ScreenWidth + x]; }

std::vector<uint8_t> Region(int page, int x1, int y1, int x2, int y2)
{
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.push_back(static_cast<uint8_t>(Pixel(page, x, y)));
    return out;
}

// The colours found in a rectangle of page 0, as a bit set.
unsigned ColoursIn(int x1, int y1, int x2, int y2)
{
    unsigned set = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set |= 1u << Pixel(0, x, y);
    return set;
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

class SectionFrame : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        StartScreenGraphics(KMITY_DATA_DIR);
        // The main menu leaves page 1 cleared and shown, and the cursor visible.
        MouseShow();
        SetActivePage(1);
        ClearDevice();
        SetVisualPage(1);
        BuildSectionScreen(static_cast<Section>(GetParam()));
        ShootVisualPage("section_frame_" + std::to_string(GetParam()));
    }
    void TearDown() override { StopScreenGraphics(); }

    int section() const { return GetParam(); }
    int left() const { return section() <= 3 ? 100 : 0; }
    int lastRow() const { return section() <= 3 ? 4 : 2; }
    int panelBottom() const { return 25 * lastRow() + 26; }
};

TEST_P(SectionFrame, HandsOverBothPagesAlike)
{
    EXPECT_EQ(AppState.lastRow, lastRow());
    EXPECT_EQ(AppState.activePage, 0);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 0);
    EXPECT_EQ(0, std::memcmp(PagePixels(0), PagePixels(1), ScreenWidth * ScreenHeight));
    const MouseDriverState mouse = MouseDriverSnapshot();
    EXPECT_EQ(mouse.page, 0);
    EXPECT_TRUE(MouseCursorVisible());
    uint8_t palette[16];
    GetPalette(palette);
    EXPECT_EQ(0, std::memcmp(palette, SectionPalette, 16));
    EXPECT_EQ(0, std::memcmp(AppState.paletteShadow, SectionPalette, 16));
    const ViewPortSettings view = GetViewSettings();
    EXPECT_EQ(view.x1, 0);
    EXPECT_EQ(view.y1, 0);
    EXPECT_EQ(view.x2, 639);
    EXPECT_EQ(view.y2, 349);
    const TextSettings text = GetTextSettings();
    EXPECT_EQ(text.font, AppState.userFont);
    EXPECT_EQ(text.size, 1);
    EXPECT_EQ(text.horiz, CenterText);
    EXPECT_EQ(text.vert, CenterText);
    EXPECT_EQ(GetColor(), 10);
    EXPECT_EQ(GetFillSettings().pattern, SolidFill);
    EXPECT_EQ(GetFillSettings().color, 9);
}

TEST_P(SectionFrame, RimPanelLineSeparatorAndLowerEdge)
{
    for (int x = 0; x <= 639; ++x) {
        ASSERT_EQ(Pixel(0, x, 0), 13) << "rim top " << x;
        ASSERT_EQ(Pixel(0, x, 349), 13) << "rim bottom " << x;
    }
    for (int y = 0; y <= 349; ++y) {
        ASSERT_EQ(Pixel(0, 0, y), 13) << "rim left " << y;
        ASSERT_EQ(Pixel(0, 639, y), 13) << "rim right " << y;
    }
    for (int x = left(); x <= 639; ++x) {
        ASSERT_EQ(Pixel(0, x, panelBottom()), 13) << "panel line " << x;
        ASSERT_EQ(Pixel(0, x, 319), 13) << "line above the key bar " << x;
    }
    if (left() == 100) {
        for (int y = 0; y <= 319; ++y) ASSERT_EQ(Pixel(0, 99, y), 13) << "separator " << y;
    }
}

TEST_P(SectionFrame, GraphAreaAndStatusStrip)
{
    // The graph area is plain colour 8 up to the left edge (the rim aside), except for the
    // ratio box of the perpendicular composition.
    const int x1 = left() == 0 ? 1 : left();
    for (int y = panelBottom() + 1; y <= 294; ++y)
        for (int x = x1; x <= 638; ++x) {
            if (section() == 4 && Inside(x, y, 300, 83, 380, 196)) continue;
            ASSERT_EQ(Pixel(0, x, y), 8) << x << "," << y;
        }
    // The status strip is colour 1; the wave screens write their title in white in it.
    if (section() <= 4) {
        EXPECT_EQ(ColoursIn(x1, 295, 638, 318), 1u << 1);
    } else {
        EXPECT_EQ(ColoursIn(x1, 295, 638, 318), (1u << 1) | (1u << 15));
        // Centred on x 330 and y 308.
        int minX = 639, maxX = 0, minY = 349, maxY = 0;
        for (int y = 295; y <= 318; ++y)
            for (int x = x1; x <= 638; ++x)
                if (Pixel(0, x, y) == 15) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        EXPECT_NEAR((minX + maxX) / 2.0, 330, 4);
        EXPECT_NEAR((minY + maxY) / 2.0, 308, 2);
        EXPECT_GT(maxX - minX, 300);
    }
}

TEST_P(SectionFrame, TitleBoxWithTheFamilyWord)
{
    for (int x = 1; x <= 98; ++x) {
        ASSERT_EQ(Pixel(0, x, 1), 11) << x;
        ASSERT_EQ(Pixel(0, x, 75), 11) << x;
    }
    for (int y = 1; y <= 75; ++y) {
        ASSERT_EQ(Pixel(0, 1, y), 11) << y;
        ASSERT_EQ(Pixel(0, 98, y), 11) << y;
    }
    EXPECT_EQ(ColoursIn(1, 1, 98, 75), (1u << 11) | (1u << 12));
    int minX = 639, maxX = 0;
    for (int y = 1; y <= 75; ++y)
        for (int x = 1; x <= 98; ++x)
            if (Pixel(0, x, y) == 12) minX = std::min(minX, x), maxX = std::max(maxX, x);
    EXPECT_NEAR((minX + maxX) / 2.0, 50, 3);
    // "KMITY" is wider than "VLNY".
    EXPECT_GT(maxX - minX, section() <= 4 ? 50 : 35);
}

TEST_P(SectionFrame, ParameterRowsAboveTheLine)
{
    // Every row's body is outlined in colour 11 from x 102 to 635.
    for (int r = 0; r <= lastRow(); ++r) {
        EXPECT_EQ(Pixel(0, 102, 25 * r + 3), 11) << "row " << r;
        EXPECT_EQ(Pixel(0, 635, 25 * r + 22), 11) << "row " << r;
    }
    // Nothing is drawn below the last row down to the line.
    for (int y = 25 * lastRow() + 23; y < panelBottom(); ++y)
        for (int x = 101; x <= 638; ++x) ASSERT_EQ(Pixel(0, x, y), 0) << x << "," << y;
}

TEST_P(SectionFrame, OwnFigure)
{
    if (section() <= 3) {
        EXPECT_EQ(Pixel(0, 10, 80), 14);  // support plate
        EXPECT_EQ(Pixel(0, 90, 100), 14);
        EXPECT_EQ(Pixel(0, 50, 101), 12);  // spring's upper lead
        EXPECT_EQ(Pixel(0, 50, 200), 12);  // its lower lead
        EXPECT_EQ(Pixel(0, 50, 222), 14);  // the mass at rest
        EXPECT_EQ(ColoursIn(1, 76, 98, 318) & ~((1u << 0) | (1u << 12) | (1u << 14)), 0u);
    } else if (section() == 4) {
        EXPECT_EQ(Pixel(0, 300, 83), 13);
        EXPECT_EQ(Pixel(0, 380, 193), 13);
        EXPECT_EQ(Pixel(0, 301, 106), 10);
    } else {
        // No left column: the graph area starts at the rim.
        EXPECT_EQ(Pixel(0, 1, 200), 8);
        EXPECT_EQ(Pixel(0, 99, 200), 8);
    }
}

// The key bar, compared with buttons drawn from scratch with the names and captions that
// this screen must show.
TEST_P(SectionFrame, KeyBar)
{
    for (int x = 1; x <= 638; ++x)
        for (int y : {320, 321, 347, 348}) ASSERT_EQ(Pixel(0, x, y), 0) << x << "," << y;
    for (int i = 0; i < 9; ++i)
        for (int y = 320; y <= 348; ++y) {
            ASSERT_EQ(Pixel(0, 63 * i + 63, y), 0) << "gap " << i;
            ASSERT_EQ(Pixel(0, 63 * i + 64, y), 0) << "gap " << i;
        }

    SetActivePage(1);
    ClearDevice();
    SetViewPort(0, 320, 639, 349, true);
    SetTextJustify(CenterText, CenterText);
    SetTextStyle(AppState.userFont, 0, 1);
    for (int i = 0; i < 10; ++i) {
        DrawButton(static_cast<int16_t>(63 * i + 2), 2, 60, 24);
        OutTextXY(63 * i + 32, 9, "F" + std::to_string(i + 1));
        OutTextXY(63 * i + 32, 19, SectionLayout.keyCaptions[i]);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Region(0, 63 * i + 2, 322, 63 * i + 62, 346),
                  Region(1, 63 * i + 2, 322, 63 * i + 62, 346))
            << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionFrame, ::testing::Range(1, 7));

// On the main screen key 10 is named "ALT-X"; everywhere else "F10".
TEST(MainScreenKeyBar, TenthKeyIsAltX)
{
    StartScreenGraphics(KMITY_DATA_DIR);
    FillSectionLayout(Section::MainMenu);
    SetActivePage(0);
    DrawKeyBar();
    SetActivePage(1);
    SetViewPort(0, 320, 639, 349, true);
    SetTextStyle(AppState.userFont, 0, 1);
    SetTextJustify(CenterText, CenterText);
    DrawButton(569, 2, 60, 24);
    OutTextXY(599, 9, "ALT-X");
    OutTextXY(599, 19, SectionLayout.keyCaptions[9]);
    EXPECT_EQ(Region(0, 569, 322, 629, 346), Region(1, 569, 322, 629, 346));
    // And the name really is different from "F10".
    SetActivePage(0);
    FillSectionLayout(Section::FreeOscillations);
    DrawKeyBar();
    EXPECT_NE(Region(0, 569, 322, 629, 334), Region(1, 569, 322, 629, 334));
    StopScreenGraphics();
}

}  // namespace
