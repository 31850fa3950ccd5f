// SPDX-License-Identifier: GPL-3.0-or-later
// What the two composition screens give the instruments while model time runs, run in this
// process: the samples of the parallel curves against their closed forms (the periods from
// the rows, the sum's amplitude at equal frequencies) and the scale they stand on, the
// Lissajous figure's frequency ratio recovered from its samples, the samples standing where
// the picture draws them, the model clock a run starts and steps, when the graphs are
// published and cleared, and nothing of it under --classic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/program_options.h"
#include "shell/program_state.h"
#include "tests/support/program_here.h"
#include "tests/support/program_run.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int16_t ParallelCode = 4, PerpendicularCode = 5;

// Keys that open each screen from the main menu.
// The screens' own drawing is looked at: the instruments are left out of the shots.
const std::string OpenParallel = "instruments off\nwait 2\nkey Down\nkey Down\nkey Enter\nwait 2\n";
const std::string OpenPerpendicular = "instruments off\nwait 2\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 2\n";

std::string Repeat(const std::string& line, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

// A run of `key` from its first frame on, running on for `frames` frames.
std::string RunOn(const std::string& key, int frames)
{
    return "key " + key + "\nkey Space\nkey F8\nwait " + std::to_string(frames) + "\n";
}

// What a run in this process leaves: the graphs published at its last poll on `screen`.
struct Published {
    std::vector<PublishedGraph> graphs;
    int exitCode = -1;
};

Published RunHere(const ScratchFolder& folder, const std::string& script, int16_t screen)
{
    Published seen;
    ResetProgramState();
    seen.exitCode = RunProgramHere(folder, script, [&] {
        if (AppState.sectionCode == screen) seen.graphs = PublishedGraphs();
    });
    ResetProgramState();
    return seen;
}

// The times at which column `column` changes sign between two samples, interpolated.
std::vector<double> ZeroCrossings(const PublishedGraph& graph, size_t column)
{
    std::vector<double> crossings;
    const std::vector<double>* previous = nullptr;
    for (const std::vector<double>& row : graph.rows) {
        if (std::isnan(row[column])) continue;
        if (previous != nullptr && ((*previous)[column] < 0) != (row[column] < 0) &&
            row[column] != 0.0) {
            const double t0 = (*previous)[0], t1 = row[0];
            const double y0 = (*previous)[column], y1 = row[column];
            crossings.push_back(t0 + (t1 - t0) * y0 / (y0 - y1));
        }
        previous = &row;
    }
    return crossings;
}

// The angular frequency that the zero crossings of a column give (half a period apart).
double FrequencyFromCrossings(const PublishedGraph& graph, size_t column)
{
    const std::vector<double> crossings = ZeroCrossings(graph, column);
    if (crossings.size() < 2) return 0.0;
    const double halfPeriod =
        (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
    return Pi / halfPeriod;
}

double LargestMagnitude(const PublishedGraph& graph, size_t column)
{
    double largest = 0.0;
    for (const std::vector<double>& row : graph.rows)
        if (!std::isnan(row[column])) largest = std::max(largest, std::fabs(row[column]));
    return largest;
}

// Every `every`-th sample of `column` stands on the shot where its graph's scales put it, in
// the colour of its curve; gives the number of samples looked at.
int ExpectSamplesDrawn(const PublishedGraph& graph, size_t across, size_t up, int colour,
                       const Shot& shot, int every)
{
    int looked = 0;
    for (size_t r = 0; r < graph.rows.size(); r += static_cast<size_t>(every)) {
        const std::vector<double>& row = graph.rows[r];
        if (std::isnan(row[up]) || std::isnan(row[across])) continue;
        const long x = std::lround(graph.horizontal.PixelOf(row[across]));
        const long y = std::lround(graph.columns[up].scale.PixelOf(row[up]));
        EXPECT_EQ(shot.At(static_cast<int>(x), static_cast<int>(y)), EgaColour(colour))
            << "sample " << r << " at t " << row[0] << ": pixel (" << x << ", " << y << ")";
        ++looked;
    }
    return looked;
}

// Section palette values of the curve colours 12 (y1), 13 (y2) and 11 (y, the trace).
constexpr int Yellow = 0x3E, LightBlue = 0x39, LightRed = 0x3C;

TEST(CompositionInstruments, ParallelCurvesFollowTheirPeriodsAndStandWhereTheyAreDrawn)
{
    ScratchFolder folder;
    // The second angular frequency from 15 to 25 s⁻¹; A1 = A2 = 0.035 m, δ = 0. Its period,
    // 0.25 s, is 7.5 frames: the runs are twice slower, 150 frames for the graph's 2.475 s.
    const Published seen = RunHere(folder,
                                   OpenParallel + Repeat("key Down", 4) + Repeat("key Right", 50) +
                                       RunOn("F2", 160) + "shot y1.png\n" + RunOn("F3", 160) +
                                       "shot y2.png\n" + RunOn("F4", 160) + "shot y.png\n",
                                   ParallelCode);
    ASSERT_EQ(seen.exitCode, 0);
    ASSERT_EQ(seen.graphs.size(), 1u);
    const PublishedGraph& graph = seen.graphs[0];
    EXPECT_EQ(graph.kind, GraphKind::Curves);
    ASSERT_EQ(graph.columns.size(), 4u);
    const char* symbols[] = {"t", "y1", "y2", "y"};
    const char* units[] = {"s", "m", "m", "m"};
    const int colours[] = {-1, 12, 13, 11};
    for (size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(graph.columns[c].quantity.symbol, symbols[c]);
        EXPECT_EQ(graph.columns[c].quantity.unit, units[c]);
        EXPECT_EQ(graph.columns[c].colour, colours[c]);
    }
    // 200 pixels a second from the curves' first column; different frequencies: the sum can
    // reach A1 + A2 = 0.07 m, whose clear step 0.1 m stands 66 pixels above the zero line.
    EXPECT_DOUBLE_EQ(graph.horizontal.origin, 122.0);
    EXPECT_DOUBLE_EQ(graph.horizontal.pixelsPerUnit, 200.0);
    for (size_t c = 1; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(graph.columns[c].scale.origin, 224.0);
        EXPECT_NEAR(graph.columns[c].scale.pixelsPerUnit, -660.0, 1e-9);
    }

    // All three curves drawn across the whole graph, on shared times in order.
    ASSERT_GT(graph.rows.size(), 160u);
    EXPECT_EQ(graph.rows.front()[0], 0.0);
    EXPECT_NEAR(graph.rows.back()[0], 2.475, 1e-9);
    for (size_t r = 1; r < graph.rows.size(); ++r) {
        const std::vector<double>& row = graph.rows[r];
        ASSERT_GT(row[0], graph.rows[r - 1][0]);
        ASSERT_FALSE(std::isnan(row[1]) || std::isnan(row[2]) || std::isnan(row[3])) << r;
        EXPECT_NEAR(row[3], row[1] + row[2], 1e-12) << "the sum at t " << row[0];
        // Pieces of at most 3 pixels: at most 0.015 s apart.
        EXPECT_LE(row[0] - graph.rows[r - 1][0], 0.015 + 1e-12);
    }
    EXPECT_NEAR(FrequencyFromCrossings(graph, 1), 15.0, 15.0 * 1e-3);
    EXPECT_NEAR(FrequencyFromCrossings(graph, 2), 25.0, 25.0 * 1e-3);
    EXPECT_NEAR(LargestMagnitude(graph, 1), 0.035, 0.035 * 0.01);
    EXPECT_NEAR(LargestMagnitude(graph, 2), 0.035, 0.035 * 0.01);

    // Each curve, seen right after its run, passes through its samples.
    EXPECT_GT(ExpectSamplesDrawn(graph, 0, 1, Yellow, ReadShot(folder / "y1.png"), 7), 20);
    EXPECT_GT(ExpectSamplesDrawn(graph, 0, 2, LightBlue, ReadShot(folder / "y2.png"), 7), 20);
    EXPECT_GT(ExpectSamplesDrawn(graph, 0, 3, LightRed, ReadShot(folder / "y.png"), 7), 20);
}

TEST(CompositionInstruments, SumOfEqualFrequenciesHasTheAmplitudeOfThePhasors)
{
    struct Case {
        const char* name;
        std::string setUp;
        double a1, a2, delta;  // m, m, units of pi
        double fullScale;      // m, at 66 pixels from the zero line
    } cases[] = {
        {"in phase", "", 0.035, 0.035, 0.0, 0.1},
        {"a quarter period apart", "key Down\nkey Down\n" + Repeat("key Right", 40), 0.035, 0.035,
         0.5, 0.05},
        // The sum (0.015 m) is smaller than A1: the scale is A1's.
        {"opposite, unequal",
         "key Down\n" + Repeat("key Left", 15) + "key Down\n" + Repeat("key Right", 80), 0.035,
         0.02, 1.0, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const Published seen =
            RunHere(folder, OpenParallel + c.setUp + RunOn("F4", 40), ParallelCode);
        ASSERT_EQ(seen.exitCode, 0);
        ASSERT_EQ(seen.graphs.size(), 1u);
        const PublishedGraph& graph = seen.graphs[0];
        ASSERT_GT(graph.rows.size(), 50u);
        const double amplitude =
            std::sqrt(c.a1 * c.a1 + c.a2 * c.a2 + 2.0 * c.a1 * c.a2 * std::cos(Pi * c.delta));
        EXPECT_NEAR(LargestMagnitude(graph, 3), amplitude, 0.01 * c.a1);
        EXPECT_NEAR(FrequencyFromCrossings(graph, 3), 15.0, 15.0 * 1e-3);
        EXPECT_NEAR(graph.columns[3].scale.pixelsPerUnit, -66.0 / c.fullScale, 1e-9);
        // Only the sum was drawn.
        EXPECT_TRUE(std::isnan(graph.rows[5][1]) && std::isnan(graph.rows[5][2]));
    }
}

TEST(CompositionInstruments, LissajousRatioFromTheFiguresZeroCrossings)
{
    // Each row's key presses move it by 0.2 s⁻¹ (or 0.0125 for δ); negative ones go left.
    struct Case {
        int stepsOfFirst, stepsOfSecond, stepsOfPhase;
        double omega1, omega2;  // vertical, horizontal, s⁻¹
    } cases[] = {
        {25, 75, 20, 20.0, 30.0},   // 2:3, δ = 0.25
        {25, -25, 20, 20.0, 10.0},  // 2:1
        {75, 25, 40, 30.0, 20.0},   // 3:2, δ = 0.5
    };
    auto Steps = [](int steps) {
        return steps < 0 ? Repeat("key Left", -steps) : Repeat("key Right", steps);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.omega1) + " : " + std::to_string(c.omega2));
        ScratchFolder folder;
        const Published seen = RunHere(folder,
                                       OpenPerpendicular + Steps(c.stepsOfFirst) + "key Down\n" +
                                           Steps(c.stepsOfSecond) + "key Down\n" +
                                           Steps(c.stepsOfPhase) + RunOn("F4", 60) + "shot s.png\n",
                                       PerpendicularCode);
        ASSERT_EQ(seen.exitCode, 0);
        ASSERT_EQ(seen.graphs.size(), 1u);
        const PublishedGraph& figure = seen.graphs[0];
        EXPECT_EQ(figure.kind, GraphKind::Figure);
        ASSERT_EQ(figure.columns.size(), 3u);
        EXPECT_EQ(figure.columns[1].quantity.symbol, "x");
        EXPECT_EQ(figure.columns[2].quantity.symbol, "y");
        EXPECT_EQ(figure.columns[2].quantity.unit, "m");
        // The horizontal oscillation is x, the vertical one y.
        const double across = FrequencyFromCrossings(figure, 1);
        const double up = FrequencyFromCrossings(figure, 2);
        EXPECT_NEAR(across / up, c.omega2 / c.omega1, 0.005 * c.omega2 / c.omega1);
        EXPECT_NEAR(LargestMagnitude(figure, 1), 0.05, 0.0005);
        EXPECT_NEAR(LargestMagnitude(figure, 2), 0.04, 0.0004);
        // The samples cover the figure once: from 0 until it closes after 2π over the
        // frequencies' common divisor (10 s⁻¹ or 15 s⁻¹ here), though the run went on.
        const double closing = 2.0 * Pi / std::gcd(int(c.omega1), int(c.omega2));
        EXPECT_EQ(figure.rows.front()[0], 0.0);
        EXPECT_LE(figure.rows.back()[0], closing + 1e-9);
        EXPECT_GT(figure.rows.back()[0], closing - 0.01);
        EXPECT_GT(ExpectSamplesDrawn(figure, 1, 2, LightRed, ReadShot(folder / "s.png"), 5), 20);
    }
}

TEST(CompositionInstruments, ARunStartsTheModelClockSlowedAsItsShortestPeriodNeeds)
{
    struct Case {
        const char* name;
        std::string script;  // up to the run's key
        int16_t screen;
        int slowdown;
    } cases[] = {
        {"parallel, defaults: 0.42 s is 12.6 frames", OpenParallel + "key F2\n", ParallelCode, 1},
        // 2π/35 s is 5.4 frames at 30 a second: 3 times slower gives 16.
        {"parallel, the first at 35 s⁻¹",
         OpenParallel + Repeat("key Down", 3) + Repeat("key Right", 100) + "key F3\n", ParallelCode,
         3},
        {"perpendicular, both",
         OpenPerpendicular + "key Down\n" + Repeat("key Right", 100) + "key F4\n",
         PerpendicularCode, 3},
        // The horizontal oscillation does not move in a run of the vertical one alone.
        {"perpendicular, the vertical alone",
         OpenPerpendicular + "key Down\n" + Repeat("key Right", 100) + "key F2\n",
         PerpendicularCode, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        // The model time at each poll of the run: it waits for the first step, takes two
        // single steps, then runs on.
        std::vector<double> times;
        std::vector<int> slowdowns;
        bool inRun = false;
        ResetProgramState();
        const int exitCode = RunProgramHere(
            folder, c.script + "wait 3\nkey Space\nwait 3\nkey Space\nwait 3\nkey F8\nwait 5\n",
            [&] {
                if (AppState.sectionCode != c.screen) return;
                if (ModelTime() > 0.0) inRun = true;
                if (!inRun) return;
                times.push_back(ModelTime());
                slowdowns.push_back(Slowdown());
            });
        ResetProgramState();
        ASSERT_EQ(exitCode, 0);
        const double frame = 1.0 / (30.0 * c.slowdown);
        ASSERT_GE(times.size(), 10u);
        EXPECT_EQ(slowdowns.front(), c.slowdown);
        // One frame for each step, and no more while the run waits.
        EXPECT_NEAR(times[0], frame, 1e-12);
        EXPECT_NEAR(times[3], frame, 1e-12);
        EXPECT_NEAR(times[4], 2.0 * frame, 1e-12);
        // Running on: a frame a poll.
        EXPECT_NEAR(times.back() - times[times.size() - 2], frame, 1e-12);
    }
}

TEST(CompositionInstruments, WhenTheGraphsArePublishedAndCleared)
{
    struct Case {
        const char* name;
        std::string script;
        int16_t screen;
        size_t graphs;
        bool samples;
    } cases[] = {
        {"parallel set-up: nothing shown", OpenParallel + "key Right\n", ParallelCode, 0, false},
        {"parallel run", OpenParallel + RunOn("F2", 5), ParallelCode, 1, true},
        {"parallel F6 clears the graph", OpenParallel + RunOn("F2", 5) + "key F6\nwait 1\n",
         ParallelCode, 1, false},
        {"parallel F9 keeps the graph", OpenParallel + RunOn("F2", 5) + "key F9\nwait 1\n",
         ParallelCode, 1, true},
        {"parallel F7 rebuilds the screen without it",
         OpenParallel + RunOn("F2", 5) + "key F7\nwait 1\n", ParallelCode, 0, false},
        {"perpendicular run of one oscillation: an empty figure",
         OpenPerpendicular + RunOn("F3", 5), PerpendicularCode, 1, false},
        {"perpendicular trace", OpenPerpendicular + RunOn("F4", 5), PerpendicularCode, 1, true},
        {"perpendicular trace kept by a run without one",
         OpenPerpendicular + RunOn("F4", 5) + RunOn("F2", 5), PerpendicularCode, 1, true},
        {"perpendicular F9 rebuilds the screen without it",
         OpenPerpendicular + RunOn("F4", 5) + "key F9\nwait 1\n", PerpendicularCode, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const Published seen = RunHere(folder, c.script, c.screen);
        ASSERT_EQ(seen.exitCode, 0);
        ASSERT_EQ(seen.graphs.size(), c.graphs);
        if (c.graphs > 0) {
            EXPECT_EQ(!seen.graphs[0].rows.empty(), c.samples);
        }
    }
}

TEST(CompositionInstruments, UnderClassicNothingIsPublishedAndTheModelClockStaysStill)
{
    struct Case {
        std::string script;
        int colour;  // of the curve or trace the runs draw
    } cases[] = {
        {OpenParallel + RunOn("F2", 20) + "key F6\nkey F4\nkey Space\nkey F8\nwait 20\n", LightRed},
        {OpenPerpendicular + RunOn("F4", 20) + RunOn("F2", 5), LightRed},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        int published = 0, timed = 0;
        ResetProgramState();
        SetClassicMode(true);
        const int exitCode = RunProgramHere(folder, c.script + "shot s.png\n", [&] {
            if (!PublishedGraphs().empty()) ++published;
            if (ModelTime() != 0.0 || Slowdown() != 1) ++timed;
        });
        SetClassicMode(false);
        ResetProgramState();
        ASSERT_EQ(exitCode, 0);
        // The runs drew.
        const Shot shot = ReadShot(folder / "s.png");
        int drawn = 0;
        for (int y = 84; y <= 294; ++y)
            for (int x = 120; x <= 634; ++x) drawn += shot.At(x, y) == EgaColour(c.colour);
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(published, 0);
        EXPECT_EQ(timed, 0);
    }
}

}  // namespace
