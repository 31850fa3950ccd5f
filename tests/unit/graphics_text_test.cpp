// SPDX-License-Identifier: GPL-3.0-or-later
// Font 0: the installed upper half, sizes, justification points, metrics and clipping.
#include <cstring>

#include "platform/adapter_glyphs.h"
#include "tests/unit/graphics_test_support.h"

namespace {

// A test upper half: code 0x80 a full 8 x 8 block, 0x81 only its top-left pixel.
struct UpperTable {
    // Eight bytes per glyph for the codes 0x80 to 0xFF, so code c starts at (c - 0x80) * 8. Codes
    // not set below stay blank.
    uint8_t glyphs[1024] = {};
    UpperTable()
    {
        std::memset(glyphs, 0xFF, 8);
        glyphs[8] = 0x80;
    }
};

class GraphicsBitmapText : public GraphicsTest {
protected:
    // The base class resets the platform state, so the table is installed after it.
    void SetUp() override
    {
        GraphicsTest::SetUp();
        SetUpperGlyphs(table.glyphs);
    }
    void TearDown() override
    {
        // The graphics layer keeps only the table's address, and the table dies with this fixture,
        // so it is taken out first.
        SetUpperGlyphs(nullptr);
        GraphicsTest::TearDown();
    }
    UpperTable table;
};

TEST_F(GraphicsBitmapText, JustificationPointsOfTheCell)
{
    // The text is 16 x 8 pixels. Centring gives 100 - 8 = 92 and 50 - 4 = 46, right gives 100 - 16
    // = 84. Bottom gives 50 - 7 = 43, so the last row lies on y 50 itself, while right-justified
    // text ends one column before x 100.
    struct Case {
        int horiz, vert, left, top;
    } cases[] = {
        {LeftText, TopText, 100, 50},     {CenterText, TopText, 92, 50},
        {RightText, TopText, 84, 50},     {LeftText, CenterText, 100, 46},
        {CenterText, CenterText, 92, 46}, {RightText, CenterText, 84, 46},
        {LeftText, BottomText, 100, 43},  {CenterText, BottomText, 92, 43},
        {RightText, BottomText, 84, 43},
    };
    for (const Case& c : cases) {
        ClearDevice();
        SetTextJustify(c.horiz, c.vert);
        OutTextXY(100, 50, "\x80\x80");
        EXPECT_EQ(PageExtent(), Box(c.left, c.top, c.left + 15, c.top + 7, 128))
            << c.horiz << "/" << c.vert;
    }
}

TEST_F(GraphicsBitmapText, SizeMagnifiesEveryPixelAndTheMetrics)
{
    SetTextStyle(DefaultFont, 0, 3);
    EXPECT_EQ(TextWidth("\x81\x81"), 48);
    EXPECT_EQ(TextHeight("\x81"), 24);
    SetColor(4);
    OutTextXY(10, 10, "\x81\x81");
    // The second glyph starts at 10 + 24 = 34, so its 3 x 3 block ends at 36; two blocks make 18
    // pixels.
    EXPECT_EQ(PageExtent(), Box(10, 10, 36, 12, 18));
    EXPECT_EQ(PixelAt(36, 12), 4);
    EXPECT_EQ(PixelAt(12, 12), 4);
    EXPECT_EQ(PixelAt(13, 10), 0);
}

TEST_F(GraphicsBitmapText, UpperHalfIsKeptByAddressAndMissingWithoutATable)
{
    OutTextXY(0, 0, "\x81");
    EXPECT_EQ(PageExtent().count, 1);
    table.glyphs[8] = 0;  // the table is read where it lies, not copied
    table.glyphs[9] = 0xFF;
    ClearDevice();
    OutTextXY(0, 0, "\x81");
    EXPECT_EQ(PageExtent(), Box(0, 1, 7, 1, 8));
    SetUpperGlyphs(nullptr);
    ClearDevice();
    OutTextXY(0, 0, "\x80\x81");
    EXPECT_EQ(PageExtent().count, 0);
}

TEST_F(GraphicsBitmapText, TextIsClippedToTheViewport)
{
    SetViewPort(100, 100, 111, 105, true);
    OutTextXY(-4, -4, "\x80\x80\x80");
    // The text begins at absolute (96, 96) and would reach (119, 103); columns 100 to 111 and rows
    // 100 to 103 remain.
    EXPECT_EQ(PageExtent(), Box(100, 100, 111, 103, 12 * 4));
}

TEST_F(GraphicsBitmapText, LowerHalfComesFromTheAdapterSet)
{
    // Whatever the adapter's glyph for 'H' looks like, it is drawn exactly.
    OutTextXY(0, 0, "H");
    // Bit 7 of a row is its leftmost pixel, hence the shift by 7 - col.
    const uint8_t* expected = AdapterGlyphs + 8 * 'H';
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(PixelAt(col, row) != 0, ((expected[row] >> (7 - col)) & 1) != 0)
                << row << "," << col;
}

}  // namespace
