// Free oscillations run headless: the curves' first points, the plotting limit, and what the
// function keys do in set-up, during a run and in the wait after the graph key.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

// Section palette values of the colours used here.
constexpr int Yellow = 0x3E, LightRed = 0x3C, LightBlue = 0x39, PlotArea = 0x03, Brown = 0x14;

// Keys that open free oscillations from the main menu (item 0 is highlighted on entry).
const std::string OpenScreen = "key Enter\n";

// Right presses that move the amplitude slider from 175 to 301.
std::string AmplitudeTo301()
{
    std::string keys;
    for (int i = 0; i < 63; ++i) keys += "key Right\n";
    return keys;
}

// The screen row of a point of the graph whose graph y is `y`.
int ScreenY(int y) { return 100 + y; }

TEST(FreeOscillations, FirstPointsOfTheThreeCurvesForAmplitude301)
{
    struct Case {
        const char* key;
        int colour;
        int offset;  // below the zero line, in pixels
    } cases[] = {
        {"F2", Yellow, 63},     // displacement: the full amplitude below the line
        {"F3", LightRed, 0},    // velocity: starts on the line
        {"F4", LightBlue, -48}, // acceleration: 63 / 1.3 above the line
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string script = OpenScreen + AmplitudeTo301() + "state setup.json\nkey " +
                                   c.key + "\nwait 1\nkey F9\nshot first.png\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto setup = ReadStateDump(folder / "setup.json");
        ASSERT_EQ(setup["rows"][0]["position"], 301);
        const int zeroLine = setup["springStretch"].get<int>() + 52;
        const Shot shot = ReadShot(folder / "first.png");
        // The first segment starts at graph x 22 (screen 122).
        EXPECT_EQ(shot.At(122, ScreenY(zeroLine + c.offset)), EgaColour(c.colour)) << c.key;
        // Nothing of the curve stands left of its first column.
        EXPECT_NE(shot.At(120, ScreenY(zeroLine + c.offset) ), EgaColour(c.colour)) << c.key;
    }
}

TEST(FreeOscillations, CurveStopsAtThePlottingLimit)
{
    ScratchFolder folder;
    // Default parameters: no amplitude, so the displacement curve runs along the zero line;
    // with the default period each frame adds 4 pixels and the last segment starts at 514.
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + "state setup.json\nkey F2\nwait 1\nkey F8\nwait 300\nshot end.png\nstate end.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int zeroY = ScreenY(ReadStateDump(folder / "setup.json")["springStretch"].get<int>() + 52);
    const Shot shot = ReadShot(folder / "end.png");
    EXPECT_EQ(shot.At(122, zeroY), EgaColour(Yellow));
    EXPECT_EQ(shot.At(618, zeroY), EgaColour(Yellow));
    EXPECT_EQ(shot.At(619, zeroY), EgaColour(Brown));  // the zero line beyond the curve
}

TEST(FreeOscillations, KeysInEachPhase)
{
    struct Case {
        const char* name;
        std::string script;
        int sectionCode;       // -1: the program has ended
        int amplitudePosition;
        bool graphCleared;     // the curve's first column shows the plotting area again
    } cases[] = {
        // A run key would end the set-up: the last Right would then change nothing.
        {"F5 and F8 in set-up do nothing", OpenScreen + "key Right\nkey F5\nkey F8\nkey Right\nwait 1\nstate s.json\n",
         1, 179, false},
        {"F7 in set-up is ignored", OpenScreen + "key Right\nkey F7\nkey Right\nwait 1\nstate s.json\n", 1, 179, false},
        {"F7 during a run restores the defaults",
         OpenScreen + "key Right\nkey F2\nwait 1\nkey F8\nwait 5\nkey F7\nwait 1\nstate s.json\n", 1, 175, false},
        {"F6 during a run clears the graph",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F6\nwait 1\nstate s.json\nshot s.png\n", 1, 175, true},
        {"Alt-X in the wait after F6 is ignored",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F6\nkey Alt-X\nwait 1\nstate s.json\nshot s.png\n", 1, 175, true},
        {"F10 during a run leaves for the menu",
         OpenScreen + "key F2\nwait 1\nkey F8\nwait 5\nkey F10\nwait 1\nstate s.json\n", 0, -1, false},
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

}  // namespace
