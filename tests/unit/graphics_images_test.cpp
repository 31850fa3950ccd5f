// SPDX-License-Identifier: GPL-3.0-or-later
// Image blocks: their size, the round trip, placing relative to the viewport, clipping to
// the page and never reading past a buffer whose header promises more.
#include <vector>

#include "tests/unit/graphics_test_support.h"

namespace {

using GraphicsImages = GraphicsTest;

// Paints a rectangle in a pattern that uses every colour.
void PaintPattern(int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) PutPixel(x, y, 1 + (x * 7 + y * 3) % 15);
}

TEST(GraphicsImageSize, BlocksFitTheirBuffers)
{
    EXPECT_LE(ImageSize(0, 0, 250, 140), 17920u);
    EXPECT_LE(ImageSize(0, 0, 200, 138), 17664u);
    EXPECT_LE(ImageSize(0, 0, 639, 69), 65536u);
    EXPECT_EQ(ImageSize(0, 0, 0, 0), 4u + 1u);
    EXPECT_EQ(ImageSize(5, 5, 1, 1), ImageSize(1, 1, 5, 5));
    EXPECT_EQ(ImageSize(0, 0, 2, 1), 4u + 2u * 2u);  // odd widths round up to whole bytes
}

TEST_F(GraphicsImages, GetAndPutRoundTripAndPutIsCopyMode)
{
    PaintPattern(10, 20, 260, 160);
    std::vector<uint8_t> block(ImageSize(10, 20, 260, 160));
    GetImage(10, 20, 260, 160, block.data());
    EXPECT_EQ(block[0] | (block[1] << 8), 251);
    EXPECT_EQ(block[2] | (block[3] << 8), 141);
    SetActivePage(1);
    SetFillStyle(SolidFill, 9);
    Bar(0, 0, 639, 349);
    PutImage(300, 100, block.data(), block.size());
    for (int y = 0; y < 141; ++y)
        for (int x = 0; x < 251; ++x)
            ASSERT_EQ(PixelAt(300 + x, 100 + y, 1), PixelAt(10 + x, 20 + y, 0)) << x << "," << y;
    EXPECT_EQ(PixelAt(299, 100, 1), 9);
    EXPECT_EQ(PixelAt(300 + 251, 100, 1), 9);
    EXPECT_EQ(PixelAt(300, 100 + 141, 1), 9);
}

TEST_F(GraphicsImages, BandsCopyAWholePage)
{
    PaintPattern(0, 0, 639, 349);
    for (int k = 0; k < 5; ++k) {
        SetActivePage(0);
        std::vector<uint8_t> band(ImageSize(0, 70 * k, 639, 70 * k + 69));
        GetImage(0, 70 * k, 639, 70 * k + 69, band.data());
        SetActivePage(1);
        PutImage(0, 70 * k, band.data(), band.size());
    }
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i)
        ASSERT_EQ(PagePixels(0)[i], PagePixels(1)[i]) << i;
}

TEST_F(GraphicsImages, PutIsRelativeToTheViewportButNotClippedToIt)
{
    PaintPattern(0, 0, 49, 49);
    std::vector<uint8_t> block(ImageSize(0, 0, 49, 49));
    GetImage(0, 0, 49, 49, block.data());
    SetActivePage(1);
    SetViewPort(200, 100, 209, 109, true);
    PutImage(0, 0, block.data(), block.size());
    EXPECT_EQ(PixelAt(200, 100, 1), PixelAt(0, 0, 0));
    EXPECT_EQ(PixelAt(249, 149, 1), PixelAt(49, 49, 0));
}

TEST_F(GraphicsImages, GetIsRelativeToTheViewportAndReadsOffPageAsZero)
{
    PaintPattern(0, 0, 9, 9);
    SetViewPort(5, 5, 20, 20, true);
    std::vector<uint8_t> block(ImageSize(-10, -10, 4, 4));
    GetImage(-10, -10, 4, 4, block.data());  // absolute -5..9: five columns off the page
    SetViewPort(0, 0, 639, 349, true);
    SetActivePage(1);
    PutImage(100, 100, block.data(), block.size());
    EXPECT_EQ(PixelAt(100, 100, 1), 0);
    EXPECT_EQ(PixelAt(104, 104, 1), 0);
    EXPECT_EQ(PixelAt(105, 105, 1), PixelAt(0, 0, 0));
    EXPECT_EQ(PixelAt(114, 114, 1), PixelAt(9, 9, 0));
}

TEST_F(GraphicsImages, PutIsClippedToThePageOnEverySide)
{
    PaintPattern(0, 0, 99, 59);
    std::vector<uint8_t> block(ImageSize(0, 0, 99, 59));
    GetImage(0, 0, 99, 59, block.data());
    SetActivePage(1);
    PutImage(600, 320, block.data(), block.size());
    EXPECT_EQ(PixelAt(639, 349, 1), PixelAt(39, 29, 0));
    ClearDevice();
    PutImage(-90, -50, block.data(), block.size());
    EXPECT_EQ(PageExtent(1), Box(0, 0, 9, 9, 100));
    EXPECT_EQ(PixelAt(0, 0, 1), PixelAt(90, 50, 0));
    ClearDevice();
    PutImage(-5000, 100, block.data(), block.size());
    PutImage(100, 30000, block.data(), block.size());
    EXPECT_EQ(PageExtent(1).count, 0);
}

TEST_F(GraphicsImages, LyingHeaderDrawsOnlyWhatTheBufferHolds)
{
    // A header promising 640 x 350 pixels over 4 + 10 bytes of data: one full row of 8
    // pixels would be 320 bytes, so only the first 20 pixels of row 0 exist.
    std::vector<uint8_t> block = {0x80, 0x02, 0x5E, 0x01};
    for (int i = 0; i < 10; ++i) block.push_back(0x77);
    PutImage(0, 0, block.data(), block.size());
    EXPECT_EQ(PageExtent(), Box(0, 0, 19, 0, 20));
    EXPECT_EQ(PixelAt(19, 0), 7);

    // A header alone, or less, draws nothing.
    ClearDevice();
    PutImage(0, 0, block.data(), 4);
    PutImage(0, 0, block.data(), 2);
    EXPECT_EQ(PageExtent().count, 0);

    // A block cut after one and a half rows of 3 pixels (2 bytes per row).
    std::vector<uint8_t> cut = {3, 0, 100, 0, 0x12, 0x30, 0x45};
    PutImage(10, 10, cut.data(), cut.size());
    EXPECT_EQ(PixelAt(10, 10), 1);
    EXPECT_EQ(PixelAt(11, 10), 2);
    EXPECT_EQ(PixelAt(12, 10), 3);
    EXPECT_EQ(PixelAt(10, 11), 4);
    EXPECT_EQ(PixelAt(11, 11), 5);
    EXPECT_EQ(PageExtent(), Box(10, 10, 12, 11, 5));
}

}  // namespace
