// SPDX-License-Identifier: GPL-3.0-or-later
// The wave screens run headless: where the particles stand in the shots of a run (the period,
// the wave front, the nodes and antinodes of the standing waves), what each run leaves in the
// other box, and what the function keys do in set-up, during a run and after F6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

// Section palette values of the colours looked at.
constexpr int ParticleGrey = 0x07, GraphArea = 0x03;

// Rest positions on the screen: transverse discs at (46 + 33 i, 155), longitudinal discs on
// row 261. The measuring row of the longitudinal box runs through the discs above their line.
constexpr int RestRow = 155;
constexpr int LongitudinalRow = 259;
constexpr int ParticleCount = 17;

int RestColumn(int i) { return 46 + 33 * i; }

std::string Repeat(const std::string& line, int times)
{
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
}

// Keys that open the progressive or the standing waves from the main menu.
const std::string OpenProgressive = Repeat("key Down\n", 4) + "key Enter\n";
const std::string OpenStanding = Repeat("key Down\n", 5) + "key Enter\n";

// Starts the run of `key` in continuous mode; then writes the shots f1.png .. fN.png, each
// showing frame k of the run (a frame becomes visible when the next one polls).
std::string RunFrames(const std::string& key, int frames)
{
    std::string lines = "key " + key + "\nwait 1\nkey F8\n";
    for (int k = 1; k <= frames; ++k) lines += "shot f" + std::to_string(k) + ".png\nwait 1\n";
    return lines;
}

std::string FrameShot(int k) { return "f" + std::to_string(k) + ".png"; }

bool IsGrey(const Shot& shot, int x, int y) { return shot.At(x, y) == EgaColour(ParticleGrey); }

// Upward displacement of transverse particle i in pixels, from the grey rows of its column;
// the line through the rest positions is left out where it only touches the disc.
int TransverseDisplacement(const Shot& shot, int i)
{
    const int x = RestColumn(i);
    std::vector<int> rows;
    for (int y = 82; y <= 228; ++y)
        if (IsGrey(shot, x, y)) rows.push_back(y);
    const bool lineAlone = !IsGrey(shot, x, RestRow - 1) || !IsGrey(shot, x, RestRow + 1);
    if (rows.size() > 7 && lineAlone) std::erase(rows, RestRow);
    if (rows.empty()) return 9999;
    return RestRow - (rows.front() + rows.back()) / 2;
}

std::vector<int> TransverseDisplacements(const Shot& shot)
{
    std::vector<int> d;
    for (int i = 0; i < ParticleCount; ++i) d.push_back(TransverseDisplacement(shot, i));
    return d;
}

// Displacements to the right of the longitudinal particles, from the runs of grey pixels
// along the measuring row, left to right; empty when the discs cannot be told apart.
std::vector<int> LongitudinalDisplacements(const Shot& shot)
{
    std::vector<int> centres;
    for (int x = 6; x <= 632; ++x) {
        if (!IsGrey(shot, x, LongitudinalRow)) continue;
        const int start = x;
        while (x + 1 <= 632 && IsGrey(shot, x + 1, LongitudinalRow)) ++x;
        centres.push_back((start + x) / 2);
    }
    if (centres.size() != ParticleCount) return {};
    for (int i = 0; i < ParticleCount; ++i) centres[i] -= RestColumn(i);
    return centres;
}

std::vector<int> Displacements(const Shot& shot, bool transverse)
{
    return transverse ? TransverseDisplacements(shot) : LongitudinalDisplacements(shot);
}

const std::vector<int> AtRest(ParticleCount, 0);

// Every pixel of the screen rectangle (left, top) - (right, bottom) is the same in both shots.
bool SameArea(const Shot& a, const Shot& b, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The two boxes' interiors on the screen.
struct Area {
    int left, top, right, bottom;
};
constexpr Area TransverseBox{6, 81, 632, 229};
constexpr Area LongitudinalBox{6, 234, 632, 289};

TEST(ProgressiveWaves, DefaultPeriodIsTwelveFramesAndParticle12MovesWithParticle0)
{
    for (const auto& [key, transverse, peak] :
         {std::tuple{"F2", true, 32}, std::tuple{"F3", false, 27}}) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, OpenProgressive + RunFrames(key, 40));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::vector<int>> frames(41);
        for (int k = 1; k <= 40; ++k) {
            frames[k] = Displacements(ReadShot(folder / FrameShot(k)), transverse);
            ASSERT_EQ(frames[k].size(), size_t{ParticleCount}) << key << " frame " << k;
        }
        // The pixel is the truncated product of the amplitude and the sine, so where that
        // product is a whole number (192 sin 30 degrees = 96) the rounding error of the phase
        // may put it one pixel either side: the motion repeats to within one pixel.
        int highest = 0, lowest = 0;
        for (int k = 1; k <= 28; ++k) {
            EXPECT_NEAR(frames[k][0], frames[k + 12][0], 1) << key << " frame " << k;
            highest = std::max(highest, frames[k][0]);
            lowest = std::min(lowest, frames[k][0]);
        }
        EXPECT_GE(highest, peak - 1) << key;
        EXPECT_LE(highest, peak) << key;
        EXPECT_LE(lowest, -(peak - 1)) << key;
        // Particle 12 rests until the front reaches it, then moves as particle 0 does.
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(frames[k][12], 0) << key << " frame " << k;
        for (int k = 14; k <= 40; ++k)
            EXPECT_NEAR(frames[k][12], frames[k][0], 1) << key << " frame " << k;
    }
}

TEST(ProgressiveWaves, FrontStopsAtTheLastParticle)
{
    // Wavelength 25 (position 350) and period 0.5 (position 32), a period being six frames:
    // the front advances 25 / 6 particles per frame.
    ScratchFolder folder;
    const std::string setUp = "key Down\n" + Repeat("key Right\n", 91) + "key Down\n" +
                              Repeat("key Left\n", 61) + "state setup.json\n";
    const ProgramRun run = RunProgramScript(folder, OpenProgressive + setUp + RunFrames("F2", 8));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto setup = ReadStateDump(folder / "setup.json");
    ASSERT_EQ(setup["rows"][1]["position"], 350);
    ASSERT_EQ(setup["rows"][2]["position"], 32);

    EXPECT_EQ(TransverseDisplacements(ReadShot(folder / FrameShot(1))), AtRest);
    const std::vector<int> second = TransverseDisplacements(ReadShot(folder / FrameShot(2)));
    for (int i = 0; i <= 4; ++i) EXPECT_NE(second[i], 0) << "particle " << i;
    for (int i = 5; i < ParticleCount; ++i) EXPECT_EQ(second[i], 0) << "particle " << i;
    const std::vector<int> fifth = TransverseDisplacements(ReadShot(folder / FrameShot(5)));
    for (int i = 0; i < ParticleCount; ++i) EXPECT_NE(fifth[i], 0) << "particle " << i;
    for (int k = 5; k <= 8; ++k) {
        const Shot shot = ReadShot(folder / FrameShot(k));
        // Right of the last particle only the line through the rest positions shows.
        for (int x = 584; x <= 632; ++x)
            for (int y = 82; y <= 228; ++y)
                ASSERT_EQ(IsGrey(shot, x, y), y == RestRow)
                    << "frame " << k << " at " << x << "," << y;
    }
}

// Short periods down to the slider's smallest: once the front has passed the whole row, the
// crest (the highest particle) moves on to the right from frame to frame, by less than half a
// wavelength, so the wave never seems to run backwards.
TEST(ProgressiveWaves, CrestsMoveForwardForEveryPeriod)
{
    constexpr int Wavelength = 12;  // the default, in particles
    for (int periodPosition : {2, 16, 26, 40, 64}) {
        SCOPED_TRACE(testing::Message() << "period position " << periodPosition);
        ScratchFolder folder;
        const std::string setUp = "key Down\nkey Down\n" +
                                  Repeat("key Left\n", (154 - periodPosition) / 2) +
                                  "state setup.json\n";
        const ProgramRun run =
            RunProgramScript(folder, OpenProgressive + setUp + RunFrames("F2", 40));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(ReadStateDump(folder / "setup.json")["rows"][2]["position"], periodPosition);
        int previousCrest = -1;
        // By frame 20 the front has passed the row at any of these periods (it moves on by at
        // least two particles a frame).
        for (int k = 20; k <= 40; ++k) {
            const std::vector<int> d = TransverseDisplacements(ReadShot(folder / FrameShot(k)));
            const int crest = static_cast<int>(std::max_element(d.begin(), d.end()) - d.begin());
            if (previousCrest >= 0) {
                const int shift = ((crest - previousCrest) % Wavelength + Wavelength) % Wavelength;
                EXPECT_GT(shift, 0) << "frame " << k;
                EXPECT_LT(shift, Wavelength / 2) << "frame " << k;
            }
            previousCrest = crest;
        }
    }
}

TEST(ProgressiveWaves, EachRunLeavesTheOtherBoxAsItWas)
{
    struct Case {
        const char* first;
        const char* second;
        Area kept;
        bool keptTransverse;
    } cases[] = {
        {"F2", "F3", TransverseBox, true},
        {"F3", "F2", LongitudinalBox, false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // The first run ends on the second's key, whose first frame shows the first run's
        // last picture; two later frames show both pages.
        const std::string script = OpenProgressive + RunFrames(c.first, 5) + "key " + c.second +
                                   "\nshot before.png\nwait 1\nkey F8\nwait 9\nshot a.png\nwait 1\n"
                                   "shot b.png\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Shot before = ReadShot(folder / "before.png");
        const Shot a = ReadShot(folder / "a.png");
        const Shot b = ReadShot(folder / "b.png");
        EXPECT_NE(Displacements(before, c.keptTransverse), AtRest) << c.first;
        const Area& k = c.kept;
        EXPECT_TRUE(SameArea(before, a, k.left, k.top, k.right, k.bottom)) << c.first;
        EXPECT_TRUE(SameArea(before, b, k.left, k.top, k.right, k.bottom)) << c.first;
        // The second run does move its own box.
        EXPECT_NE(Displacements(a, !c.keptTransverse), Displacements(b, !c.keptTransverse))
            << c.second;
    }
}

TEST(WaveScreens, KeysInEachPhase)
{
    struct Case {
        const char* name;
        std::string script;  // ends with a state dump s.json (and maybe a shot s.png)
        int sectionCode;
        int helpTopic;          // -1: not looked at
        int amplitudePosition;  // -1: not looked at
    } cases[] = {
        {"set-up topic, progressive", OpenProgressive + "wait 1\nstate s.json\n", 6, 23, 192},
        {"set-up topic, standing", OpenStanding + "wait 1\nstate s.json\n", 7, 29, 130},
        {"F6 in set-up does nothing", OpenProgressive + "key F6\nkey Right\nwait 1\nstate s.json\n",
         6, 23, 194},
        {"transverse run topic", OpenStanding + "key F2\nwait 3\nstate s.json\n", 7, 24, 130},
        {"longitudinal run topic", OpenStanding + "key F3\nwait 3\nstate s.json\n", 7, 25, 130},
        {"F4 is no command: the step-mode run goes on",
         OpenProgressive + "key F2\nwait 1\nkey F4\nwait 1\nkey F4\nwait 1\nstate s.json\n", 6, 24,
         192},
        {"Alt-X in the wait after F6 is ignored",
         OpenStanding + "key F3\nwait 1\nkey F6\nkey Alt-X\nwait 2\nstate s.json\n", 7, 23, 130},
        {"F10 in the wait after F6 leaves",
         OpenStanding + "key F3\nwait 1\nkey F6\nkey Alt-X\nkey F10\nwait 2\nstate s.json\n", 0, -1,
         -1},
        {"F7 during a run restores the defaults",
         OpenProgressive +
             "key Right\nkey F2\nwait 1\nkey F8\nwait 4\nkey F7\nwait 1\nstate s.json\n",
         6, 23, 192},
        {"F9 keeps the parameters",
         OpenProgressive +
             "key Right\nkey F2\nwait 1\nkey F8\nwait 4\nkey F9\nkey Right\nwait 1\nstate s.json\n",
         6, -1, 196},
        {"F10 during a run leaves",
         OpenProgressive + "key F2\nwait 1\nkey F8\nwait 4\nkey F10\nwait 2\nstate s.json\n", 0, -1,
         -1},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, c.script);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        const auto state = ReadStateDump(folder / "s.json");
        EXPECT_EQ(state["sectionCode"], c.sectionCode) << c.name;
        if (c.helpTopic >= 0) {
            EXPECT_EQ(state["helpTopic"], c.helpTopic) << c.name;
        }
        if (c.amplitudePosition >= 0) {
            EXPECT_EQ(state["rows"][0]["position"], c.amplitudePosition) << c.name;
        }
    }
}

TEST(WaveScreens, PicturesAfterF4F6F7AndF9)
{
    ScratchFolder folder;
    const std::string script =
        // F4 steps frames like any key: frame 1 is at t = 0, frame 2 has moved on.
        OpenProgressive +
        "key F2\nwait 1\nkey F4\nshot step1.png\nwait 1\nkey F4\nshot step2.png\n" +
        // F9 keeps the last picture on the screen while a value changes.
        "wait 1\nkey F8\nwait 6\nkey F9\nshot f9.png\nkey Right\nwait 1\nshot f9changed.png\n" +
        // The next run starts from both boxes at rest.
        "key F3\nshot next.png\nwait 1\nkey F8\nwait 5\n" +
        // F6 puts both boxes at rest.
        "key F6\nwait 1\nshot f6.png\n" +
        // F7 in the wait rebuilds the screen without the boxes.
        "key F7\nwait 1\nshot f7.png\n";
    const ProgramRun run = RunProgramScript(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_EQ(TransverseDisplacements(ReadShot(folder / "step1.png")), AtRest);
    EXPECT_GT(TransverseDisplacements(ReadShot(folder / "step2.png"))[0], 10);

    const Shot f9 = ReadShot(folder / "f9.png");
    const Shot changed = ReadShot(folder / "f9changed.png");
    EXPECT_NE(TransverseDisplacements(f9), AtRest);
    EXPECT_TRUE(SameArea(f9, changed, 0, 78, 639, 292));

    const Shot next = ReadShot(folder / "next.png");
    EXPECT_EQ(TransverseDisplacements(next), AtRest);
    EXPECT_EQ(LongitudinalDisplacements(next), AtRest);

    const Shot f6 = ReadShot(folder / "f6.png");
    EXPECT_EQ(TransverseDisplacements(f6), AtRest);
    EXPECT_EQ(LongitudinalDisplacements(f6), AtRest);

    const Shot f7 = ReadShot(folder / "f7.png");
    EXPECT_EQ(f7.At(RestColumn(8), RestRow), EgaColour(GraphArea));
    EXPECT_EQ(f7.At(RestColumn(8), LongitudinalRow + 2), EgaColour(GraphArea));
}

TEST(WaveScreens, StepModeTakesKeyBarClicksAndSlowsTheMouse)
{
    ScratchFolder folder;
    // Three clicks on the F5 button draw frames 1 to 3; the fourth frame shows frame 3 and,
    // after its one poll, waits for a key.
    const std::string click = "wait 1\nclick 280 330\n";
    const ProgramRun run = RunProgramScript(
        folder, OpenProgressive + "key F2\n" + Repeat(click, 3) +
                    "shot step.png\nwait 1\nstate step.json\nkey F8\nwait 3\nstate running.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // In frame 3 the front has passed particles 0 and 1 only (particle 2 is reached at phase 0).
    const std::vector<int> d = TransverseDisplacements(ReadShot(folder / "step.png"));
    EXPECT_GT(d[0], 0);
    EXPECT_GT(d[1], 0);
    for (int i = 2; i < ParticleCount; ++i) EXPECT_EQ(d[i], 0) << i;

    const auto step = ReadStateDump(folder / "step.json");
    const auto running = ReadStateDump(folder / "running.json");
    EXPECT_EQ(step["stepMode"], true);
    EXPECT_EQ(running["stepMode"], false);
    EXPECT_EQ(step["mouse"]["ratioX"], step["mouseSpeed"].get<int>() + 2);
    EXPECT_EQ(running["mouse"]["ratioX"], running["mouseSpeed"]);
    // The cursor lives on the page on display, not on the one being drawn.
    for (const auto& state : {step, running}) {
        EXPECT_EQ(state["mouse"]["page"], state["visualPage"]);
        EXPECT_NE(state["activePage"], state["visualPage"]);
    }
}

TEST(StandingWaves, FrontsStartAtBothEndsAndMeetInTheMiddle)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder, OpenStanding + RunFrames("F2", 12));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (int k = 1; k <= 12; ++k) {
        const std::vector<int> d = TransverseDisplacements(ReadShot(folder / FrameShot(k)));
        for (int i = 0; i < ParticleCount; ++i)
            EXPECT_EQ(d[i], d[16 - i]) << "frame " << k << " particle " << i;
        // Ahead of both fronts the particles rest: in frame k the fronts have passed at most
        // k - 1 particles from each end.
        for (int i = k; i <= 16 - k; ++i) EXPECT_EQ(d[i], 0) << "frame " << k << " particle " << i;
        if (k == 3) {
            EXPECT_NE(d[1], 0);
        }
        if (k == 10) {
            EXPECT_NE(d[8], 0);
        }
    }
}

TEST(StandingWaves, NodesAndAntinodesOnceTheFrontsHaveCrossed)
{
    struct Case {
        const char* key;
        bool transverse;
        std::vector<int> nodes;
        std::vector<int> antinodes;
        int peak;
    } cases[] = {
        {"F2", true, {5, 11}, {2, 8, 14}, 42},
        {"F3", false, {2, 8, 14}, {5, 11}, 36},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, OpenStanding + RunFrames(c.key, 42));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<int> swing(ParticleCount, 0);
        for (int k = 18; k <= 42; ++k) {
            const std::vector<int> d = Displacements(ReadShot(folder / FrameShot(k)), c.transverse);
            ASSERT_EQ(d.size(), size_t{ParticleCount}) << c.key << " frame " << k;
            for (int i = 0; i < ParticleCount; ++i) swing[i] = std::max(swing[i], std::abs(d[i]));
        }
        for (int i : c.nodes) EXPECT_EQ(swing[i], 0) << c.key << " particle " << i;
        for (int i : c.antinodes) EXPECT_EQ(swing[i], c.peak) << c.key << " particle " << i;
        for (int i = 0; i < ParticleCount; ++i)
            EXPECT_LE(swing[i], c.peak) << c.key << " particle " << i;
    }
}

TEST(WaveScreens, ZeroAmplitudeWavelengthOrPeriodKeepsEveryParticleAtRest)
{
    struct Case {
        const char* name;
        std::string open;
        std::string setUp;
        int row;
    } cases[] = {
        {"standing, amplitude 0", OpenStanding, Repeat("key Left\n", 65), 0},
        {"progressive, amplitude 0", OpenProgressive, Repeat("key Left\n", 96), 0},
        {"progressive, wavelength 0", OpenProgressive, "key Down\n" + Repeat("key Left\n", 84), 1},
        {"progressive, period 0", OpenProgressive, "key Up\n" + Repeat("key Left\n", 77), 2},
        {"standing, wavelength 0", OpenStanding, "key Down\n" + Repeat("key Left\n", 84), 1},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string script = c.open + c.setUp + "state setup.json\n" + RunFrames("F2", 20) +
                                   "key F3\nwait 1\nkey F8\nwait 20\nshot long.png\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        ASSERT_EQ(ReadStateDump(folder / "setup.json")["rows"][c.row]["position"], 0) << c.name;
        for (int k = 1; k <= 20; k += 3)
            EXPECT_EQ(TransverseDisplacements(ReadShot(folder / FrameShot(k))), AtRest)
                << c.name << " frame " << k;
        EXPECT_EQ(LongitudinalDisplacements(ReadShot(folder / "long.png")), AtRest) << c.name;
    }
}

}  // namespace
