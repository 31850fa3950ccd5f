// SPDX-License-Identifier: GPL-3.0-or-later
// Free oscillations in the model's time, run in the test's process: the samples the screen
// publishes against the physics of the damped oscillator (the damped period, v and a as the
// derivatives that the equation of motion ties to y, v_max = w0 A and a_max = w0^2 A), the
// curves drawn where their published scales say, and nothing of it under --classic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/program_options.h"
#include "screens/free_motion.h"
#include "shell/program_state.h"
#include "tests/support/program_here.h"

namespace {

constexpr double TwoPi = 6.283185307179586;

// From the main menu into the set-up of free oscillations.
// The screen's own drawing is looked at: the instruments are left out of the shots.
const std::string OpenScreen = "instruments off\nwait 2\nkey Enter\nwait 2\n";
// A run key's curve run on to past the graph's right edge (64 frames at 30 a second, 128 when
// slowed twice).
std::string RunOn(const std::string& key)
{
    return "key " + key + "\nwait 1\nkey F8\nwait 140\n";
}

std::string Presses(const std::string& key, int count)
{
    std::string keys;
    for (int i = 0; i < count; ++i) keys += "key " + key + "\n";
    return keys;
}

// The oscillator the panel set, read from its rows when the run ends.
struct Oscillator {
    double amplitude = 0, mass = 0, stiffness = 0, damping = 0;
    double W0() const { return std::sqrt(stiffness / mass); }
    double Wd() const { return std::sqrt(stiffness / mass - damping * damping); }
};

// What a run of the program left: its last published graph, and what the model clock did.
struct Seen {
    std::vector<PublishedGraph> graphs;
    Oscillator oscillator;
    bool graphEverPublished = false;
    size_t graphsAtTheEnd = 0;  // published at the last poll
    double latestModelTime = 0.0;
    int largestSlowdown = 0;
};

// Runs `script` in this process (under --classic with `classic`).
Seen RunHere(const std::string& script, bool classic = false)
{
    ScratchFolder folder;
    Seen seen;
    ResetProgramState();
    SetClassicMode(classic);
    const int exitCode = RunProgramHere(folder, script, [&] {
        if (!PublishedGraphs().empty()) {
            seen.graphs = PublishedGraphs();
            seen.graphEverPublished = true;
        }
        seen.graphsAtTheEnd = PublishedGraphs().size();
        seen.latestModelTime = std::max(seen.latestModelTime, ModelTime());
        seen.largestSlowdown = std::max(seen.largestSlowdown, Slowdown());
        const ParameterRow* rows = SectionLayout.rows;
        seen.oscillator = {rows[0].value, rows[1].value, rows[2].value, rows[3].value};
    });
    EXPECT_EQ(exitCode, 0);
    ResetProgramState();
    return seen;
}

// The times of the maxima of the samples' column `column`, each found between three samples
// by the parabola through them.
std::vector<double> MaximaTimes(const PublishedGraph& graph, size_t column)
{
    std::vector<double> times;
    const auto& rows = graph.rows;
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        const double a = rows[i - 1][column], b = rows[i][column], c = rows[i + 1][column];
        if (!(b > a && b >= c)) continue;
        const double step = rows[i + 1][0] - rows[i][0];
        times.push_back(rows[i][0] + step * 0.5 * (a - c) / (a - 2 * b + c));
    }
    return times;
}

double LargestSize(const PublishedGraph& graph, size_t column)
{
    double largest = 0;
    for (const auto& row : graph.rows) largest = std::max(largest, std::fabs(row[column]));
    return largest;
}

// The mantissa of a clear step: 1, 2 or 5 (anything else for a value that is not one).
double Mantissa(double value)
{
    return value / std::pow(10.0, std::floor(std::log10(value) + 1e-9));
}

TEST(FreeOscillationsModelTime, PublishedSamplesFollowTheDampedOscillator)
{
    struct Case {
        const char* name;
        std::string setUp;  // from the amplitude row
        int slowdown;       // the least whole factor giving the damped period 12 frames
    } cases[] = {
        {"undamped, the highest amplitude", "key End\n", 1},
        {"damped at b = 2", "key End\n" + Presses("Down", 3) + "key End\n", 1},
        // m 0.04 kg: T = 0.28 s takes 8.4 frames, so the run is slowed twice.
        {"a light mass, slowed", "key Down\n" + Presses("Left", 35) + "key Up\nkey End\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = RunHere(OpenScreen + c.setUp + RunOn("F2") + RunOn("F3") + RunOn("F4"));
        ASSERT_EQ(seen.graphs.size(), 1u);
        const PublishedGraph& graph = seen.graphs[0];
        const Oscillator& o = seen.oscillator;
        ASSERT_GT(o.amplitude, 0.01);
        const double dampedPeriod = TwoPi / o.Wd();
        EXPECT_EQ(seen.largestSlowdown, c.slowdown);
        EXPECT_GE(dampedPeriod * 30 * c.slowdown, LeastFramesPerPeriod);

        // t = 0 at the first column, the period row's 233 pixels a second.
        EXPECT_EQ(graph.kind, GraphKind::Curves);
        EXPECT_DOUBLE_EQ(graph.horizontal.origin, 122);
        EXPECT_DOUBLE_EQ(graph.horizontal.pixelsPerUnit, 233);
        ASSERT_EQ(graph.columns.size(), 4u);
        const char* symbols[] = {"t", "y", "v", "a"};
        const int colours[] = {-1, 12, 11, 13};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(graph.columns[k].quantity.symbol, symbols[k]);
            EXPECT_EQ(graph.columns[k].colour, colours[k]);
        }

        // A row a frame, from t = 0 to the frame that reaches the graph's right edge (column
        // 615, 2.116 s), each a frame of real time slowed apart; every curve drawn in each.
        const auto& rows = graph.rows;
        const double frame = 1.0 / (30.0 * c.slowdown);
        ASSERT_GE(rows.size(), 3u);
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_NEAR(rows[i][0], static_cast<double>(i) * frame, 1e-9) << i;
            for (size_t k = 1; k < 4; ++k) ASSERT_FALSE(std::isnan(rows[i][k])) << i << " " << k;
        }
        const double edge = (615 - 122) / 233.0;
        EXPECT_GE(rows.back()[0], edge);
        EXPECT_LT(rows.back()[0] - frame, edge);

        // Released at A; each row keeps the equation of motion, so v and a are y's true
        // derivatives, phases and all.
        EXPECT_NEAR(rows[0][1], o.amplitude, 1e-12);
        const double w0 = o.W0(), b = o.damping;
        for (const auto& row : rows)
            EXPECT_NEAR(row[3] + 2 * b * row[2] + w0 * w0 * row[1], 0.0,
                        1e-9 * w0 * w0 * o.amplitude);

        // The maxima of y stand one damped period apart, which differs from the undamped
        // period by 1.5 % at b = 2.
        const std::vector<double> maxima = MaximaTimes(graph, 1);
        ASSERT_GE(maxima.size(), 3u);
        const double measured = (maxima.back() - maxima.front()) / static_cast<double>(maxima.size() - 1);
        EXPECT_NEAR(measured, dampedPeriod, 0.002 * dampedPeriod);
        if (b > 0) {
            EXPECT_GT(measured - TwoPi / w0, 0.01 * dampedPeriod);
        }

        // Undamped, v and a reach w0 A and w0^2 A (within the 2 % that sampling 16 or 17
        // frames a period may miss of a peak).
        if (b == 0) {
            EXPECT_NEAR(LargestSize(graph, 2), w0 * o.amplitude, 0.02 * w0 * o.amplitude);
            EXPECT_NEAR(LargestSize(graph, 3), w0 * w0 * o.amplitude,
                        0.02 * w0 * w0 * o.amplitude);
        }

        // y on the spring figure's scale (875 pixels a metre); v and a on scales whose clear
        // full value at the half height of the graph holds their largest value, so each
        // curve fills between 40 % and all of the room on the narrower side of the zero line.
        const PictureScale& zero = graph.columns[1].scale;
        EXPECT_DOUBLE_EQ(zero.pixelsPerUnit, 875);
        const double room = std::min(zero.origin - 128, 294 - zero.origin) - 1;
        for (size_t k = 2; k < 4; ++k) {
            const PictureScale& scale = graph.columns[k].scale;
            EXPECT_DOUBLE_EQ(scale.origin, zero.origin);
            const double full = room / scale.pixelsPerUnit;
            const double m = Mantissa(full);
            EXPECT_TRUE(std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 ||
                        std::fabs(m - 5) < 1e-9)
                << full;
            const double drawn = LargestSize(graph, k) * scale.pixelsPerUnit;
            EXPECT_LE(drawn, room + 0.5) << k;
            EXPECT_GE(drawn, 0.39 * room) << k;
        }
    }
}

// Each curve drawn alone (F6 clears the graph between them) stands, column by column, on the
// row its published scale gives for the motion at that column's time.
TEST(FreeOscillationsModelTime, DrawnCurvesStandWhereTheirScalesSay)
{
    const std::string script = OpenScreen + "key End\n" + Presses("Down", 3) + "key End\n" +
                               RunOn("F2") + "shot y.png\nkey F6\n" + RunOn("F3") +
                               "shot v.png\nkey F6\n" + RunOn("F4") + "shot a.png\n";
    ScratchFolder folder;
    std::vector<PublishedGraph> graphs;
    Oscillator o;
    ResetProgramState();
    ASSERT_EQ(RunProgramHere(folder, script, [&] {
                  if (!PublishedGraphs().empty()) graphs = PublishedGraphs();
                  const ParameterRow* rows = SectionLayout.rows;
                  o = {rows[0].value, rows[1].value, rows[2].value, rows[3].value};
              }),
              0);
    ResetProgramState();
    ASSERT_EQ(graphs.size(), 1u);
    struct Curve {
        const char* shot;
        size_t column;
        int colour;  // section palette value
    } curves[] = {{"y.png", 1, 0x3E}, {"v.png", 2, 0x3C}, {"a.png", 3, 0x39}};
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.shot);
        const Shot shot = ReadShot(folder / c.shot);
        const PictureScale& scale = graphs[0].columns[c.column].scale;
        int columns = 0;
        for (int x = 124; x <= 612; x += 4, ++columns) {
            const double t = graphs[0].horizontal.ValueAt(x);
            const FreeMotion m = FreeMotionAt(o.amplitude, o.damping, o.W0(), t);
            const double value = c.column == 1 ? m.y : c.column == 2 ? m.v : m.a;
            const int row = static_cast<int>(std::lround(scale.PixelOf(value)));
            bool found = false;
            for (int y = row - 2; y <= row + 2; ++y)
                found = found || shot.At(x, y) == EgaColour(c.colour);
            EXPECT_TRUE(found) << "column " << x << ", row " << row;
        }
        EXPECT_GT(columns, 100);
    }
}

// Under --classic nothing is published and the model clock stands; without it the same run
// publishes its graph and the clock runs, slowed twice for the light mass, and F10 takes the
// graph away with the screen.
TEST(FreeOscillationsModelTime, ClassicPublishesNothingAndKeepsNoModelTime)
{
    const std::string run = OpenScreen + "key Down\n" + Presses("Left", 35) + "key Up\n" +
                            "key End\nkey F2\nwait 1\nkey F8\nwait 30\n";
    const std::string leave = "key F10\nwait 2\n";
    const Seen classic = RunHere(run, true);
    EXPECT_FALSE(classic.graphEverPublished);
    EXPECT_EQ(classic.latestModelTime, 0.0);
    EXPECT_EQ(classic.largestSlowdown, 1);
    const Seen modelTime = RunHere(run + leave);
    EXPECT_TRUE(modelTime.graphEverPublished);
    EXPECT_EQ(modelTime.graphsAtTheEnd, 0u);
    EXPECT_NEAR(modelTime.latestModelTime, 31 / 60.0, 2 / 60.0);
    EXPECT_EQ(modelTime.largestSlowdown, 2);
}

}  // namespace
