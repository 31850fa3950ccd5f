// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, rectangles, bars, polylines and discs: the exact pixels that the screens rely on.
#include <cstdlib>

#include "tests/unit/graphics_test_support.h"

namespace {

using GraphicsPrimitives = GraphicsTest;

TEST_F(GraphicsPrimitives, LinesDrawBothEndsAndOnePixelPerStep)
{
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {10, 10, 30, 10}, {30, 10, 10, 10}, {10, 10, 10, 40},     {10, 10, 30, 30},
        {30, 30, 10, 14}, {5, 100, 6, 160}, {200, 200, 200, 200},
    };
    for (const Case& c : cases) {
        ClearDevice();
        SetColor(9);
        Line(c.x1, c.y1, c.x2, c.y2);
        int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(PixelAt(c.x1, c.y1), 9) << c.x1 << "," << c.y1;
        EXPECT_EQ(PixelAt(c.x2, c.y2), 9) << c.x2 << "," << c.y2;
        Extent e = PageExtent();
        EXPECT_EQ(e.count, steps + 1);
        EXPECT_EQ(e.left, std::min(c.x1, c.x2));
        EXPECT_EQ(e.bottom, std::max(c.y1, c.y2));
    }
}

TEST_F(GraphicsPrimitives, LinesFarOffThePageAreClippedNotWalked)
{
    SetColor(2);
    Line(-30000, 175, 30000, 175);
    Line(320, -30000, 320, 30000);
    EXPECT_EQ(PageExtent(), Box(0, 0, 639, 349, 640 + 350 - 1));
}

TEST_F(GraphicsPrimitives, ClippedLineKeepsThePixelsOfTheWholeLine)
{
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {{0, 0, 200, 77}, {200, 77, 0, 0}, {13, 0, 60, 170}, {300, 3, 101, 52}};
    for (const Case& c : cases) {
        // The whole line on page 0; on page 1 the same line cut by a viewport.
        SetActivePage(0);
        ClearDevice();
        Line(c.x1, c.y1, c.x2, c.y2);
        SetActivePage(1);
        ClearDevice();
        SetViewPort(100, 50, 639, 349, true);
        Line(c.x1 - 100, c.y1 - 50, c.x2 - 100, c.y2 - 50);
        SetViewPort(0, 0, 639, 349, true);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                bool inView = x >= 100 && y >= 50;
                ASSERT_EQ(PixelAt(x, y, 1), inView ? PixelAt(x, y, 0) : 0) << x << "," << y;
            }
    }
}

TEST_F(GraphicsPrimitives, LineToMovesTheCurrentPositionLineDoesNot)
{
    MoveTo(10, 10);
    LineTo(20, 15);
    EXPECT_EQ(GetX(), 20);
    EXPECT_EQ(GetY(), 15);
    Line(0, 0, 5, 5);
    EXPECT_EQ(GetX(), 20);
    LineTo(20, 30);
    EXPECT_EQ(PixelAt(20, 30), 15);
    EXPECT_EQ(PixelAt(20, 16), 15);
}

TEST_F(GraphicsPrimitives, ThickLinesAreThreeParallelLinesAcrossTheMainDirection)
{
    SetLineStyle(SolidLine, 0, ThickWidth);
    SetColor(11);
    // Horizontal: rows y - 1 .. y + 1, no wider at the ends.
    Line(10, 20, 30, 20);
    EXPECT_EQ(PageExtent(), Box(10, 19, 30, 21, 21 * 3));
    // Vertical: columns x - 1 .. x + 1.
    ClearDevice();
    Line(50, 10, 50, 40);
    EXPECT_EQ(PageExtent(), Box(49, 10, 51, 40, 31 * 3));
    // Diagonal, mostly horizontal: each column holds three pixels stacked.
    ClearDevice();
    Line(100, 100, 120, 110);
    EXPECT_EQ(PageExtent(), Box(100, 99, 120, 111, 21 * 3));
    for (int x = 100; x <= 120; ++x) {
        int set = 0;
        for (int y = 95; y <= 115; ++y) set += PixelAt(x, y) == 11;
        EXPECT_EQ(set, 3) << x;
    }
    EXPECT_EQ(PixelAt(100, 99), 11);
    EXPECT_EQ(PixelAt(100, 101), 11);
    EXPECT_EQ(PixelAt(120, 111), 11);
    EXPECT_EQ(GetLineSettings().thickness, ThickWidth);
}

// Lines are solid: a dotted style or a width other than 1 and 3 keeps the old setting, and a
// line drawn after it is the old solid line, every pixel set.
TEST_F(GraphicsPrimitives, OnlySolidLinesOfWidthOneOrThree)
{
    SetLineStyle(SolidLine, 0, ThickWidth);
    SetLineStyle(1, 0, NormWidth);
    SetLineStyle(SolidLine, 0, 2);
    EXPECT_EQ(GetLineSettings().style, SolidLine);
    EXPECT_EQ(GetLineSettings().thickness, ThickWidth);
    SetLineStyle(SolidLine, 0xAAAA, NormWidth);
    SetColor(11);
    Line(10, 20, 41, 20);
    EXPECT_EQ(PageExtent(), Box(10, 20, 41, 20, 32));
}

TEST_F(GraphicsPrimitives, RectangleOutlinesAndBarFillsBothCornersIncluded)
{
    SetColor(3);
    Rectangle(10, 10, 20, 15);
    EXPECT_EQ(PageExtent(), Box(10, 10, 20, 15, 2 * 11 + 2 * 4));
    EXPECT_EQ(PixelAt(15, 12), 0);

    ClearDevice();
    SetFillStyle(SolidFill, 6);
    Bar(20, 15, 10, 10);  // corners in either order
    EXPECT_EQ(PageExtent(), Box(10, 10, 20, 15, 11 * 6));
    EXPECT_EQ(PixelAt(10, 10), 6);  // no outline in the drawing colour
    EXPECT_EQ(PixelAt(20, 15), 6);
    EXPECT_EQ(GetFillSettings().color, 6);
    EXPECT_EQ(GetFillSettings().pattern, SolidFill);
}

TEST_F(GraphicsPrimitives, SlashFillIsAThickHatchRunningUpToTheRight)
{
    SetFillStyle(SolidFill, 5);
    Bar(0, 0, 100, 100);
    SetFillStyle(SlashFill, 14);
    Bar(8, 8, 71, 71);
    for (int y = 8; y <= 71; ++y) {
        int lit = 0;
        for (int x = 8; x <= 71; ++x) {
            int c = PixelAt(x, y);
            ASSERT_TRUE(c == 14 || c == 0)
                << x << "," << y;  // the gaps are colour 0, not left as they were
            lit += c == 14;
            if (x < 71 && y > 8) {
                EXPECT_EQ(c, PixelAt(x + 1, y - 1)) << x << "," << y;
            }
        }
        EXPECT_EQ(lit, 3 * 8) << y;
    }
    // A stripe is three pixels wide: no four lit pixels in a row.
    for (int x = 8; x <= 68; ++x) {
        bool four = PixelAt(x, 20) == 14 && PixelAt(x + 1, 20) == 14 && PixelAt(x + 2, 20) == 14 &&
                    PixelAt(x + 3, 20) == 14;
        EXPECT_FALSE(four) << x;
    }
    EXPECT_EQ(PixelAt(7, 8), 5);
    EXPECT_EQ(PixelAt(72, 71), 5);
}

TEST_F(GraphicsPrimitives, DrawPolyIsOpen)
{
    int triangle[] = {10, 10, 30, 10, 30, 30};
    DrawPoly(3, triangle);
    EXPECT_EQ(PixelAt(10, 10), 15);
    EXPECT_EQ(PixelAt(30, 30), 15);
    EXPECT_EQ(PixelAt(20, 20), 0);  // the closing edge is not drawn
    EXPECT_EQ(PageExtent().count, 21 + 20);
}

TEST_F(GraphicsPrimitives, DiscHasTheModesAspectAndAnOutline)
{
    struct Case {
        int radius, verticalRadius;
    } cases[] = {{20, 16}, {4, 3}};
    for (const Case& c : cases) {
        ClearDevice();
        SetColor(14);
        SetFillStyle(SolidFill, 2);
        PieSlice(100, 100, 0, 360, c.radius);
        Extent e = PageExtent();
        EXPECT_EQ(e.left, 100 - c.radius);
        EXPECT_EQ(e.right, 100 + c.radius);
        EXPECT_EQ(e.top, 100 - c.verticalRadius);
        EXPECT_EQ(e.bottom, 100 + c.verticalRadius);
        EXPECT_EQ(PixelAt(100, 100), 2);
        EXPECT_EQ(PixelAt(100 - c.radius, 100), 14);
        EXPECT_EQ(PixelAt(100, 100 + c.verticalRadius), 14);
        // No lone pixel sticking out at the top and bottom.
        EXPECT_EQ(PixelAt(99, e.top), 14);
        EXPECT_EQ(PixelAt(101, e.bottom), 14);
        // Every row is one unbroken span (the outline leaves no gaps).
        for (int y = e.top; y <= e.bottom; ++y) {
            int runs = 0;
            for (int x = e.left - 1; x <= e.right; ++x)
                runs += PixelAt(x, y) == 0 && PixelAt(x + 1, y) != 0;
            EXPECT_EQ(runs, 1) << y;
        }
    }
}

TEST_F(GraphicsPrimitives, DiscIsClippedToTheViewport)
{
    SetViewPort(80, 80, 100, 200, true);
    PieSlice(20, 20, 0, 360, 20);  // centred on the viewport's right edge
    Extent e = PageExtent();
    EXPECT_EQ(e.left, 80);
    EXPECT_EQ(e.right, 100);
    EXPECT_EQ(e.top, 84);
}

TEST_F(GraphicsPrimitives, PieSliceCoversOnlyItsAngles)
{
    SetFillStyle(SolidFill, 3);
    PieSlice(200, 100, 0, 90, 30);  // the upper right quarter
    Extent e = PageExtent();
    EXPECT_EQ(e.left, 200);
    EXPECT_EQ(e.bottom, 100);
    EXPECT_EQ(e.right, 230);
    EXPECT_EQ(e.top, 100 - 23);
}

}  // namespace
