// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of perpendicular oscillations run headless: the traced figures (a line for
// equal phases, an ellipse for a quarter period between them), the reduced frequency ratio in
// its box, the balls of single oscillations, the mouse speed while running and waiting, and
// what the function keys do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/support/program_run.h"
#include "tests/unit/screens_test_setup.h"

namespace {

// Section palette values of the colours used here.
constexpr int LightRed = 0x3C, Brown = 0x14, Cyan = 0x03;

// Keys that open the screen from the main menu (item 0 is highlighted on entry).
// The screen's own drawing is looked at: the instruments are left out of the shots.
const std::string OpenScreen = "instruments off\nkey Down\nkey Down\nkey Down\nkey Enter\n";

// Screen origins of the areas the tests look at: the trace box's drawing area and the strips'.
constexpr int TraceLeft = 404, TraceTop = 84;
constexpr int VerticalStripTop = 84;
constexpr int HorizontalStripLeft = 8;

std::string Repeat(const std::string& line, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

ProgramRun RunScreen(const ScratchFolder& folder, const std::string& script)
{
    return RunProgramScript(folder, OpenScreen + script);
}

// The same under --classic, where a frame is 0.01 s, the vertical displacement grows downward
// and pixels are truncated.
ProgramRun RunClassicScreen(const ScratchFolder& folder, const std::string& script)
{
    return RunProgramScript(folder, "classic\n" + OpenScreen + script);
}

struct Point {
    int x, y;
};

// The trace's pixels, in the coordinates of the trace box (centre at 115, 90).
std::vector<Point> TracePoints(const Shot& shot)
{
    std::vector<Point> points;
    for (int y = 85; y <= 263; ++y)
        for (int x = 406; x <= 634; ++x)
            if (shot.At(x, y) == EgaColour(LightRed))
                points.push_back({x - TraceLeft, y - TraceTop});
    return points;
}

// The centre of the ball (brown pixels) in the screen rectangle, in screen coordinates.
Point BallCentre(const Shot& shot, int x1, int y1, int x2, int y2)
{
    int left = 9999, right = -1, top = 9999, bottom = -1;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.At(x, y) == EgaColour(Brown)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {(left + right) / 2, (top + bottom) / 2};
}

Point SquareBall(const Shot& shot) { return BallCentre(shot, 10, 85, 237, 263); }
Point VerticalBall(const Shot& shot) { return BallCentre(shot, 243, 85, 272, 264); }
Point HorizontalBall(const Shot& shot) { return BallCentre(shot, 9, 270, 238, 289); }

TEST(PerpendicularComposition, EqualPhasesTraceAStraightLineDownToTheRight)
{
    ScratchFolder folder;
    const ProgramRun run = RunClassicScreen(folder, "key F4\nwait 1\nkey F8\nwait 100\nshot s.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Point> points = TracePoints(ReadShot(folder / "s.png"));
    ASSERT_FALSE(points.empty());
    int left = 9999, right = -1;
    for (const Point& p : points) {
        // y1 = 80 sin, y2 = 100 sin: every point lies on y - 90 = 0.8 (x - 115).
        EXPECT_LE(std::abs((p.y - 90) - 0.8 * (p.x - 115)), 3.0) << p.x << "," << p.y;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    // From the upper left to the lower right corner of the figure's square.
    EXPECT_LE(left, 16);
    EXPECT_GE(right, 214);
}

TEST(PerpendicularComposition, FirstSegmentStartsOnePixelBelowTheCentre)
{
    ScratchFolder folder;
    // F6 has no command of its own here: in step mode it draws one frame like any key.
    const ProgramRun run = RunClassicScreen(folder, "key F4\nwait 1\nkey F6\nwait 1\nshot s.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot shot = ReadShot(folder / "s.png");
    auto Traced = [&](int x, int y) {
        return shot.At(TraceLeft + x, TraceTop + y) == EgaColour(LightRed);
    };
    // From (115, 91) to the first point (129, 101), 3 pixels thick.
    EXPECT_TRUE(Traced(115, 92));
    EXPECT_FALSE(Traced(115, 89));
    EXPECT_TRUE(Traced(129, 101));
    // Nothing yet towards the upper left.
    EXPECT_FALSE(Traced(105, 84));
    // And nothing but that one segment.
    for (const Point& p : TracePoints(shot)) {
        EXPECT_TRUE(p.x >= 114 && p.x <= 130 && p.y >= 90 && p.y <= 102) << p.x << "," << p.y;
    }
}

TEST(PerpendicularComposition, QuarterPeriodBetweenThemTracesAnEllipse)
{
    ScratchFolder folder;
    // Phase row to position 80: half of pi.
    const ProgramRun run = RunScreen(folder, "key Down\nkey Down\n" + Repeat("key Right", 40) +
                                                 "state setup.json\nkey F4\nwait 1\nkey F8\n"
                                                 "wait 100\nshot s.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(ReadStateDump(folder / "setup.json")["rows"][2]["position"], 80);
    const std::vector<Point> points = TracePoints(ReadShot(folder / "s.png"));
    ASSERT_FALSE(points.empty());
    int left = 9999, right = -1, top = 9999, bottom = -1;
    for (const Point& p : points) {
        // Semi-axes 100 across and 80 up and down.
        const double dx = (p.x - 115) / 100.0, dy = (p.y - 90) / 80.0;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 0.08) << p.x << "," << p.y;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_NEAR(left, 15, 2);
    EXPECT_NEAR(right, 215, 2);
    EXPECT_NEAR(top, 10, 2);
    EXPECT_NEAR(bottom, 170, 2);
}

// The pixels of the ratio's colour between the ratio box's two headings, as `text` drawn
// where and how the box draws its ratio.
std::vector<bool> ExpectedRatio(const std::string& text)
{
    StartScreenGraphics(KMITY_DATA_DIR);
    SetActivePage(0);
    SetViewPort(301, 84, 380, 196, true);
    SetTextStyle(TriplexFont, 0, 2);
    SetColor(11);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(40, 35, text);
    std::vector<bool> lit;
    const uint8_t* page = PagePixels(0);
    for (int y = 106; y <= 142; ++y)
        for (int x = 301; x <= 379; ++x) lit.push_back(page[y * ScreenWidth + x] == 11);
    StopScreenGraphics();
    return lit;
}

std::vector<bool> ShownRatio(const Shot& shot)
{
    std::vector<bool> lit;
    for (int y = 106; y <= 142; ++y)
        for (int x = 301; x <= 379; ++x) lit.push_back(shot.At(x, y) == EgaColour(LightRed));
    return lit;
}

TEST(PerpendicularComposition, RatioBoxShowsTheReducedRatio)
{
    struct Case {
        std::string keys;
        const char* text;
    } cases[] = {
        {"", "1:1"},
        {"key Down\n" + Repeat("key Right", 75), "1:2"},  // 15 and 30
        {"key Down\nkey Right\n", "75:76"},               // 15 and 15.2
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.keys + "wait 1\nshot s.png\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<bool> expected = ExpectedRatio(c.text);
        ASSERT_GT(std::count(expected.begin(), expected.end(), true), 20) << c.text;
        EXPECT_EQ(ShownRatio(ReadShot(folder / "s.png")), expected) << c.text;
    }
}

// Seven-character ratios are narrowed into the box: the whole ratio stands inside the band
// between the headings, the box's border stays whole, and a shorter ratio that replaces one
// leaves nothing of it on the border.
TEST(PerpendicularComposition, LongRatiosFitTheBox)
{
    constexpr int BoxBorder = 0x39;  // colour 13 of the section palette
    struct Case {
        std::string keys;
        const char* name;
    } cases[] = {
        {Repeat("key Right", 26) + "key Down\n" + Repeat("key Right", 75), "101:150"},
        {Repeat("key Right", 99) + "key Down\n" + Repeat("key Right", 100), "174:175"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.keys + "wait 1\nshot long.png\n" +
                                                     Repeat("key Left", 3) + "shot short.png\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Shot shot = ReadShot(folder / "long.png");
        int left = 9999, right = -1;
        for (int y = 106; y <= 142; ++y)
            for (int x = 296; x <= 384; ++x)
                if (shot.At(x, y) == EgaColour(LightRed)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Clear of both edges of the band (x 301 .. 379): nothing is cut off.
        EXPECT_GT(left, 302);
        EXPECT_LT(right, 378);
        EXPECT_GT(right - left, 55);  // still a full-size ratio, only narrower
        for (const char* file : {"long.png", "short.png"}) {
            const Shot s = ReadShot(folder / file);
            for (int y = 84; y <= 192; ++y) {
                EXPECT_EQ(s.At(300, y), EgaColour(BoxBorder)) << file << " y " << y;
                EXPECT_EQ(s.At(380, y), EgaColour(BoxBorder)) << file << " y " << y;
            }
        }
    }
}

TEST(PerpendicularComposition, BallsOfOneOscillationAlone)
{
    // Phase row to position 40: a quarter of pi, so a resting horizontal oscillation stands at
    // 115 + Trunc(100 sin(pi / 4)) = 185.
    const std::string quarterPhase =
        "key Down\nkey Down\n" + Repeat("key Right", 20) + "key Up\nkey Up\n";
    const std::string secondFrequencyToZero = "key Down\n" + Repeat("key Left", 75) + "key Up\n";
    struct Case {
        const char* name;
        std::string setUp;
        const char* key;
        int horizontalX;     // screen x of the horizontal ball, which must not move; -1: moves
        bool verticalMoves;  // the vertical strip's ball
        bool traced;
    } cases[] = {
        {"vertical oscillation alone", "", "F2", HorizontalStripLeft + 115, true, false},
        {"horizontal oscillation with no frequency", quarterPhase + secondFrequencyToZero, "F3",
         HorizontalStripLeft + 185, false, false},
        {"both with no horizontal frequency", quarterPhase + secondFrequencyToZero, "F4",
         HorizontalStripLeft + 185, true, true},
        {"horizontal oscillation alone", "", "F3", -1, false, false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunClassicScreen(folder, c.setUp + "state setup.json\nkey " + c.key +
                                                     "\nwait 1\nkey F8\nwait 10\nshot a.png\n"
                                                     "wait 7\nshot b.png\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const Shot a = ReadShot(folder / "a.png");
        const Shot b = ReadShot(folder / "b.png");
        const Point squareA = SquareBall(a), squareB = SquareBall(b);
        // The square's ball follows both strips' balls.
        EXPECT_EQ(squareA.x, HorizontalBall(a).x + 2) << c.name;
        EXPECT_EQ(squareA.y, VerticalBall(a).y + 1) << c.name;
        if (c.horizontalX >= 0) {
            EXPECT_EQ(HorizontalBall(a).x, c.horizontalX) << c.name;
            EXPECT_EQ(HorizontalBall(b).x, c.horizontalX) << c.name;
            EXPECT_EQ(squareA.x, squareB.x) << c.name;
        } else {
            EXPECT_NE(HorizontalBall(a).x, HorizontalBall(b).x) << c.name;
        }
        if (c.verticalMoves) {
            EXPECT_NE(VerticalBall(a).y, VerticalBall(b).y) << c.name;
            EXPECT_NE(squareA.y, squareB.y) << c.name;
        } else {
            EXPECT_EQ(VerticalBall(a).y, VerticalStripTop + 90) << c.name;
            EXPECT_EQ(VerticalBall(b).y, VerticalStripTop + 90) << c.name;
        }
        EXPECT_EQ(TracePoints(b).empty(), !c.traced) << c.name;
    }
}

TEST(PerpendicularComposition, MouseSpeedAndStepModeWhileRunningAndWaiting)
{
    struct Case {
        const char* name;
        std::string script;
        int ratio;     // mouse speed 3 at start-up
        int stepMode;  // -1: not looked at
    } cases[] = {
        {"waiting for a step", "key F4\nwait 1\nkey Enter\nwait 3\n", 5, 1},
        {"running on", "key F4\nwait 1\nkey F8\nwait 3\n", 3, 0},
        {"back to single steps", "key F4\nwait 1\nkey F8\nwait 3\nkey F5\nwait 3\n", 5, 1},
        {"after the run", "key F4\nwait 1\nkey F8\nwait 3\nkey F7\nwait 1\n", 5, -1},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.script + "state s.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["mouse"]["ratioX"], c.ratio) << c.name;
        EXPECT_EQ(state["mouse"]["ratioY"], c.ratio) << c.name;
        if (c.stepMode >= 0) {
            EXPECT_EQ(state["stepMode"], c.stepMode == 1) << c.name;
        }
    }
}

TEST(PerpendicularComposition, KeysInEachPhase)
{
    struct Case {
        const char* name;
        std::string script;
        int sectionCode;
        int firstPosition;  // row 0
        bool runDisplay;    // the trace box is up (else the empty graph area of the frame)
    } cases[] = {
        // A run key would end the set-up: the second Right would then change nothing.
        {"F5 and F8 in set-up do nothing", "key Right\nkey F5\nkey F8\nkey Right\nwait 1\n", 5, 154,
         false},
        {"F9 during a run restores the defaults",
         "key Right\nkey F2\nwait 1\nkey Enter\nwait 1\nkey F9\nwait 1\n", 5, 150, false},
        {"F7 during a run restores the defaults",
         "key Right\nkey F3\nwait 1\nkey F8\nwait 5\nkey F7\nwait 1\n", 5, 150, false},
        {"a run key during a run starts the other run",
         "key Right\nkey F2\nwait 1\nkey F8\nwait 5\nkey F4\nwait 1\n", 5, 152, true},
        {"F10 during a run leaves for the menu",
         "key F4\nwait 1\nkey F8\nwait 5\nkey F10\nwait 1\n", 0, -1, false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.script + "state s.json\nshot s.png\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["sectionCode"], c.sectionCode) << c.name;
        if (c.firstPosition < 0) continue;
        EXPECT_EQ(state["rows"][0]["position"], c.firstPosition) << c.name;
        EXPECT_EQ(state["helpTopic"], 21) << c.name;
        const Shot shot = ReadShot(folder / "s.png");
        // Inside the trace box: its light grey, or the cyan graph area of the frame.
        EXPECT_EQ(shot.At(420, 240) == EgaColour(Cyan), !c.runDisplay) << c.name;
    }
}

}  // namespace
