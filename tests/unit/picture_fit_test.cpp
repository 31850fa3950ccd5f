// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's place in the window: 4:3, centred, whole output rows per picture row when
// the window allows two or more, and pointer positions mapped back onto screen pixels.
#include "platform/hosts/picture_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(PictureFit, WindowSizes)
{
    struct Case {
        int width, height;
        PictureRect expected;
    };
    const Case cases[] = {
        {933, 700, {0, 0, 933, 700}},         // the default window: two rows per row
        {1280, 1024, {173, 162, 933, 700}},   // room for 2.9 rows: two, centred
        {1920, 1080, {260, 15, 1400, 1050}},  // full HD: three rows per row
        {3840, 2160, {520, 30, 2800, 2100}},  // 4K: six
        {2000, 700, {533, 0, 933, 700}},      // wide window: bars left and right
        {933, 1400, {0, 350, 933, 700}},      // tall window: bars above and below
        {640, 480, {0, 0, 640, 480}},         // too small for whole rows: plain 4:3
        {800, 500, {66, 0, 667, 500}},       {0, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPicture(c.width, c.height), c.expected) << c.width << " x " << c.height;
    }
}

TEST(PictureFit, RowsAreEquallyTallAndTheShapeIsFourByThree)
{
    for (int h = 480; h <= 2400; h += 7) {
        for (int w : {h * 4 / 3, h * 2, h}) {
            PictureRect r = FitPicture(w, h);
            ASSERT_LE(r.x + r.width, w);
            ASSERT_LE(r.y + r.height, h);
            EXPECT_LE(std::abs(r.width * 3 - r.height * 4), 4) << w << " x " << h;
            if (h >= 700 && w >= 933) {
                EXPECT_EQ(r.height % 350, 0) << w << " x " << h;
            }
        }
    }
}

TEST(PictureFit, OutputPointsMapToTheScreenPixelsShownThere)
{
    PictureRect r = FitPicture(1920, 1080);  // three output rows per screen row
    int x, y;
    OutputToScreen(r, r.x, r.y, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    OutputToScreen(r, r.x + r.width - 1, r.y + r.height - 1, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 349);
    OutputToScreen(r, 0, 0, x, y);  // on the bars: clamped to the edge
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    OutputToScreen(r, 1919, 1079, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 349);
    std::vector<int> outputRows(350, 0);
    for (int oy = r.y; oy < r.y + r.height; oy++) {
        OutputToScreen(r, r.x, oy, x, y);
        outputRows[y]++;
    }
    for (int row = 0; row < 350; row++) EXPECT_EQ(outputRows[row], 3) << "screen row " << row;
}

TEST(PictureFit, ScreenshotsScaleThePictureAsTheWindowShowsIt)
{
    // A picture whose every pixel tells where it is.
    std::vector<uint8_t> picture(640 * 350 * 3);
    for (int y = 0; y < 350; y++)
        for (int x = 0; x < 640; x++) {
            uint8_t* p = &picture[(size_t(y) * 640 + x) * 3];
            // x in 10 bits, y in 9: first byte x's high bits and y's high bit.
            p[0] = uint8_t((x >> 8) | (y >> 8) << 4), p[1] = uint8_t(x), p[2] = uint8_t(y);
        }
    std::vector<uint8_t> shot(size_t(ShotWidth) * ShotHeight * 3);
    ScalePicture(picture.data(), ShotWidth, ShotHeight, shot.data());
    EXPECT_EQ(ShotWidth * 3, ShotHeight * 4);
    EXPECT_EQ(ShotHeight % 350, 0);

    auto sourceX = [&](int x, int y) {
        const uint8_t* p = &shot[(size_t(y) * ShotWidth + x) * 3];
        return (p[0] & 15) << 8 | p[1];
    };
    auto sourceY = [&](int x, int y) {
        const uint8_t* p = &shot[(size_t(y) * ShotWidth + x) * 3];
        return (p[0] >> 4) << 8 | p[2];
    };
    // Every picture row is three whole rows of the shot.
    for (int y = 0; y < ShotHeight; y++) EXPECT_EQ(sourceY(700, y), y / 3) << y;
    // Each column comes from the picture column under its centre, in order, every one used,
    // each two or three columns wide.
    std::vector<int> widths(640);
    for (int x = 0; x < ShotWidth; x++) {
        int source = sourceX(x, 0);
        EXPECT_EQ(source, int((x + 0.5) * 640 / ShotWidth)) << x;
        widths[size_t(source)]++;
        for (int y : {1, 500, ShotHeight - 1}) EXPECT_EQ(sourceX(x, y), source);
    }
    for (int w : widths) EXPECT_TRUE(w == 2 || w == 3) << w;
    // Other sizes: the window's own picture rectangle.
    std::vector<uint8_t> small(933 * 700 * 3);
    ScalePicture(picture.data(), 933, 700, small.data());
    const uint8_t* corner = &small[(size_t(699) * 933 + 932) * 3];
    EXPECT_EQ(corner[0], 0x12);  // x 639 and y 349 both have their high bit set
    EXPECT_EQ(corner[1], uint8_t(639));
    EXPECT_EQ(corner[2], uint8_t(349));
}

}  // namespace
