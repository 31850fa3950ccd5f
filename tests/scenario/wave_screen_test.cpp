// SPDX-License-Identifier: GPL-3.0-or-later
// The wave screens run headless: where the particles stand in the shots of a run (the period,
// the wave front, the nodes and antinodes of the standing waves), what each run leaves in the
// other box, and what the function keys do in set-up, during a run and after F6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/program_options.h"
#include "shell/program_state.h"
#include "tests/support/program_here.h"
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
// The screens' own drawing is looked at: the instruments are left out of the shots.
const std::string OpenProgressive = "instruments off\n" + Repeat("key Down\n", 4) + "key Enter\n";
const std::string OpenStanding = "instruments off\n" + Repeat("key Down\n", 5) + "key Enter\n";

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

// The classic pace: 0.2 s of model time a frame, or a sixth of a shorter period, and the
// amplitude from the slider's position. The tests that count frames run under it.
const std::string Classic = "--classic";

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
        const ProgramRun run =
            RunProgramScript(folder, OpenProgressive + RunFrames(key, 40), Classic);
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
    const ProgramRun run =
        RunProgramScript(folder, OpenProgressive + setUp + RunFrames("F2", 8), Classic);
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
            RunProgramScript(folder, OpenProgressive + setUp + RunFrames("F2", 40), Classic);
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
    for (const Case& c : cases)
        for (const std::string& mode : {std::string(), Classic}) {
            ScratchFolder folder;
            // The first run ends on the second's key, whose first frame shows the first run's
            // last picture; two later frames show both pages.
            const std::string script =
                OpenProgressive + RunFrames(c.first, 5) + "key " + c.second +
                "\nshot before.png\nwait 1\nkey F8\nwait 9\nshot a.png\nwait 1\n"
                "shot b.png\n";
            const ProgramRun run = RunProgramScript(folder, script, mode);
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
    const ProgramRun run = RunProgramScript(folder, script, Classic);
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
        folder,
        OpenProgressive + "key F2\n" + Repeat(click, 3) +
            "shot step.png\nwait 1\nstate step.json\nkey F8\nwait 3\nstate running.json\n",
        Classic);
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
    const ProgramRun run = RunProgramScript(folder, OpenStanding + RunFrames("F2", 12), Classic);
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
        const ProgramRun run =
            RunProgramScript(folder, OpenStanding + RunFrames(c.key, 42), Classic);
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
        const ProgramRun run = RunProgramScript(folder, script, Classic);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        ASSERT_EQ(ReadStateDump(folder / "setup.json")["rows"][c.row]["position"], 0) << c.name;
        for (int k = 1; k <= 20; k += 3)
            EXPECT_EQ(TransverseDisplacements(ReadShot(folder / FrameShot(k))), AtRest)
                << c.name << " frame " << k;
        EXPECT_EQ(LongitudinalDisplacements(ReadShot(folder / "long.png")), AtRest) << c.name;
    }
}

// The runs in model time, in the test's own process: what they publish for the instruments.

// The screen tops of the two boxes, by which their published graphs are told apart.
constexpr int TransverseTop = 81, LongitudinalTop = 234;

// Runs `script` here from a fresh state, in classic mode or not; the graphs and the tables
// stay for the test to read.
int RunHere(const ScratchFolder& folder, const std::string& script, bool classic = false,
            const std::function<void()>& atPoll = {})
{
    ResetProgramState();
    SetClassicMode(classic);
    return RunProgramHere(folder, script, atPoll);
}
void RunHere(const std::string& script, bool classic = false)
{
    ScratchFolder folder;
    EXPECT_EQ(RunHere(folder, script, classic), 0);
}

// The graph published for the box at `top`, or null.
const PublishedGraph* GraphOfBox(int top)
{
    for (const PublishedGraph& g : PublishedGraphs())
        if (g.kind == GraphKind::Particles && g.top == top) return &g;
    return nullptr;
}

// The samples of one frame: the 17 particles at one model time.
struct Frame {
    double t;
    std::vector<double> x, u;
};

// The published samples frame by frame: rows of (t, x, u), one row per particle.
std::vector<Frame> Frames(const PublishedGraph& g)
{
    std::vector<Frame> frames;
    for (const std::vector<double>& row : g.rows) {
        if (frames.empty() || frames.back().t != row[0]) frames.push_back({row[0], {}, {}});
        frames.back().x.push_back(row[1]);
        frames.back().u.push_back(row[2]);
    }
    return frames;
}

// The times particle i moves upward through its rest position, from the published samples
// (linearly between frames); the start from rest does not count.
std::vector<double> UpwardCrossings(const std::vector<Frame>& frames, int i)
{
    std::vector<double> times;
    for (size_t k = 1; k < frames.size(); ++k) {
        const double a = frames[k - 1].u[i], b = frames[k].u[i];
        if (a < 0.0 && b >= 0.0)
            times.push_back(frames[k - 1].t + (frames[k].t - frames[k - 1].t) * (-a / (b - a)));
    }
    return times;
}

// Set-up keys: `left` presses of Left on row `row` (from row 0, where the set-up starts).
std::string OnRow(int row, const std::string& keys)
{
    return Repeat("key Down\n", row) + keys + Repeat("key Up\n", row);
}

TEST(WavesInModelTime, SpeedAndPeriodOfThePublishedSamplesAreThoseOfTheRows)
{
    struct Case {
        const char* name;
        std::string setUp;
        double wavelength, period;  // m, s
        int slowdown;
        int frames;
    } cases[] = {
        {"T 1 s", OnRow(2, Repeat("key Left\n", 45)), 0.12, 1.0, 1, 110},
        // 0.94 frames a period at 30 frames a second: 13 times slower gives 12.2 frames.
        {"T 0.03 s", OnRow(2, Repeat("key Left\n", 76)), 0.12, 1.0 / 32, 13, 50},
        {"shortest wavelength", OnRow(1, "key Home\n"), 0.02, 2.4, 1, 700},
        {"longest wavelength", OnRow(1, "key End\n"), 0.25, 2.4, 1, 220},
    };
    for (const Case& c : cases) {
        RunHere(OpenProgressive + c.setUp + "key F2\nwait 1\nkey F8\n" + "wait " +
                std::to_string(c.frames) + "\n");
        ASSERT_NEAR(SectionLayout.rows[2].value, c.period, 1e-9) << c.name;
        ASSERT_NEAR(SectionLayout.rows[1].value * 0.01, c.wavelength, 1e-9) << c.name;
        EXPECT_EQ(Slowdown(), c.slowdown) << c.name;
        const PublishedGraph* g = GraphOfBox(TransverseTop);
        ASSERT_NE(g, nullptr) << c.name;
        const std::vector<Frame> frames = Frames(*g);
        ASSERT_GT(frames.size(), size_t{10}) << c.name;
        // A frame is a thirtieth of a second, slowed: T 1 s takes 30 frames, T 0.03 s 12.2.
        EXPECT_NEAR(frames[1].t - frames[0].t, 1.0 / (30.0 * c.slowdown), 1e-12) << c.name;

        // Every particle's first upward pass through rest, one period after the wave reached
        // it: the passes move along the row at lambda / T.
        double sx = 0, st = 0, sxx = 0, sxt = 0;
        int n = 0;
        for (int i = 0; i < ParticleCount; ++i) {
            const std::vector<double> passes = UpwardCrossings(frames, i);
            ASSERT_FALSE(passes.empty()) << c.name << " particle " << i;
            const double x = frames.back().x[i];
            sx += x, st += passes[0], sxx += x * x, sxt += x * passes[0], ++n;
            if (i == 0) {
                ASSERT_GE(passes.size(), size_t{2}) << c.name;
                EXPECT_NEAR(passes[1] - passes[0], c.period, 0.005 * c.period) << c.name;
            }
        }
        const double secondsPerMetre = (n * sxt - sx * st) / (n * sxx - sx * sx);
        EXPECT_NEAR(1.0 / secondsPerMetre, c.wavelength / c.period, 0.01 * c.wavelength / c.period)
            << c.name;
    }
    ResetProgramState();
}

TEST(WavesInModelTime, WavelengthStopsAtTwoParticleDistances)
{
    // A drag from the slider's position far past the left end of its track (x 135 is 0).
    const std::string drag = "move 303 40\ndown\nwait 1\nmove 120 40\nwait 3\nup\nwait 1\n";
    struct Case {
        const char* name;
        std::string open, setUp;
        bool classic;
        int position;
    } cases[] = {
        {"progressive, Home", OpenProgressive, OnRow(1, "key Home\n"), false, 28},
        {"progressive, arrows", OpenProgressive, OnRow(1, Repeat("key Left\n", 80)), false, 28},
        {"progressive, drag", OpenProgressive, drag, false, 28},
        {"standing, Home", OpenStanding, OnRow(1, "key Home\n"), false, 28},
        {"standing, arrows", OpenStanding, OnRow(1, Repeat("key Left\n", 80)), false, 28},
        {"classic, arrows", OpenProgressive, OnRow(1, Repeat("key Left\n", 84)), true, 0},
    };
    for (const Case& c : cases) {
        RunHere(c.open + c.setUp + "wait 1\n", c.classic);
        EXPECT_EQ(SectionLayout.rows[1].position, c.position) << c.name;
        EXPECT_DOUBLE_EQ(SectionLayout.rows[1].value, c.position / 14.0) << c.name;
    }
    ResetProgramState();
}

TEST(WavesInModelTime, LongitudinalNeighboursNeverPass)
{
    // The largest amplitude with the shortest wavelength and two longer ones, where the
    // neighbours' motions are more alike; long enough for the fronts to cross the row and a
    // period more.
    struct Case {
        const char* name;
        std::string open;
        int wavelengthPosition;
        int frames;
    } cases[] = {
        {"progressive, 2 cm", OpenProgressive, 28, 650},
        {"progressive, 4 cm", OpenProgressive, 56, 400},
        {"progressive, 8 cm", OpenProgressive, 112, 250},
        {"standing, 2 cm", OpenStanding, 28, 650},
        {"standing, 4 cm", OpenStanding, 56, 400},
        {"standing, 8 cm", OpenStanding, 112, 250},
    };
    for (const Case& c : cases) {
        RunHere(c.open + "key End\n" +
                OnRow(1, Repeat("key Left\n", (168 - c.wavelengthPosition) / 2)) +
                "key F3\nwait 1\nkey F8\nwait " + std::to_string(c.frames) + "\n");
        ASSERT_EQ(SectionLayout.rows[1].position, c.wavelengthPosition) << c.name;
        ASSERT_EQ(SectionLayout.rows[0].position, SectionLayout.rows[0].maxPosition) << c.name;
        const PublishedGraph* g = GraphOfBox(LongitudinalTop);
        ASSERT_NE(g, nullptr) << c.name;
        ASSERT_EQ(g->columns.size(), size_t{3});
        // Where the picture puts each particle: its rest column and its displacement along
        // the row, each on its published scale.
        const double along = g->columns[2].scale.pixelsPerUnit;
        double closest = 1e9;
        for (const Frame& f : Frames(*g)) {
            ASSERT_EQ(f.x.size(), size_t{ParticleCount});
            for (int i = 0; i + 1 < ParticleCount; ++i) {
                const double here = g->horizontal.PixelOf(f.x[i]) + f.u[i] * along;
                const double next = g->horizontal.PixelOf(f.x[i + 1]) + f.u[i + 1] * along;
                closest = std::min(closest, next - here);
            }
        }
        // k A at most 0.8: neighbours 33 pixels apart keep at least a fifth of that, and the
        // wave does press them well together.
        EXPECT_GE(closest, 0.2 * 33 - 1e-9) << c.name;
        EXPECT_LT(closest, 0.75 * 33) << c.name;
    }
    ResetProgramState();
}

TEST(WavesInModelTime, PublishedScalesSayWhereTheParticlesAreDrawn)
{
    // In single steps the screen shows the latest frame published.
    for (const auto& [open, key, transverse] :
         {std::tuple{OpenProgressive, "F2", true}, std::tuple{OpenProgressive, "F3", false},
          std::tuple{OpenStanding, "F2", true}, std::tuple{OpenStanding, "F3", false}}) {
        ScratchFolder folder;
        // T 0.5 s: the fronts are well in after 20 frames.
        const std::string script = open + OnRow(2, Repeat("key Left\n", 61)) + "key " + key + "\n" +
                                   Repeat("wait 1\nkey Space\n", 20) + "wait 1\nshot s.png\n";
        ASSERT_EQ(RunHere(folder, script), 0);
        const PublishedGraph* g = GraphOfBox(transverse ? TransverseTop : LongitudinalTop);
        ASSERT_NE(g, nullptr) << key;
        const std::vector<Frame> frames = Frames(*g);
        ASSERT_EQ(frames.size(), size_t{20}) << key;
        const Frame& last = frames.back();
        const std::vector<int> drawn = Displacements(ReadShot(folder / "s.png"), transverse);
        ASSERT_EQ(drawn.size(), size_t{ParticleCount}) << key;
        const PictureScale& u = g->columns[2].scale;
        int moved = 0;
        for (int i = 0; i < ParticleCount; ++i) {
            EXPECT_NEAR(g->horizontal.PixelOf(last.x[i]), RestColumn(i), 1e-9) << key << i;
            // Upward on the screen is toward smaller rows.
            const double published =
                transverse ? RestRow - u.PixelOf(last.u[i]) : u.PixelOf(last.u[i]);
            EXPECT_NEAR(drawn[i], published, 1.0) << key << " particle " << i;
            if (drawn[i] != 0) ++moved;
        }
        EXPECT_GT(moved, 8) << key;
    }
    ResetProgramState();
}

TEST(WavesInModelTime, EachBoxKeepsItsGraphUntilTheBoxesAreClearedAndClassicPublishesNothing)
{
    for (bool classic : {false, true}) {
        // The boxes' graphs at every poll, as the set of their tops, each change once.
        std::vector<std::set<int>> seen;
        ScratchFolder folder;
        const std::string script = OpenProgressive +
                                   "key F2\nwait 1\nkey F8\nwait 5\nkey F3\nwait 1\nkey F8\n"
                                   "wait 5\nkey F2\nwait 3\nkey F6\nwait 3\nkey F3\nwait 3\n"
                                   "key F7\nwait 3\n";
        ASSERT_EQ(RunHere(folder, script, classic,
                          [&] {
                              std::set<int> tops;
                              for (const PublishedGraph& g : PublishedGraphs()) tops.insert(g.top);
                              if (seen.empty() || seen.back() != tops) seen.push_back(tops);
                          }),
                  0);
        const std::vector<std::set<int>> expected =
            classic ? std::vector<std::set<int>>{{}}
                    : std::vector<std::set<int>>{
                          {}, {TransverseTop},   {TransverseTop, LongitudinalTop},
                          {}, {LongitudinalTop}, {}};
        EXPECT_EQ(seen, expected) << (classic ? "classic" : "model time");
    }
    ResetProgramState();
}

TEST(WavesInModelTime, ALongRunKeepsItsLatestFramesWithoutAGap)
{
    // Two minutes and a little more at 30 frames a second.
    RunHere(OpenProgressive + "key F2\nwait 1\nkey F8\nwait 3700\n");
    const PublishedGraph* g = GraphOfBox(TransverseTop);
    ASSERT_NE(g, nullptr);
    const std::vector<Frame> frames = Frames(*g);
    EXPECT_GE(frames.size(), size_t{1800});
    EXPECT_LT(frames.size(), size_t{3600});
    EXPECT_EQ(g->rows.size(), frames.size() * ParticleCount);
    for (size_t k = 1; k < frames.size(); ++k)
        ASSERT_NEAR(frames[k].t - frames[k - 1].t, 1.0 / 30, 1e-9) << k;
    EXPECT_NEAR(frames.back().t, ModelTime(), 1e-12);
    EXPECT_GT(frames.back().t, 120.0);
    ResetProgramState();
}

}  // namespace
