// SPDX-License-Identifier: GPL-3.0-or-later
// Free oscillations run headless: the curves' first points, the plotting limit, and what the
// function keys do in set-up, during a run and in the wait after the graph key. The pictures
// of the phase steps (24 frames a period) are those of --classic; tests/scenario/
// free_oscillations_model_time_test.cpp has the runs in the model's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

// Section palette values of the colours used here.
constexpr int Yellow = 0x3E, LightRed = 0x3C, LightBlue = 0x39, PlotArea = 0x03, Brown = 0x14;

// Keys that open free oscillations from the main menu (item 0 is highlighted on entry).
// The screen's own drawing is looked at: the instruments are left out of the shots.
const std::string OpenScreen = "instruments off\nkey Enter\n";
const std::string Classic = "--classic";

// `count` presses of the key `name`.
std::string Presses(const std::string& name, int count)
{
    std::string keys;
    for (int i = 0; i < count; ++i) keys += "key " + name + "\n";
    return keys;
}

// Right presses that move the amplitude slider from 175 to 301.
std::string AmplitudeTo301() { return Presses("Right", 63); }

// The screen row of a point of the graph whose graph y is `y`.
int ScreenY(int y) { return 100 + y; }

TEST(FreeOscillations, FirstPointsOfTheThreeCurvesForAmplitude301)
{
    struct Case {
        const char* key;
        int colour;
        int offset;  // below the zero line, in pixels
    } cases[] = {
        {"F2", Yellow, 63},      // displacement: the full amplitude below the line
        {"F3", LightRed, 0},     // velocity: starts on the line
        {"F4", LightBlue, -48},  // acceleration: 63 / 1.3 above the line
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string script = OpenScreen + AmplitudeTo301() + "state setup.json\nkey " +
                                   c.key + "\nwait 1\nkey F9\nshot first.png\n";
        const ProgramRun run = RunProgramScript(folder, script, Classic);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto setup = ReadStateDump(folder / "setup.json");
        ASSERT_EQ(setup["rows"][0]["position"], 301);
        const int zeroLine = setup["springStretch"].get<int>() + 52;
        const Shot shot = ReadShot(folder / "first.png");
        // The first segment starts at graph x 22 (screen 122).
        EXPECT_EQ(shot.At(122, ScreenY(zeroLine + c.offset)), EgaColour(c.colour)) << c.key;
        // Nothing of the curve stands left of its first column.
        EXPECT_NE(shot.At(120, ScreenY(zeroLine + c.offset)), EgaColour(c.colour)) << c.key;
    }
}

// The rightmost column of the flat displacement curve that default parameters draw along the
// zero line at screen row `zeroY`.
int CurveEnd(const Shot& shot, int zeroY)
{
    int end = -1;
    for (int x = 100; x < 639; ++x)
        if (shot.At(x, zeroY) == EgaColour(Yellow)) end = x;
    return end;
}

// What a displacement run drew: the zero line, and for each column of the graph the lowest
// pixel of the curve, as its depth below the zero line (-1 where the column has none).
struct DrawnCurve {
    double mass = 0, stiffness = 0, damping = 0;
    std::vector<int> depth;  // by screen column
};

// Sets the amplitude to position 301 (63 pixels) and the mass and damping with `keys` (from
// the amplitude row), then runs the displacement curve to the plotting limit (with `options`
// on the command line).
DrawnCurve RunDisplacement(const std::string& keys, const std::string& options = "")
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder,
        OpenScreen + AmplitudeTo301() + keys +
            "state setup.json\nkey F2\nwait 1\nkey F8\nwait 300\nshot run.png\n",
        options);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    DrawnCurve curve;
    curve.mass = setup["rows"][1]["value"].get<double>();
    curve.stiffness = setup["rows"][2]["value"].get<double>();
    curve.damping = setup["rows"][3]["value"].get<double>();
    const int zeroY = ScreenY(setup["springStretch"].get<int>() + 52);
    const Shot shot = ReadShot(folder / "run.png");
    curve.depth.assign(640, -1);
    for (int x = 100; x < 639; ++x)
        for (int y = 128; y <= 318; ++y)  // the swing may reach into the title strip
            if (shot.At(x, y) == EgaColour(Yellow)) curve.depth[x] = y - zeroY;
    return curve;
}

// The period of the oscillation, 2 pi sqrt(m / k), in seconds.
double PeriodOf(const DrawnCurve& c)
{
    return 2 * 3.14159265358979 * std::sqrt(c.mass / c.stiffness);
}

// The time axis of the graph: the period row's 233 pixels a second.
constexpr double PixelsPerSecond = 233;

// The middle of the columns around `x` (within 10) where the curve reaches `depth`, or -1.
double PeakColumn(const DrawnCurve& c, double x, int depth)
{
    int left = 9999, right = -1;
    for (int col = static_cast<int>(x) - 10; col <= static_cast<int>(x) + 10; ++col)
        if (col >= 0 && col < 640 && c.depth[col] == depth) {
            left = std::min(left, col);
            right = std::max(right, col);
        }
    return right < 0 ? -1 : (left + right) / 2.0;
}

// Undamped, in phase steps: every drawn period is the period in pixels, 233 T, within a
// pixel, whatever the mass (periods of 55 to 148 pixels): the peaks stand one period apart
// from the start at 122.
TEST(FreeOscillations, DrawnPeriodFollowsThePeriod)
{
    const std::string toMass = "key Down\n";
    struct Case {
        const char* name;
        std::string keys;  // from the amplitude row
    } cases[] = {
        {"m 0.146", ""},
        {"m 0.140", toMass + "key Right\nkey Left\n"},
        {"m 0.206", toMass + Presses("Right", 23)},  // position 144
        {"m 0.029", toMass + Presses("Left", 39)},   // position 20
        {"m 0.174", toMass + Presses("Right", 12)},  // position 122
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnCurve curve = RunDisplacement(c.keys, Classic);
        const double period = PixelsPerSecond * PeriodOf(curve);
        // The lowest row of the 3-pixel line at the start, where the mass is furthest down (a
        // large mass stretches the spring, and the amplitude is held lower).
        const int peakDepth = curve.depth[122];
        ASSERT_GE(peakDepth, 10);
        int peaks = 0;
        for (int j = 1; 122 + j * period < 600; ++j, ++peaks) {
            const double expected = 122 + j * period;
            EXPECT_NEAR(PeakColumn(curve, expected, peakDepth), expected, 1.0)
                << "peak " << j << ", period " << period << " px";
        }
        EXPECT_GE(peaks, 2);
    }
}

// Damped: at the end of each drawn period the curve's peak stands at A e^(-b t), with t the
// time of that peak (j periods), within a pixel.
TEST(FreeOscillations, DampedPeaksFollowTheEnvelope)
{
    // Damping position 174: b 0.994.
    const DrawnCurve curve = RunDisplacement(Presses("Down", 3) + Presses("Right", 87));
    ASSERT_NEAR(curve.damping, 0.994, 0.001);
    const double period = PeriodOf(curve);
    const int startDepth = curve.depth[122];
    const int thickness = startDepth - 63;  // the line's rows below its own points
    for (int j = 1; j <= 3; ++j) {
        const double x = 122 + j * period * PixelsPerSecond;
        int deepest = -1;
        for (int col = static_cast<int>(x) - 2; col <= static_cast<int>(x) + 2; ++col)
            deepest = std::max(deepest, curve.depth[col]);
        const double envelope = 63 * std::exp(-curve.damping * j * period);
        EXPECT_NEAR(deepest - thickness, std::trunc(envelope), 1.0) << "peak " << j;
    }
}

TEST(FreeOscillations, CurveStopsAtThePlottingLimit)
{
    ScratchFolder folder;
    // Default parameters: no amplitude, so the displacement curve runs along the zero line;
    // with the default period each frame adds 4 pixels and the last segment starts at 514.
    const ProgramRun run = RunProgramScript(
        folder,
        OpenScreen +
            "state setup.json\nkey F2\nwait 1\nkey F8\nwait 300\nshot end.png\nstate end.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    const int zeroY = ScreenY(setup["springStretch"].get<int>() + 52);
    const Shot shot = ReadShot(folder / "end.png");
    EXPECT_EQ(shot.At(122, zeroY), EgaColour(Yellow));
    // The last segment starts left of graph column 515 (screen 615) and is one frame long.
    const double frameStep = PixelsPerSecond * setup["rows"][4]["value"].get<double>() / 24;
    const int end = CurveEnd(shot, zeroY);
    EXPECT_GE(end, 615);
    EXPECT_LE(end, 615 + frameStep + 1);
    EXPECT_EQ(shot.At(end + 1, zeroY), EgaColour(Brown));  // the zero line beyond the curve
}

TEST(FreeOscillations, KeysInEachPhase)
{
    struct Case {
        const char* name;
        std::string script;
        int sectionCode;  // -1: the program has ended
        int amplitudePosition;
        bool graphCleared;  // the curve's first column shows the plotting area again
    } cases[] = {
        // A run key would end the set-up: the last Right would then change nothing.
        {"F5 and F8 in set-up do nothing",
         OpenScreen + "key Right\nkey F5\nkey F8\nkey Right\nwait 1\nstate s.json\n", 1, 179,
         false},
        {"F7 in set-up is ignored",
         OpenScreen + "key Right\nkey F7\nkey Right\nwait 1\nstate s.json\n", 1, 179, false},
        {"F7 during a run restores the defaults",
         OpenScreen + "key Right\nkey F2\nwait 1\nkey F8\nwait 5\nkey F7\nwait 1\nstate s.json\n",
         1, 175, false},
        {"F6 during a run clears the graph",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F6\nwait 1\nstate s.json\nshot s.png\n",
         1, 175, true},
        {"Alt-X in the wait after F6 is ignored",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F6\nkey Alt-X\nwait 1\nstate "
                      "s.json\nshot s.png\n",
         1, 175, true},
        {"F10 during a run leaves for the menu",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F10\nwait 1\nstate s.json\n", 0, -1,
         false},
        {"F10 in the wait after F6 leaves for the menu",
         OpenScreen + "key F2\nwait 1\nkey F6\nkey F10\nwait 1\nstate s.json\n", 0, -1, false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, c.script);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["sectionCode"], c.sectionCode) << c.name;
        if (c.amplitudePosition >= 0) {
            EXPECT_EQ(state["rows"][0]["position"], c.amplitudePosition) << c.name;
        }
        if (c.graphCleared) {
            const Shot shot = ReadShot(folder / "s.png");
            const int zeroY = ScreenY(state["springStretch"].get<int>() + 52);
            EXPECT_EQ(shot.At(122, zeroY - 5), EgaColour(PlotArea)) << c.name;
            EXPECT_EQ(shot.At(150, zeroY), EgaColour(Brown)) << c.name;
        }
    }
}

// F5 freezes a continuous run into single steps, each key then adds one frame, and F8 lets
// the frames run on again. A frame is a 24th of the period's pixels in phase steps (5 or 6
// with the default period); in the model's time it is a 30th of a second, 233 / 30 = 7.8
// pixels, the default period taking 16 frames and so needing no slowing.
TEST(FreeOscillations, StepAndContinuousRunning)
{
    struct Case {
        std::string options;
        int leastStep, mostStep;  // pixels a frame
    } cases[] = {{Classic, 5, 6}, {"", 7, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ScratchFolder folder;
        // Each "wait 1" lets a frame's first poll pass, so the key after it is the one the
        // frame waits for, as a user's key would be.
        const ProgramRun run = RunProgramScript(
            folder,
            OpenScreen +
                "state setup.json\nkey F2\nwait 1\nkey F8\nwait 5\nkey F5\nwait 20\n"
                "shot frozen.png\nkey F9\nshot step.png\nwait 1\nkey F8\nwait 20\nshot on.png\n",
            c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const int zeroY =
            ScreenY(ReadStateDump(folder / "setup.json")["springStretch"].get<int>() + 52);
        const int frozen = CurveEnd(ReadShot(folder / "frozen.png"), zeroY);
        EXPECT_GT(frozen, 122);
        const int step = CurveEnd(ReadShot(folder / "step.png"), zeroY) - frozen;
        EXPECT_GE(step, c.leastStep);
        EXPECT_LE(step, c.mostStep);
        EXPECT_GE(CurveEnd(ReadShot(folder / "on.png"), zeroY), frozen + c.leastStep * 21);
    }
}

// With the mass at 0 the period is 0 and the run goes on. In phase steps time and column
// stand still, so the curve stays a dot at its first column; in the model's time the mass
// rests and the flat curve moves on along the zero line, 233 pixels a second: its 51 frames
// (the step after "wait 1" and the 50 that run on) at 30 a second reach 122 + 233 * 51 / 30,
// column 518.
TEST(FreeOscillations, PeriodZeroKeepsTheRunGoing)
{
    struct Case {
        std::string options;
        int end;  // the curve's last column
    } cases[] = {{Classic, 123}, {"", 518}};  // classic: 3 pixels thick round 122
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ScratchFolder folder;
        std::string massToZero = "key Down\n";
        for (int i = 0; i < 49; ++i) massToZero += "key Left\n";
        const ProgramRun run = RunProgramScript(
            folder,
            OpenScreen + massToZero +
                "state setup.json\nkey F2\nwait 1\nkey F8\nwait 50\nshot run.png\nstate run.json\n",
            c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto setup = ReadStateDump(folder / "setup.json");
        ASSERT_EQ(setup["rows"][1]["position"], 0);
        ASSERT_EQ(setup["rows"][4]["position"], 0);
        EXPECT_EQ(ReadStateDump(folder / "run.json")["sectionCode"], 1);
        const int zeroY = ScreenY(setup["springStretch"].get<int>() + 52);
        EXPECT_NEAR(CurveEnd(ReadShot(folder / "run.png"), zeroY), c.end, 1);
    }
}

// The context help and the graph's title follow the damping: undamped, each curve has its own
// topic and the title reads "N E T L M E N \x90   K M I T Y"; damped, topic 14 holds through the
// runs until the wait after the graph key sets 2, and the title loses its "N E".
TEST(FreeOscillations, HelpTopicsAndTitleFollowTheDamping)
{
    struct Case {
        const char* name;
        std::string setUp;
        int topics[4];  // in set-up, in a v=v(t) run, in the wait after F6, in the a=a(t) run
    } cases[] = {
        {"undamped", "", {3, 10, 10, 11}},
        {"damped", "key Down\nkey Down\nkey Down\nkey Right\n", {14, 14, 14, 2}},
    };
    int titleLeft[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        ScratchFolder folder;
        // The first "wait 1" lets the run's first poll pass, so that the next key is the one
        // that steps the run.
        const ProgramRun run = RunProgramScript(
            folder, OpenScreen + c.setUp +
                        "state a.json\nkey F3\nwait 1\nstate b.json\nshot b.png\nkey F6\n"
                        "state c.json\nkey F4\nwait 1\nstate d.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const char* dumps[4] = {"a.json", "b.json", "c.json", "d.json"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ReadStateDump(folder / dumps[k])["helpTopic"], c.topics[k])
                << c.name << " " << k;
        // The title is written in white, centred in the strip at screen x 370.
        const Shot shot = ReadShot(folder / "b.png");
        titleLeft[i] = 639;
        for (int y = 296; y <= 317; ++y)
            for (int x = 101; x < titleLeft[i]; ++x)
                if (shot.At(x, y) == EgaColour(0x3F)) titleLeft[i] = x;
        EXPECT_LT(titleLeft[i], 370) << c.name;
    }
    // Four characters more ("N E "), centred, start the undamped title half their width
    // further left.
    EXPECT_LT(titleLeft[0] + 8, titleLeft[1]);
}

}  // namespace
