// SPDX-License-Identifier: GPL-3.0-or-later
// The spring-and-mass figure and the vibrating string: the polyline's geometry and what the
// drawing operations put on the page.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/app_state.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "shell/program_state.h"

namespace {

struct Point {
    int x, y;
};

std::vector<int> SpringYs()
{
    std::vector<int> ys;
    for (const SpringPoint& p : SpringPoints) ys.push_back(p.y);
    return ys;
}

TEST(SpringGeometry, RestFigureOfTheSectionFrames)
{
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    const std::vector<int> xs = [] {
        std::vector<int> v;
        for (const SpringPoint& p : SpringPoints) v.push_back(p.x);
        return v;
    }();
    EXPECT_EQ(xs, (std::vector<int>{20, 20, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 20, 20}));
    // Pitch 70/12 + 1 = 6.833...: P16 hangs 105 pixels below P1.
    EXPECT_EQ(SpringYs(),
              (std::vector<int>{0, 10, 16, 23, 30, 37, 44, 51, 57, 64, 71, 78, 85, 92, 95, 105}));
}

// The length never touches the x coordinates and the width never touches P3..P16's y.
TEST(SpringGeometry, WidthAndLengthAreIndependent)
{
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    const std::vector<int> rest = SpringYs();
    SetSpringWidth(5);
    EXPECT_EQ(SpringYs(), rest);
    SetSpringLength(73, 73, 1.0);
    EXPECT_EQ(SpringPoints[3].x, 10);
    EXPECT_EQ(SpringPoints[14].x, 5);
}

struct LengthCase {
    int16_t restLength, amplitude;
    double factor;
    std::vector<int> ys;  // P1..P16
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << "(" << c.restLength << ", " << c.amplitude << ", " << c.factor << ")";
}

class SpringLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SpringLength, YCoordinates)
{
    const LengthCase& c = GetParam();
    SetSpringWidth(20);
    SetSpringLength(c.restLength, c.amplitude, c.factor);
    EXPECT_EQ(SpringYs(), c.ys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpringLength,
    ::testing::Values(
        // The menu's spring fully up: amplitude * factor = -73 gives a pitch of exactly 1.
        LengthCase{73, 73, -1.0, {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 22, 32}},
        // A static deflection: pitch 144/12 + 1 = 13.
        LengthCase{
            72, 72, 1.0, {0, 10, 23, 36, 49, 62, 75, 88, 101, 114, 127, 140, 153, 166, 172, 182}},
        // Pitch -1.45 folds the spring above the ceiling; the products are cut toward zero
        // (-1.45 gives -1, -17.4 gives -17, the half pitch -0.725 gives 0).
        LengthCase{0, -28, 1.05, {0, 10, 9, 8, 6, 5, 3, 2, 0, -1, -3, -4, -5, -7, -7, 3}},
        // A factor far beyond any pixel range saturates instead of wrapping round.
        LengthCase{70,
                   100,
                   1e9,
                   {0, 10, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                    32767, 32767, 32767, 32767}}));

class SpringDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        InitGraph(VgaDriver, VgaMode640x350, "");
        BuildSineTable();
        SetActivePage(0);
    }
    void TearDown() override { CloseGraph(); }

    // Colour 7 everywhere, so that what the figure clears shows as 0.
    static void FillScreen()
    {
        SetViewPort(0, 0, 639, 349, true);
        SetFillStyle(SolidFill, 7);
        Bar(0, 0, 639, 349);
    }
    static std::vector<uint8_t> Region(int x1, int y1, int x2, int y2)
    {
        std::vector<uint8_t> out;
        const uint8_t* pixels = PagePixels(0);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) out.push_back(pixels[y * ScreenWidth + x]);
        return out;
    }
    static int Pixel(int x, int y) { return PagePixels(0)[y * ScreenWidth + x]; }
};

TEST_F(SpringDrawing, SpringAndMassInTheClearedStrip)
{
    FillScreen();
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    DrawSpringAndMass(0, 100, 20);

    // The strip is x 30..70, y 101..318; its neighbours are untouched.
    for (int y : {100, 101, 200, 318, 319}) {
        EXPECT_EQ(Pixel(29, y), 7) << y;
        EXPECT_EQ(Pixel(71, y), 7) << y;
    }
    for (int x : {30, 50, 70}) EXPECT_EQ(Pixel(x, 100), 7) << x;
    EXPECT_EQ(Pixel(35, 105), 0);
    EXPECT_EQ(Pixel(35, 318), 0);
    // Corners of the polyline, P1 at screen (50, 101).
    const Point corners[] = {{50, 101}, {50, 111}, {30, 117}, {70, 124},
                             {30, 131}, {70, 193}, {50, 196}, {50, 200}};
    for (const Point& p : corners) EXPECT_EQ(Pixel(p.x, p.y), 12) << p.x << "," << p.y;
    // The mass: a brown disc centred 16 pixels below the end of the lead, over its end.
    EXPECT_EQ(Pixel(50, 222), 14);
    EXPECT_EQ(Pixel(35, 222), 14);
    EXPECT_EQ(Pixel(50, 206), 14);
    EXPECT_EQ(Pixel(50, 245), 0);
    // The cursor may move anywhere again.
    const MouseDriverState mouse = MouseDriverSnapshot();
    EXPECT_EQ(mouse.xMin, 0);
    EXPECT_EQ(mouse.xMax, 634);
    EXPECT_EQ(mouse.yMin, 0);
    EXPECT_EQ(mouse.yMax, 344);
}

TEST_F(SpringDrawing, RedrawLeavesNoRemnantOfTheLastFigure)
{
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    DrawSpringAndMass(0, 150, 20);
    const std::vector<uint8_t> rest = Region(50, 95, 100, 349);

    SetSpringLength(73, 73, 1.0);
    DrawSpringAndMass(0, 150, 20);
    ASSERT_NE(Region(50, 95, 100, 349), rest);
    SetSpringLength(70, 0, 0.0);
    DrawSpringAndMass(0, 150, 20);
    EXPECT_EQ(Region(50, 95, 100, 349), rest);
}

TEST_F(SpringDrawing, FoldedSpringIsCutAtTheCeiling)
{
    FillScreen();
    SetSpringWidth(20);
    SetSpringLength(0, -28, 1.05);
    DrawSpringAndMass(0, 100, 20);
    for (int x = 30; x <= 70; ++x) EXPECT_EQ(Pixel(x, 100), 7) << x;
    EXPECT_EQ(Pixel(50, 101), 12);
}

TEST_F(SpringDrawing, SupportPlateOverTheColumn)
{
    FillScreen();
    SetViewPort(0, 0, 639, 349, true);
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 100, 349);
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    DrawSpringSupport(0, 100, 20);

    // Outline of the plate x 10..90, y 80..100 in brown.
    for (const Point& p : {Point{10, 80}, Point{90, 80}, Point{10, 100}, Point{90, 100},
                           Point{50, 80}, Point{10, 90}})
        EXPECT_EQ(Pixel(p.x, p.y), 14) << p.x << "," << p.y;
    for (const Point& p : {Point{9, 90}, Point{91, 90}, Point{50, 79}})
        EXPECT_EQ(Pixel(p.x, p.y), 0) << p.x << "," << p.y;
    // Hatched inside: brown slashes on black, not solid.
    int brown = 0, black = 0;
    for (int y = 81; y <= 99; ++y)
        for (int x = 11; x <= 89; ++x) {
            const int c = Pixel(x, y);
            brown += c == 14;
            black += c == 0;
        }
    EXPECT_GT(brown, 100);
    EXPECT_GT(black, 100);
    // The spring starts right under the plate.
    EXPECT_EQ(Pixel(50, 101), 12);
}

TEST_F(SpringDrawing, StringAtRestIsAStraightWhiteLine)
{
    FillScreen();
    DrawVerticalSineCurve(30, 0.0);
    for (int y = 16; y <= 305; ++y) {
        ASSERT_EQ(Pixel(596, y), 15) << y;
        ASSERT_EQ(Pixel(595, y), 0) << y;
        ASSERT_EQ(Pixel(597, y), 0) << y;
    }
    EXPECT_EQ(Pixel(596, 15), 7);
    EXPECT_EQ(Pixel(596, 306), 7);
    EXPECT_EQ(Pixel(550, 100), 7);
    EXPECT_EQ(Pixel(551, 100), 0);
    EXPECT_EQ(Pixel(638, 100), 0);
    EXPECT_EQ(Pixel(639, 100), 7);
}

TEST_F(SpringDrawing, StringBentByTheFullAmplitude)
{
    FillScreen();
    DrawVerticalSineCurve(30, 1.0);
    // Step 6 is the quarter wave: 30 pixels left of the axis, 144 rows down.
    EXPECT_EQ(Pixel(566, 160), 15);
    EXPECT_EQ(Pixel(596, 16), 15);
    // Step 12 is back on the axis.
    EXPECT_EQ(Pixel(596, 304), 15);
    // Nothing right of the axis: the first 13 steps bend only one way.
    for (int y = 16; y <= 305; ++y)
        for (int x = 598; x <= 638; ++x) ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
}

}  // namespace
