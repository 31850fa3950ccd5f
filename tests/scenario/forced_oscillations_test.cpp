// Forced oscillations run headless from the main menu: the sweep of the driving frequency with
// its resonance curve and zoom, single steps, help during a sweep, further curves after a
// change of damping, the defaults key, the leaving keys, the keys that change nothing, the
// colours past 15 and the sweeps whose amplitude has no finite value.
//
// Timing: the set-up polls once per script line; a run polls once per frame, and a sweep step
// can only happen on every sixth frame. A `state` or `shot` line after `key F2`, `key F8` and
// `wait N` is taken at the poll of frame N + 2, after that frame was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "core/display_pages.h"
#include "tests/support/program_run.h"

namespace {

// Item 1 of the main menu.
const std::string OpenScreen = "key Down\nkey Enter\n";

std::string Keys(const std::string& key, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "key " + key + "\n";
    return lines;
}

// The force row is selected on entry: ten steps raise it to position 20 (0.057 N).
const std::string ForceTo20 = Keys("Right", 10);

// A colour number of the screen as the shot shows it.
uint32_t Colour(int colour) { return EgaColour(SectionPalette[colour & 15]); }

// The topmost y of column x within y1..y2 that has `colour`, or -1.
int TopOf(const Shot& shot, int x, int y1, int y2, uint32_t colour)
{
    for (int y = y1; y <= y2; ++y)
        if (shot.At(x, y) == colour) return y;
    return -1;
}

bool AnyIn(const Shot& shot, int x1, int y1, int x2, int y2, uint32_t colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.At(x, y) == colour) return true;
    return false;
}

// The screen row of the legend line in colour c.
int LegendY(int c) { return 130 + 10 * c - 80; }

TEST(ForcedOscillations, SweepRisesIntoTheResonanceWindowAndIsMagnified)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + ForceTo20 +
                    "state setup.json\nkey F2\nkey F8\nwait 119\nstate early.json\nwait 180\n"
                    "state inside.json\nwait 900\nstate end.json\nshot end.png\nwait 60\n"
                    "state later.json\nshot later.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    EXPECT_EQ(setup["rows"][0]["position"], 20);
    EXPECT_EQ(setup["rows"][4]["position"], 90);  // w0 = 11.704 s^-1

    // 20 steps of 2 reach 40 (W 5.19, more than 5 s^-1 below w0); from 52 on the steps are 1.
    const auto early = ReadStateDump(folder / "early.json");
    EXPECT_EQ(early["rows"][5]["position"], 40);
    EXPECT_EQ(early["sweepStep"], 2);
    const auto inside = ReadStateDump(folder / "inside.json");
    EXPECT_EQ(inside["rows"][5]["position"], 76);
    EXPECT_EQ(inside["sweepStep"], 1);
    EXPECT_EQ(inside["sectionCode"], 3);
    EXPECT_EQ(inside["helpTopic"], 16);
    // The cursor shows during the run, at the animation's speed (the base speed 3 itself).
    EXPECT_EQ(inside["mouse"]["visible"], true);
    EXPECT_EQ(inside["mouse"]["ratioX"], 3);

    // The sweep ends at 209 and stays there; nothing new is drawn.
    const auto end = ReadStateDump(folder / "end.json");
    EXPECT_EQ(end["rows"][5]["position"], 209);
    EXPECT_EQ(end["sweepStep"], 2);
    EXPECT_EQ(ReadStateDump(folder / "later.json")["rows"][5]["position"], 209);
    const Shot shot = ReadShot(folder / "end.png");
    const Shot later = ReadShot(folder / "later.png");
    EXPECT_EQ(shot.rgb, later.rgb);

    // The curve (colour 11) above the axis at screen y 227: low at W 1.3, high at w0, inside
    // the resonance window there.
    const int axis = 130 + end["springStretch"].get<int>() + 25;
    const int start = TopOf(shot, 125 + 10, 130, axis, Colour(11));
    const int peak = TopOf(shot, 125 + 90, 130, axis, Colour(11));
    ASSERT_GT(start, 0);
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, start - 10);
    EXPECT_GE(peak, 130 + 72 - 45);
    // The zoom box holds the peak two and a half times higher above its base line (y 304).
    const int zoomPeak = TopOf(shot, 401 + 3 * (90 - 52), 132, 288, Colour(11));
    ASSERT_GT(zoomPeak, 0);
    EXPECT_NEAR(304 - zoomPeak, 2.5 * (axis - peak), 3.0);
}

TEST(ForcedOscillations, F5MakesOneStepOnTheNextSixthFrame)
{
    ScratchFolder folder;
    // F5 arrives at the poll of frame 1 and again at that of frame 7.
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen +
                    "key F2\nkey F5\nwait 3\nstate s5.json\nwait 1\nstate s6.json\n"
                    "key F5\nwait 4\nstate s11.json\nwait 1\nstate s12.json\n"
                    "wait 60\nstate s72.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const struct {
        const char* file;
        int position;
    } checkpoints[] = {
        {"s5.json", 0}, {"s6.json", 2}, {"s11.json", 2}, {"s12.json", 4}, {"s72.json", 4}};
    for (const auto& c : checkpoints)
        EXPECT_EQ(ReadStateDump(folder / c.file)["rows"][5]["position"], c.position) << c.file;
}

TEST(ForcedOscillations, HelpDuringASweepAndTheSweepGoesOn)
{
    ScratchFolder folder;
    const ProgramRun run =
        RunProgramScript(folder, OpenScreen +
                                     "key F2\nkey F8\nwait 20\nstate before.json\nkey F1\nwait 2\n"
                                     "state help.json\nkey Esc\nwait 30\nstate after.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto before = ReadStateDump(folder / "before.json");
    const auto help = ReadStateDump(folder / "help.json");
    const auto after = ReadStateDump(folder / "after.json");
    // While the window is open the sweep waits and the section's topic is shown.
    EXPECT_EQ(help["rows"][5]["position"], before["rows"][5]["position"]);
    EXPECT_EQ(help["helpTopic"], 32);
    // Afterwards the sweep goes on under F8, with the run's context topic back.
    EXPECT_EQ(after["command"], 66);
    EXPECT_EQ(after["helpTopic"], 16);
    EXPECT_GT(after["rows"][5]["position"].get<int>(), before["rows"][5]["position"].get<int>());
}

TEST(ForcedOscillations, F9KeepsTheCurvesAndOffersOnlyTheDamping)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + ForceTo20 + "key F2\nkey F8\nwait 1000\nshot first.png\nkey F9\n" +
                    "state setup.json\nkey Up\nkey Up\nkey Down\n" + Keys("Right", 10) +
                    "key Down\nkey Right\nstate changed.json\nkey F2\nkey F8\nwait 1000\n"
                    "state second.json\nshot second.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    EXPECT_EQ(setup["sectionCode"], 2);
    EXPECT_EQ(setup["selectedRow"], 3);
    EXPECT_EQ(setup["dampingOnly"], true);
    EXPECT_EQ(setup["helpTopic"], 15);
    EXPECT_EQ(setup["massOffset"], 0);
    EXPECT_EQ(setup["rows"][5]["position"], 0);
    // Back in set-up the cursor shows at the still screens' speed, 2 slower than the base.
    EXPECT_EQ(setup["mouse"]["visible"], true);
    EXPECT_EQ(setup["mouse"]["ratioX"], 5);
    // Up and Down keep the damping row; only the damping changes.
    const auto changed = ReadStateDump(folder / "changed.json");
    EXPECT_EQ(changed["selectedRow"], 3);
    EXPECT_EQ(changed["rows"][3]["position"], 116 + 2 * 11);
    EXPECT_EQ(changed["rows"][0]["position"], 20);
    EXPECT_EQ(changed["rows"][1]["position"], 98);
    EXPECT_EQ(changed["rows"][2]["position"], 175);
    EXPECT_EQ(ReadStateDump(folder / "second.json")["dampingOnly"], false);

    const Shot first = ReadShot(folder / "first.png");
    const Shot second = ReadShot(folder / "second.png");
    // The second damping is written 10 pixels below the first, in the next colour.
    EXPECT_TRUE(AnyIn(first, 350, LegendY(11) - 4, 395, LegendY(11) + 4, Colour(11)));
    EXPECT_FALSE(AnyIn(first, 350, LegendY(12) - 4, 395, LegendY(12) + 4, Colour(12)));
    EXPECT_TRUE(AnyIn(second, 350, LegendY(11) - 4, 395, LegendY(11) + 4, Colour(11)));
    EXPECT_TRUE(AnyIn(second, 350, LegendY(12) - 4, 395, LegendY(12) + 4, Colour(12)));
    // The stronger damping gives a lower peak: the first curve's peak is still there, and the
    // second curve in colour 12 runs below it.
    const int axis = 130 + 72 + 25;
    const int firstPeak = TopOf(first, 125 + 90, 130, axis, Colour(11));
    ASSERT_GT(firstPeak, 0);
    EXPECT_EQ(TopOf(second, 125 + 90, 130, axis, Colour(11)), firstPeak);
    EXPECT_GT(TopOf(second, 125 + 90, 130, axis, Colour(12)), firstPeak);
}

TEST(ForcedOscillations, F7DuringARunBringsBackTheDefaultsAndAnEmptyGraph)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + ForceTo20 +
                    "key F2\nkey F8\nwait 300\nkey F9\nkey F2\nkey F8\nwait 300\nkey F7\n"
                    "state reset.json\nshot reset.png\nkey F2\nwait 2\nshot next.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto reset = ReadStateDump(folder / "reset.json");
    EXPECT_EQ(reset["sectionCode"], 2);
    EXPECT_EQ(reset["selectedRow"], 0);
    EXPECT_EQ(reset["dampingOnly"], false);
    EXPECT_EQ(reset["rows"][0]["position"], 0);
    EXPECT_EQ(reset["rows"][4]["position"], 93);
    EXPECT_EQ(reset["rows"][5]["position"], 0);
    // The graph area is bare again: no zoom box, no legend, no curve.
    const Shot empty = ReadShot(folder / "reset.png");
    for (const auto& [x, y] : {std::pair{450, 200}, std::pair{360, 170}, std::pair{215, 215}})
        EXPECT_EQ(empty.At(x, y), Colour(8)) << x << "," << y;
    // The next curve is colour 11 again, with its legend line at the top.
    const Shot next = ReadShot(folder / "next.png");
    EXPECT_TRUE(AnyIn(next, 350, LegendY(11) - 4, 395, LegendY(11) + 4, Colour(11)));
    EXPECT_FALSE(AnyIn(next, 350, LegendY(12) - 4, 395, LegendY(12) + 4, Colour(12)));
}

TEST(ForcedOscillations, LeavingKeys)
{
    struct Case {
        const char* name;
        std::string keys;
        bool programEnds;
    } cases[] = {
        {"F10 in set-up", "key Right\nkey F10\n", false},
        {"Alt-X in set-up", "key Right\nkey Alt-X\n", true},
        {"F10 during a run", "key F2\nkey F8\nwait 20\nkey F10\n", false},
        {"Alt-X during a run", "key F2\nkey F8\nwait 20\nkey Alt-X\n", true},
        {"F10 in the set-up after F9", "key F2\nkey F5\nwait 6\nkey F9\nkey F10\n", false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run =
            RunProgramScript(folder, OpenScreen + c.keys + "wait 3\nstate s.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const bool wrote = std::filesystem::exists(folder / "s.json");
        EXPECT_EQ(wrote, !c.programEnds) << c.name;
        if (wrote) {
            const auto state = ReadStateDump(folder / "s.json");
            EXPECT_EQ(state["sectionCode"], 0) << c.name;  // the main menu
            EXPECT_EQ(state["dampingOnly"], false) << c.name;
        }
    }
}

TEST(ForcedOscillations, KeysWithoutUseDuringARunChangeNothing)
{
    // Under F8 a step comes every sixth frame; F3, F4 and F6 leave F8 in force, F2 stops it.
    struct Case {
        const char* key;
        int position;  // after 62 frames
        int command;
    } cases[] = {
        {"", 20, 66}, {"F3", 20, 66}, {"F4", 20, 66}, {"F6", 20, 66}, {"F2", 12, 60},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string key = *c.key ? std::string("key ") + c.key + "\n" : "wait 1\n";
        const ProgramRun run = RunProgramScript(
            folder, OpenScreen + "key F2\nkey F8\nwait 36\n" + key + "wait 24\nstate s.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.key << "\n" << run.output;
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["rows"][5]["position"], c.position) << c.key;
        EXPECT_EQ(state["command"], c.command) << c.key;
        EXPECT_EQ(state["sectionCode"], 3) << c.key;
    }
}

TEST(ForcedOscillations, SixthCurveAndItsLegendLineAreBlack)
{
    ScratchFolder folder;
    std::string script = OpenScreen;
    for (int curve = 0; curve < 6; ++curve) script += "key F2\nkey F5\nwait 6\nkey F9\n";
    script += "shot sixth.png\nkey F2\nwait 2\nshot s.png\n";
    const ProgramRun run = RunProgramScript(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot shot = ReadShot(folder / "s.png");
    // Colours 11 .. 15, then 16 drawn as 0, then 17 as 1.
    for (int c = 11; c <= 17; ++c)
        EXPECT_TRUE(AnyIn(shot, 350, LegendY(c) - 4, 395, LegendY(c) + 4, Colour(c))) << c;
    // With no force the curves lie on the axis; the sixth, black, was drawn last there (the
    // next run draws the axis again).
    EXPECT_EQ(ReadShot(folder / "sixth.png").At(126, 227), Colour(16));
}

TEST(ForcedOscillations, SweepsWithoutFiniteAmplitude)
{
    struct Case {
        const char* name;
        std::string setUp;
        int heldFrame;    // a frame whose poll sees the amplitude held at the limit
        int finiteFrame;  // a later frame whose amplitude is finite again, or 0
    } cases[] = {
        {"no mass", "key Down\n" + Keys("Left", 49), 30, 0},
        // m = 0.2 kg, k = 20 N/m: w0 = 10 s^-1 exactly, at position 77, reached by the 57th
        // step; b = 0 leaves no damping.
        {"undamped resonance",
         "key Down\n" + Keys("Right", 21) + "key Down\nkey Down\n" + Keys("Left", 58), 345, 351},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // Classic: the key bar keeps its set-up look during the run, so all of it is compared.
        std::string script = "classic\n" + OpenScreen + c.setUp +
                             "shot setup.png\nkey F2\nkey F8\nwait " +
                             std::to_string(c.heldFrame - 2) + "\nstate held.json\n";
        if (c.finiteFrame)
            script +=
                "wait " + std::to_string(c.finiteFrame - c.heldFrame) + "\nstate finite.json\n";
        script += "wait 1200\nstate end.json\nshot end.png\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(ReadStateDump(folder / "held.json")["massOffset"], INT16_MAX) << c.name;
        if (c.finiteFrame) {
            EXPECT_EQ(ReadStateDump(folder / "finite.json")["massOffset"], 0) << c.name;
        }
        EXPECT_EQ(ReadStateDump(folder / "end.json")["rows"][5]["position"], 210) << c.name;
        // The title box, the left column beside the spring's strip and the key bar are as the
        // set-up left them.
        const Shot setup = ReadShot(folder / "setup.png");
        const Shot end = ReadShot(folder / "end.png");
        for (int y = 0; y < 350; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool keyBar = y >= 320;
                const bool besideStrip = x < 99 && y < 320 && (x < 30 || x > 70 || y < 101);
                if (!keyBar && !besideStrip) continue;
                ASSERT_EQ(end.At(x, y), setup.At(x, y)) << c.name << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
