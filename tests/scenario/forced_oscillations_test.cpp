// SPDX-License-Identifier: GPL-3.0-or-later
// Forced oscillations run headless from the main menu: the sweep of the driving frequency with
// its resonance curve and zoom, single steps, help during a sweep, further curves after a
// change of damping, the defaults key, the leaving keys, the keys that change nothing, the
// colours past 15 and the sweeps whose amplitude has no finite value.
//
// Timing: the set-up polls once per script line; a run polls once per frame, and a sweep step
// can only happen on every sixth frame. A `state` or `shot` line after `key F2`, `key F8` and
// `wait N` is taken at the poll of frame N + 2, after that frame was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/display_pages.h"
#include "tests/support/program_run.h"

namespace {

// Item 1 of the main menu.
// The screen's own drawing is looked at: the instruments are left out of the shots.
const std::string OpenScreen = "instruments off\nkey Down\nkey Enter\n";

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

// The screen column of the resonance curve's frequency 0: the driving frequency's slider
// starts there, at panel x 25 of the viewport at 110.
constexpr int CurveZeroX = 135;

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
    // Only the driving force beside the mass goes on swinging (screen x 72 .. 98).
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (x < 72 || x > 98) {
                ASSERT_EQ(shot.At(x, y), later.At(x, y)) << x << "," << y;
            }

    // The curve (colour 11) above the axis at screen y B + 155, its frequency 0 at x 135: low
    // at W 1.3, high at w0, inside the resonance window there.
    const int stretch = end["springStretch"].get<int>();
    const int axis = 130 + stretch + 25;
    const int start = TopOf(shot, CurveZeroX + 10, 130, axis, Colour(11));
    const int peak = TopOf(shot, CurveZeroX + 90, 130, axis, Colour(11));
    ASSERT_GT(start, 0);
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, start - 10);
    EXPECT_GE(peak, 130 + stretch - 45);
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
    const int axis = 130 + 70 + 25;
    const int firstPeak = TopOf(first, CurveZeroX + 90, 130, axis, Colour(11));
    ASSERT_GT(firstPeak, 0);
    EXPECT_EQ(TopOf(second, CurveZeroX + 90, 130, axis, Colour(11)), firstPeak);
    EXPECT_GT(TopOf(second, CurveZeroX + 90, 130, axis, Colour(12)), firstPeak);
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
    EXPECT_EQ(reset["rows"][4]["position"], 90);  // w0 = sqrt(k / m) = 11.704 s^-1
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

TEST(ForcedOscillations, SixthCurveAndItsLegendLineAreBlackUnderClassic)
{
    ScratchFolder folder;
    std::string script = "classic\n" + OpenScreen;
    for (int curve = 0; curve < 6; ++curve) script += "key F2\nkey F5\nwait 6\nkey F9\n";
    script += "shot sixth.png\nkey F2\nwait 2\nshot s.png\n";
    const ProgramRun run = RunProgramScript(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot shot = ReadShot(folder / "s.png");
    // Colours 11 .. 15, then 16 drawn as 0, then 17 as 1.
    for (int c = 11; c <= 17; ++c)
        EXPECT_TRUE(AnyIn(shot, 350, LegendY(c) - 4, 395, LegendY(c) + 4, Colour(c))) << c;
    // With no force the curves lie on the axis (B + 25 below the graph's top, B = 70 for the
    // default mass and stiffness); the sixth, black, was drawn last there (the next run draws
    // the axis again).
    EXPECT_EQ(ReadShot(folder / "sixth.png").At(CurveZeroX + 1, 130 + 70 + 25), Colour(16));
}

// Without mass, or at exact resonance without damping, the force is held at 0, and no force
// means no amplitude: the read-out stays 0, the curve lies on the axis and the mass rests,
// where the amplitude formula itself has no finite value.
TEST(ForcedOscillations, ZeroForceGivesNoMotion)
{
    struct Case {
        const char* name;
        std::string setUp;
        int frame;  // a frame whose poll sees the formula's zero denominator
    } cases[] = {
        {"no mass", "key Down\n" + Keys("Left", 49), 30},
        // m = 0.2 kg, k = 20 N/m: w0 = 10 s^-1 exactly, at position 77, reached by the 57th
        // step; b = 0 leaves no damping.
        {"undamped resonance",
         "key Down\n" + Keys("Right", 21) + "key Down\nkey Down\n" + Keys("Left", 58), 345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        // Classic: the key bar keeps its set-up look during the run, so all of it is compared.
        const std::string script = "classic\n" + OpenScreen + c.setUp +
                                   "state setup.json\nshot setup.png\nkey F2\nkey F8\nwait " +
                                   std::to_string(c.frame - 2) +
                                   "\nstate held.json\nshot held.png\nwait 1\nshot next.png\n"
                                   "wait 1200\nstate end.json\nshot end.png\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadStateDump(folder / "setup.json")["rows"][0]["value"], 0.0);
        EXPECT_EQ(ReadStateDump(folder / "held.json")["massOffset"], 0);
        const auto end = ReadStateDump(folder / "end.json");
        EXPECT_EQ(end["massOffset"], 0);
        EXPECT_EQ(end["rows"][5]["position"], 210);
        const Shot setup = ReadShot(folder / "setup.png");
        const Shot held = ReadShot(folder / "held.png");
        const Shot next = ReadShot(folder / "next.png");
        const Shot shot = ReadShot(folder / "end.png");
        // The mass rests: its strip is the same from frame to frame.
        for (int y = 101; y <= 318; ++y)
            for (int x = 30; x <= 70; ++x)
                ASSERT_EQ(held.At(x, y), next.At(x, y)) << "strip at " << x << "," << y;
        // The curve lies on the axis: nothing of it above.
        const int axis = 130 + end["springStretch"].get<int>() + 25;
        EXPECT_FALSE(AnyIn(shot, CurveZeroX + 1, 131, 344, axis - 2, Colour(11)));
        // The title box, the left column beside the spring's strip and the key bar are as the
        // set-up left them.
        for (int y = 0; y < 350; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool keyBar = y >= 320;
                const bool besideStrip = x < 99 && y < 320 && (x < 30 || x > 70 || y < 101);
                if (!keyBar && !besideStrip) continue;
                ASSERT_EQ(shot.At(x, y), setup.At(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

// The force, mass, stiffness and damping of a resonance curve, as the dump has them.
struct Oscillator {
    double f, m, k, b;
    // The steady amplitude in millimetres at the driving frequency w.
    double Amplitude(double w) const
    {
        const double w0Squared = k / m;
        return 1000 * f /
               (m * std::sqrt((w0Squared - w * w) * (w0Squared - w * w) + 4 * b * b * w * w));
    }
};

Oscillator OscillatorOf(const nlohmann::json& dump)
{
    const auto& rows = dump["rows"];
    return {rows[0]["value"].get<double>(), rows[1]["value"].get<double>(),
            rows[2]["value"].get<double>(), rows[3]["value"].get<double>()};
}

// The curve starts at the frequency 0 with the static amplitude F / k: its first point stands
// on the vertical axis, F / k above the horizontal one, and the read-out shows it at once.
TEST(ForcedOscillations, CurveStartsAtTheStaticAmplitude)
{
    ScratchFolder folder;
    // Damping position 348 (b 3), which allows the force position 250 (0.714 N): with the
    // stiffness 20 N/m, F / k = 35 mm.
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + Keys("Down", 3) + Keys("Right", 116) + Keys("Up", 3) +
                    Keys("Right", 125) +
                    "state setup.json\nkey F2\nwait 2\nstate start.json\nkey F5\nwait 6\n"
                    "shot first.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    ASSERT_EQ(setup["rows"][0]["position"], 250);
    ASSERT_EQ(setup["rows"][3]["position"], 348);
    const Oscillator o = OscillatorOf(setup);
    const int staticAmplitude = static_cast<int>(1000 * o.f / o.k);
    ASSERT_EQ(staticAmplitude, 35);
    EXPECT_EQ(ReadStateDump(folder / "start.json")["massOffset"], staticAmplitude);
    // After one step the curve runs from its start on the axis of frequency 0.
    const Shot shot = ReadShot(folder / "first.png");
    const int axis = 130 + setup["springStretch"].get<int>() + 25;
    int left = 9999, leftY = -1;
    for (int x = 100; x <= 344; ++x)
        for (int y = 131; y < axis; ++y)
            if (shot.At(x, y) == Colour(11) && x < left) left = x, leftY = y;
    EXPECT_EQ(left, CurveZeroX);
    EXPECT_NEAR(leftY, axis - staticAmplitude, 1);
}

// The curve stands on the driving frequency's scale below the graph: read there through its
// 7.7 pixels per s^-1, its points give A(W) = F / (m sqrt((w0^2 - W^2)^2 + 4 b^2 W^2)) and its
// peak stands at W = sqrt(w0^2 - 2 b^2), each within a pixel.
TEST(ForcedOscillations, CurveStandsOnTheFrequencyScale)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, OpenScreen + Keys("Right", 30) +
                    "state setup.json\nkey F2\nkey F8\nwait 1300\nstate end.json\nshot end.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto end = ReadStateDump(folder / "end.json");
    ASSERT_EQ(end["rows"][5]["position"], 209);
    const Oscillator o = OscillatorOf(ReadStateDump(folder / "setup.json"));
    const double scale = end["rows"][5]["scale"].get<double>();
    const int axis = 130 + end["springStretch"].get<int>() + 25;
    const Shot shot = ReadShot(folder / "end.png");
    // Columns where the curve is shallow: the middle of its pixels there is A(W).
    for (int position : {20, 40, 60, 130, 160, 200}) {
        const int x = CurveZeroX + position;
        int top = 9999, bottom = -1;
        for (int y = 131; y <= axis; ++y)
            if (shot.At(x, y) == Colour(11)) top = std::min(top, y), bottom = std::max(bottom, y);
        ASSERT_GE(bottom, 0) << "no curve at " << x;
        const double expected = axis - o.Amplitude(position / scale);
        EXPECT_NEAR((top + bottom) / 2.0, expected, 1.0) << "at W " << position / scale;
    }
    // The peak: the topmost point of the curve.
    int peakX = -1, peakY = 9999;
    for (int x = CurveZeroX; x <= 344; ++x) {
        const int y = TopOf(shot, x, 131, axis, Colour(11));
        if (y >= 0 && y < peakY) peakX = x, peakY = y;
    }
    const double w0Squared = o.k / o.m;
    const double resonance = std::sqrt(w0Squared - 2 * o.b * o.b);
    EXPECT_NEAR(peakX, CurveZeroX + resonance * scale, 1.0)
        << "reads " << (peakX - CurveZeroX) / scale;
    EXPECT_NEAR(axis - peakY, o.Amplitude(resonance), 1.0);
}

// After F9 the force stays what it was: the damping goes no lower than the force limit allows
// for that force, so a weaker damping gives a higher peak, as A(W) says.
TEST(ForcedOscillations, ChangedDampingKeepsTheForce)
{
    ScratchFolder folder;
    // Force position 60 (0.171 N); after F9, 20 steps down on the damping are asked for.
    const ProgramRun run = RunProgramScript(
        folder,
        OpenScreen + Keys("Right", 30) +
            "key F2\nkey F8\nwait 1300\nstate first.json\nkey F9\nwait 2\n" + Keys("Left", 20) +
            "state set.json\nkey F2\nkey F8\nwait 1300\nstate second.json\nshot second.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto first = ReadStateDump(folder / "first.json");
    const auto second = ReadStateDump(folder / "second.json");
    EXPECT_EQ(second["rows"][0]["position"], first["rows"][0]["position"]);
    EXPECT_EQ(second["rows"][0]["value"], first["rows"][0]["value"]);
    const int damping = second["rows"][3]["position"].get<int>();
    EXPECT_LT(damping, 116);       // the damping did fall
    EXPECT_GT(damping, 116 - 40);  // but not below what the force allows
    // Each curve's peak is the one of its own damping with the same force.
    const Shot shot = ReadShot(folder / "second.png");
    const int axis = 130 + second["springStretch"].get<int>() + 25;
    const Oscillator curves[2] = {OscillatorOf(first), OscillatorOf(second)};
    int peaks[2];
    for (int c = 0; c < 2; ++c) {
        peaks[c] = 9999;
        for (int x = CurveZeroX; x <= 344; ++x) {
            const int y = TopOf(shot, x, 131, axis, Colour(11 + c));
            if (y >= 0) peaks[c] = std::min(peaks[c], y);
        }
        const Oscillator& o = curves[c];
        const double resonance = std::sqrt(o.k / o.m - 2 * o.b * o.b);
        EXPECT_NEAR(axis - peaks[c], o.Amplitude(resonance), 1.0) << "curve " << c;
    }
    EXPECT_LT(peaks[1], peaks[0] - 10);
}

// The legend's head names the damping b, as the panel's row does: its first letter is the
// panel's "b".
TEST(ForcedOscillations, LegendHeadNamesTheDampingAsThePanel)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder, OpenScreen + "key F2\nwait 2\nshot s.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot shot = ReadShot(folder / "s.png");
    // The ink of one letter, as offsets from the top-left of its box.
    auto Letter = [&](int x1, int y1, int x2, int y2, uint32_t colour) {
        std::vector<std::pair<int, int>> ink;
        int left = 9999, top = 9999;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (shot.At(x, y) == colour) left = std::min(left, x), top = std::min(top, y);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (shot.At(x, y) == colour) ink.push_back({x - left, y - top});
        return ink;
    };
    // The panel's symbol of row 3 is centred at (107, 89); the head's first letter starts at
    // x 350, centred on y 142.
    const auto panel = Letter(102, 82, 112, 96, Colour(15));
    const auto head = Letter(350, 135, 355, 149, Colour(7));
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(head, panel);
}

}  // namespace
