// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of parallel oscillations run headless: the peaks of the three signals, the
// cancelling of two opposite oscillations, the coupled amplitudes, the help topics, step mode,
// the plotting limit, and what the function keys do in set-up, during a run and in the wait
// after the graph key.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

// Section palette values of the curve colours.
constexpr int LightRed = 0x3C, Yellow = 0x3E, LightBlue = 0x39;

// Keys that open the screen from the main menu (item 0 is highlighted on entry).
// The screen's own drawing is looked at: the instruments are left out of the shots.
const std::string OpenScreen = "instruments off\nkey Down\nkey Down\nkey Enter\n";

// The graph's zero line on the screen, and the first and last columns a curve may touch.
constexpr int ZeroLine = 224;
// Curves start at column 122; a steep first segment is 3 pixels wide and reaches 121.
constexpr int SteepStart = 121;
constexpr int FirstCurveColumn = 121;
constexpr int LastCurveColumn = 625;
// Rows of the plotting area below the captions.
constexpr int CurveTop = 140, CurveBottom = 294;

std::string Repeat(const std::string& line, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

// Where pixels of one colour lie in a part of the plotting area.
struct Extent {
    int left = 9999, right = -1, top = 9999, bottom = -1;
    int count = 0;
};

Extent CurveExtent(const Shot& shot, int colour, int fromX = FirstCurveColumn,
                   int toX = LastCurveColumn)
{
    Extent e;
    for (int y = CurveTop; y <= CurveBottom; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (shot.At(x, y) == EgaColour(colour)) {
                ++e.count;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// True when the two shots hold the same pixels in the rectangle.
bool SameArea(const Shot& a, const Shot& b, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

ProgramRun RunScreen(const ScratchFolder& folder, const std::string& script)
{
    return RunProgramScript(folder, OpenScreen + script);
}

// The same under --classic, where each frame adds one 3-pixel segment to the curve.
ProgramRun RunClassicScreen(const ScratchFolder& folder, const std::string& script)
{
    return RunProgramScript(folder, "classic\n" + OpenScreen + script);
}

TEST(ParallelComposition, PeaksOfTheThreeSignalsWithDefaults)
{
    struct Case {
        const char* key;
        int colour;
        int peak;  // pixels either side of the zero line
    } cases[] = {
        {"F2", Yellow, 23},  // 70 positions / 3
        {"F3", LightBlue, 23},
        {"F4", LightRed, 46},  // both in phase: twice as far
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(
            folder, std::string("key ") + c.key + "\nwait 1\nkey F8\nwait 120\nshot s.png\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Extent e = CurveExtent(ReadShot(folder / "s.png"), c.colour);
        // The line is 3 pixels thick: one more pixel beyond each peak.
        EXPECT_EQ(e.top, ZeroLine - c.peak - 1) << c.key;
        EXPECT_EQ(e.bottom, ZeroLine + c.peak + 1) << c.key;
        EXPECT_EQ(e.left, SteepStart) << c.key;
    }
}

TEST(ParallelComposition, OppositePhasesWithEqualAmplitudesCancel)
{
    ScratchFolder folder;
    // Phase row to position 160: a phase of one pi.
    const ProgramRun run =
        RunScreen(folder, "key Down\nkey Down\n" + Repeat("key Right", 80) +
                              "state setup.json\nkey F4\nwait 1\nkey F8\nwait 200\n"
                              "shot s.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(ReadStateDump(folder / "setup.json")["rows"][2]["position"], 160);
    const Extent e = CurveExtent(ReadShot(folder / "s.png"), LightRed);
    // Within a pixel of the zero line, plus the line's thickness.
    EXPECT_GE(e.top, ZeroLine - 2);
    EXPECT_LE(e.bottom, ZeroLine + 2);
    // Drawn all the way along the graph, from column 122 (no steep start here).
    EXPECT_EQ(e.left, 122);
    EXPECT_GE(e.right, 617);
}

TEST(ParallelComposition, AmplitudesTogetherStayWithinTwoHundredPositions)
{
    ScratchFolder folder;
    const ProgramRun run = RunScreen(
        folder, "key Down\nkey Right\nstate one.json\n" + Repeat("key Right", 29) +
                    "state raised.json\n" + "key Up\nkey Right\nkey Right\nstate refused.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto one = ReadStateDump(folder / "one.json")["rows"];
    EXPECT_EQ(one[0]["maxPosition"], 128);
    EXPECT_EQ(one[1]["maxPosition"], 130);
    const auto raised = ReadStateDump(folder / "raised.json")["rows"];
    EXPECT_EQ(raised[1]["position"], 130);
    EXPECT_EQ(raised[0]["maxPosition"], 70);
    const auto refused = ReadStateDump(folder / "refused.json")["rows"];
    EXPECT_EQ(refused[0]["position"], 70);
    EXPECT_EQ(refused[1]["position"], 130);
}

TEST(ParallelComposition, HelpTopics)
{
    const std::string secondFrequencyUp = Repeat("key Down", 4) + "key Right\n";
    struct Case {
        const char* name;
        std::string script;
        int topic;
    } cases[] = {
        // Each set-up poll starts from 19; what the poll leaves shows in the wait after F6.
        {"set-up polls", secondFrequencyUp + "wait 1\n", 19},
        {"set-up ended with equal frequencies", "key F6\nwait 1\n", 19},
        {"set-up ended with different frequencies", secondFrequencyUp + "key F6\nwait 1\n", 20},
        {"set-up ended with the frequencies equal again",
         secondFrequencyUp + "key Left\nkey F6\nwait 1\n", 19},
        {"run of the first oscillation", "key F2\nwait 1\n", 4},
        {"run of the second oscillation", secondFrequencyUp + "key F3\nwait 1\n", 9},
        {"run of the sum", "key F4\nwait 1\n", 18},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.script + "state s.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(ReadStateDump(folder / "s.json")["helpTopic"], c.topic) << c.name;
    }
}

TEST(ParallelComposition, StepModeAndContinuousRunning)
{
    ScratchFolder folder;
    const ProgramRun run = RunClassicScreen(folder,
                                     "key F2\nwait 5\nshot waiting.png\n"
                                     "key Enter\nwait 5\nshot one.png\n"
                                     "key F8\nwait 20\nshot running.png\n"
                                     "key F5\nwait 20\nshot stepped.png\n"
                                     "key Enter\nwait 1\nshot stepped2.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Nothing is drawn until a key asks for the first frame.
    EXPECT_EQ(CurveExtent(ReadShot(folder / "waiting.png"), Yellow).count, 0);
    // One frame: one segment of 3 pixels from column 122.
    const Extent one = CurveExtent(ReadShot(folder / "one.png"), Yellow);
    EXPECT_EQ(one.left, SteepStart);
    EXPECT_LE(one.right, 126);
    // F8: the frames run on by themselves.
    const Extent running = CurveExtent(ReadShot(folder / "running.png"), Yellow);
    EXPECT_GT(running.right, 122 + 3 * 15);
    // F5: single steps again; one frame per key.
    const Extent stepped = CurveExtent(ReadShot(folder / "stepped.png"), Yellow);
    const Extent stepped2 = CurveExtent(ReadShot(folder / "stepped2.png"), Yellow);
    EXPECT_EQ(stepped.right, running.right + 3);  // the F5 itself gave a frame
    EXPECT_EQ(stepped2.right, stepped.right + 3);
}

TEST(ParallelComposition, PlottingStopsAtTheLimitWhileTheSpringMoves)
{
    ScratchFolder folder;
    // 165 segments fill the graph. A column that kept growing by 3 would run round the
    // 16-bit range and be back on the graph some 21,900 frames on: it must stay put.
    const ProgramRun run = RunScreen(folder,
                                     "key F2\nwait 1\nkey F8\nwait 300\nshot full.png\nwait 7\n"
                                     "shot later.png\nwait 22000\nshot much-later.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot full = ReadShot(folder / "full.png");
    const Shot later = ReadShot(folder / "later.png");
    const Shot muchLater = ReadShot(folder / "much-later.png");
    const Extent e = CurveExtent(full, Yellow);
    // The last segment starts at graph x 514 and ends 3 pixels on (screen 617, one more for
    // the thickness of a steep segment).
    EXPECT_GE(e.right, 617);
    EXPECT_LE(e.right, 618);
    EXPECT_TRUE(SameArea(full, later, 100, 128, 638, 294));
    EXPECT_TRUE(SameArea(full, muchLater, 100, 128, 638, 294));
    // The spring figure's strip changes from frame to frame.
    EXPECT_FALSE(SameArea(full, later, 30, 101, 70, 318));
}

TEST(ParallelComposition, KeysInEachPhase)
{
    struct Case {
        const char* name;
        std::string script;
        int sectionCode;
        int amplitudePosition;  // row 0; -1: not looked at
        int helpTopic;          // -1: not looked at
    } cases[] = {
        // A run key would end the set-up: the second Right would then change nothing.
        {"F5 and F8 in set-up do nothing", "key Right\nkey F5\nkey F8\nkey Right\nwait 1\n", 4, 74,
         -1},
        {"F3 in the wait after F6 runs the second oscillation",
         "key F2\nwait 1\nkey F6\nkey F3\nwait 1\n", 4, 70, 9},
        {"Alt-X in the wait after F6 is ignored", "key F2\nwait 1\nkey F6\nkey Alt-X\nwait 1\n", 4,
         70, -1},
        {"F10 in the wait after F6 leaves for the menu",
         "key F2\nwait 1\nkey F6\nkey F10\nwait 1\n", 0, -1, -1},
        {"F9 during a run goes back to set-up with the parameters kept",
         "key Right\nkey F2\nwait 1\nkey Enter\nwait 1\nkey F9\nwait 1\nkey Right\nwait 1\n", 4, 74,
         -1},
        {"F7 during a run restores the defaults",
         "key Right\nkey F2\nwait 1\nkey F8\nwait 5\nkey F7\nwait 1\nkey F4\nwait 1\n", 4, 70, 18},
        {"Alt-X during a run leaves", "key F4\nwait 1\nkey F8\nwait 5\nkey Alt-X\nwait 1\n", -1, -1,
         -1},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunScreen(folder, c.script + "state s.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        if (c.sectionCode < 0) {
            // The program ended before the dump line was reached.
            EXPECT_FALSE(std::filesystem::exists(folder / "s.json")) << c.name;
            continue;
        }
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["sectionCode"], c.sectionCode) << c.name;
        if (c.amplitudePosition >= 0) {
            EXPECT_EQ(state["rows"][0]["position"], c.amplitudePosition) << c.name;
        }
        if (c.helpTopic >= 0) {
            EXPECT_EQ(state["helpTopic"], c.helpTopic) << c.name;
        }
    }
}

TEST(ParallelComposition, WhatTheGraphKeepsAndLoses)
{
    struct Case {
        const char* name;
        std::string script;
        int keptColour;  // a curve that must still be there, or 0
        int newColour;   // the curve of the run in progress, starting at column 122, or 0
    } cases[] = {
        {"a second signal key starts again at the left over the first curve",
         "key F2\nwait 1\nkey F8\nwait 50\nkey F3\nwait 1\nkey Enter\nwait 1\n", Yellow, LightBlue},
        {"F9 keeps the picture", "key F2\nwait 1\nkey F8\nwait 50\nkey F9\nwait 1\n", Yellow, 0},
        {"F6 during a run clears the graph", "key F2\nwait 1\nkey F8\nwait 50\nkey F6\nwait 1\n", 0,
         0},
        {"a signal key after F9 clears the graph",
         "key F2\nwait 1\nkey F8\nwait 50\nkey F9\nwait 1\nkey F4\nwait 1\nkey Enter\nwait 1\n", 0,
         LightRed},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunClassicScreen(folder, c.script + "shot s.png\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const Shot shot = ReadShot(folder / "s.png");
        const Extent yellow = CurveExtent(shot, Yellow);
        if (c.keptColour != 0) {
            EXPECT_GT(CurveExtent(shot, c.keptColour).right, 122 + 3 * 40) << c.name;
        } else {
            EXPECT_EQ(yellow.count, 0) << c.name;
        }
        if (c.newColour != 0) {
            const Extent e = CurveExtent(shot, c.newColour);
            EXPECT_EQ(e.left, SteepStart) << c.name;
            EXPECT_LE(e.right, 126) << c.name;
        }
    }
}

}  // namespace
