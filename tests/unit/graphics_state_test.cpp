// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics mode: initialisation and its failure, pages, palette, viewport and clipping.
#include <vector>

#include "tests/unit/graphics_test_support.h"

namespace {

// EXPECT_EXIT runs each statement in a child process, so the mode set up in the second one never
// reaches this process. That second case needs CloseGraph to bring back the state in which drawing
// ends the program.
TEST(GraphicsModeDeathTest, DrawingBeforeInitGraphEndsWithCodeOne)
{
    EXPECT_EXIT(Line(0, 0, 10, 10), ::testing::ExitedWithCode(1), "not initialised");
    EXPECT_EXIT(
        {
            InitGraph(VgaDriver, VgaMode640x350, "");
            CloseGraph();
            Bar(0, 0, 1, 1);
        },
        ::testing::ExitedWithCode(1), "not initialised");
}

TEST(GraphicsModeDeathTest, UnavailableHostMakesInitGraphFailWithItsMessage)
{
    // Exit code 3 marks the wrong outcome: if the mode counts as set up despite the unavailable
    // host, the child leaves with 3 and the expected code 1 is missed. Otherwise the text call
    // must not get through, and the reason given to SetGraphicsUnavailable must appear on stderr.
    EXPECT_EXIT(
        {
            SetGraphicsUnavailable("no display here");
            InitGraph(VgaDriver, VgaMode640x350, "");
            if (GraphicsInitialised()) std::exit(3);
            OutTextXY(0, 0, "x");
        },
        ::testing::ExitedWithCode(1), "no display here");
}

// Uses no fixture, because it needs the state before any InitGraph; it therefore has to call
// CloseGraph itself at the end.
TEST(GraphicsMode, OnlyTheTwoPageModeIsSetUp)
{
    InitGraph(VgaDriver, 2, "");  // another mode of the driver
    EXPECT_FALSE(GraphicsInitialised());
    InitGraph(VgaDriver, VgaMode640x350, "");
    EXPECT_TRUE(GraphicsInitialised());
    EXPECT_GE(RegisterBGIdriver(BuiltInDisplayDriver()), 0);
    static const char other[] = "x";
    EXPECT_LT(RegisterBGIdriver(other), 0);
    CloseGraph();
}

TEST_F(GraphicsTest, InitGraphClearsBothPagesAndResetsSettings)
{
    // Page, viewport and colour are all moved off their defaults first, so that the checks below
    // can tell a real reset from settings that were never touched.
    SetActivePage(1);
    SetViewPort(10, 10, 20, 20, true);
    SetColor(3);
    Bar(0, 0, 5, 5);
    InitGraph(VgaDriver, VgaMode640x350, "");
    EXPECT_EQ(PageExtent(0).count, 0);
    EXPECT_EQ(PageExtent(1).count, 0);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetColor(), 15);
    ViewPortSettings v = GetViewSettings();
    EXPECT_EQ(v.x2, ScreenWidth - 1);
    EXPECT_EQ(v.y2, ScreenHeight - 1);
}

TEST_F(GraphicsTest, DrawnAndShownPagesAreIndependent)
{
    // Static, so that the hook's lambda can reach it without a capture; cleared at once because a
    // static keeps its contents if the test is repeated in one process.
    static std::vector<int> shown;
    shown.clear();
    SetVisualPageHook([](int page) { shown.push_back(page); });
    SetActivePage(1);
    SetVisualPage(0);
    uint32_t before0 = PageGeneration(0), before1 = PageGeneration(1);
    PutPixel(5, 5, 12);
    EXPECT_EQ(PixelAt(5, 5, 1), 12);
    EXPECT_EQ(PixelAt(5, 5, 0), 0);
    EXPECT_EQ(PageGeneration(0), before0);
    EXPECT_NE(PageGeneration(1), before1);

    // Three bytes per pixel, row by row: pixel (5, 5) starts at (5 * 640 + 5) * 3 = 9615, its red
    // byte. Page 1 holds the pixel, so red stays 0 until page 1 is the shown one.
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    EXPECT_EQ(rgb[(5 * ScreenWidth + 5) * 3], 0);
    SetVisualPage(1);
    RenderVisualPage(rgb.data());
    EXPECT_EQ(rgb[(5 * ScreenWidth + 5) * 3], 0xFF);  // entry 12 starts as light red
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    SetVisualPageHook(nullptr);
}

TEST(GraphicsPalette, EgaValuesGiveTheirRgb)
{
    // Bits 0 to 2 of a value add 0xAA to blue, green and red, bits 3 to 5 add 0x55 in the same
    // order. 0x14 has bits 2 and 4 set: red 0xAA, green 0x55, blue 0.
    struct Case {
        int value;
        uint8_t r, g, b;
    } cases[] = {
        {0x00, 0x00, 0x00, 0x00}, {0x3F, 0xFF, 0xFF, 0xFF}, {0x38, 0x55, 0x55, 0x55},
        {0x07, 0xAA, 0xAA, 0xAA}, {0x14, 0xAA, 0x55, 0x00}, {0x23, 0x55, 0xAA, 0xAA},
        {0x3C, 0xFF, 0x55, 0x55}, {0x09, 0x00, 0x00, 0xFF},
    };
    for (const Case& c : cases) {
        uint8_t rgb[3];
        EgaToRgb(c.value, rgb);
        EXPECT_EQ(rgb[0], c.r) << c.value;
        EXPECT_EQ(rgb[1], c.g) << c.value;
        EXPECT_EQ(rgb[2], c.b) << c.value;
    }
}

TEST_F(GraphicsTest, RenderingGoesThroughTheCurrentPalette)
{
    uint8_t values[16] = {0x00, 0x3F, 0x1B, 0x0B, 0x19, 0x09, 0x19, 0x0B,
                          0x1B, 0x07, 0x38, 0x3C, 0x3E, 0x39, 0x14, 0x3F};
    SetAllPalette(values);
    // Changes one entry after the whole set, so entry 2 must read back as 0x14 and no longer as
    // 0x1B, while entry 1 keeps its value.
    SetPalette(2, 0x14);
    uint8_t back[16];
    GetPalette(back);
    EXPECT_EQ(back[1], 0x3F);
    EXPECT_EQ(back[2], 0x14);
    PutPixel(0, 0, 2);
    PutPixel(639, 349, 1);
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    EXPECT_EQ(rgb[0], 0xAA);
    EXPECT_EQ(rgb[1], 0x55);
    EXPECT_EQ(rgb[2], 0x00);
    // The last byte is the blue of pixel (639, 349), drawn in colour 1, which the palette maps to
    // white.
    EXPECT_EQ(rgb[rgb.size() - 1], 0xFF);
    EXPECT_EQ(rgb[3], 0);  // colour 0 stays black
}

TEST_F(GraphicsTest, ViewportMakesCoordinatesRelativeAndClipsEverySide)
{
    SetViewPort(100, 50, 199, 149, true);
    SetColor(7);
    Line(-20, 10, 150, 10);  // across the left and right sides
    Line(30, -20, 30, 150);  // across the top and bottom sides
    EXPECT_EQ(PixelAt(100, 60), 7);
    EXPECT_EQ(PixelAt(99, 60), 0);
    EXPECT_EQ(PixelAt(199, 60), 7);
    EXPECT_EQ(PixelAt(200, 60), 0);
    EXPECT_EQ(PixelAt(130, 50), 7);
    EXPECT_EQ(PixelAt(130, 49), 0);
    EXPECT_EQ(PixelAt(130, 149), 7);
    EXPECT_EQ(PixelAt(130, 150), 0);
    // Each line keeps 100 pixels inside the viewport, and they cross at absolute (130, 60), which
    // counts once: 100 + 100 - 1.
    EXPECT_EQ(PageExtent(), Box(100, 50, 199, 149, 200 - 1));

    SetFillStyle(SolidFill, 4);
    Bar(-50, -50, 500, 500);
    EXPECT_EQ(PageExtent(), Box(100, 50, 199, 149, 100 * 100));
}

TEST_F(GraphicsTest, ClearViewPortAndClearDevice)
{
    // The page is filled with a colour other than 0 first, so a cleared pixel can be told from one
    // left alone. The viewport is 21 x 21 with both edges included, hence the 21 * 21 pixels
    // missing from the count.
    SetFillStyle(SolidFill, 5);
    Bar(0, 0, 639, 349);
    SetViewPort(10, 20, 30, 40, true);
    MoveTo(5, 5);
    ClearViewPort();
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);
    EXPECT_EQ(PixelAt(10, 20), 0);
    EXPECT_EQ(PixelAt(30, 40), 0);
    EXPECT_EQ(PixelAt(9, 20), 5);
    EXPECT_EQ(PixelAt(31, 40), 5);
    EXPECT_EQ(PixelAt(10, 41), 5);
    EXPECT_EQ(PageExtent().count, 640 * 350 - 21 * 21);

    // Clears beyond the small viewport still in force, and puts the viewport back to the full
    // screen.
    ClearDevice();
    EXPECT_EQ(PageExtent().count, 0);
    ViewPortSettings v = GetViewSettings();
    EXPECT_EQ(v.x1, 0);
    EXPECT_EQ(v.y1, 0);
    EXPECT_EQ(v.x2, 639);
    EXPECT_EQ(v.y2, 349);
}

TEST_F(GraphicsTest, ViewportOutsideTheScreenIsRefused)
{
    SetViewPort(10, 10, 20, 20, true);
    // Three refusals, each for its own reason: a negative left edge, a right edge of 640 where 639
    // is the last column, and a left edge beyond the right one. The viewport accepted before them
    // must stay.
    SetViewPort(-1, 0, 20, 20, true);
    SetViewPort(0, 0, 640, 20, true);
    SetViewPort(30, 0, 20, 20, true);
    ViewPortSettings v = GetViewSettings();
    EXPECT_EQ(v.x1, 10);
    EXPECT_EQ(v.x2, 20);
}

}  // namespace

namespace {

// Settings that differ from the defaults in every part, then a drawing that shows each.
void SetOddSettings()
{
    SetActivePage(1);
    SetViewPort(30, 40, 200, 120, true);
    SetColor(5);
    SetFillStyle(SlashFill, 6);
    SetLineStyle(2, 0, ThickWidth);
    SetTextStyle(DefaultFont, 0, 2);
    SetTextJustify(CenterText, CenterText);
    // Comes after the viewport because the position is relative to it: (15, 25) is absolute (45,
    // 65).
    MoveTo(15, 25);
}

void DrawWithTheSettings()
{
    // LineTo also moves the current position, so a second call draws the same picture only if the
    // position is put back first.
    LineTo(300, 60);  // from the current position, clipped by the viewport
    Bar(50, 50, 120, 90);
    OutTextXY(60, 20, "Ab");
}

TEST_F(GraphicsTest, DrawingSettingsPutBackDrawLikeTheOriginals)
{
    SetOddSettings();
    DrawWithTheSettings();
    // A copy, since the InitGraph below clears both pages.
    std::vector<uint8_t> expected(PagePixels(1), PagePixels(1) + ScreenWidth * ScreenHeight);

    InitGraph(VgaDriver, VgaMode640x350, "");
    SetOddSettings();
    // Includes the active page: the calls below switch to page 0, and the empty page 0 at the end
    // shows that SetDrawingSettings switched back to page 1 before the drawing.
    const DrawingSettings kept = GetDrawingSettings();
    SetActivePage(0);
    SetViewPort(0, 0, 639, 349, false);
    SetColor(1);
    SetFillStyle(SolidFill, 2);
    SetLineStyle(SolidLine, 0, NormWidth);
    SetTextStyle(DefaultFont, 0, 1);
    SetTextJustify(LeftText, TopText);
    MoveTo(0, 0);
    SetDrawingSettings(kept);
    DrawWithTheSettings();
    EXPECT_EQ(PageExtent(0).count, 0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), PagePixels(1)));
}

}  // namespace

namespace {

// The first pixel's RGB as the host would show it.
std::vector<uint8_t> ShownPicture()
{
    // Holds the whole shown page, so two pictures can be compared byte for byte; pixel (10, 0)
    // starts at byte 30.
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    return rgb;
}

TEST_F(GraphicsTest, TheOverlayLetsTheShownPageThroughWhereNothingIsDrawnOnIt)
{
    SetActivePage(0);
    SetFillStyle(SolidFill, 4);
    Bar(0, 0, 639, 349);
    const std::vector<uint8_t> plain = ShownPicture();
    // Page 0 is not drawn on after this, so a new generation can only come from the overlay.
    const uint32_t before = PageGeneration(0);

    SetActivePage(OverlayPage);
    PutPixel(10, 0, 14);
    EXPECT_NE(PageGeneration(0), before) << "a host must see the overlay's change";
    std::vector<uint8_t> shown = ShownPicture();
    uint8_t palette[16], yellow[3];
    GetPalette(palette);
    EgaToRgb(palette[14], yellow);
    EXPECT_EQ(shown[30], yellow[0]);
    EXPECT_EQ(shown[31], yellow[1]);
    EXPECT_EQ(shown[32], yellow[2]);
    // Puts the three bytes of the overlay's pixel back to the plain picture; comparing the whole
    // buffers then proves that no other pixel changed.
    shown[30] = plain[30], shown[31] = plain[31], shown[32] = plain[32];
    EXPECT_EQ(shown, plain) << "only the pixel drawn on the overlay differs";

    // The rectangle starts off the page on purpose: it must be clipped and still cover (10, 0).
    ClearOverlay(-5, -5, 20, 3);
    EXPECT_EQ(ShownPicture(), plain);
    PutPixel(639, 349, 0);
    ClearDevice();  // the overlay's own clear lets everything through again
    EXPECT_EQ(ShownPicture(), plain);
}

}  // namespace
