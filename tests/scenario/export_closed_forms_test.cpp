// SPDX-License-Identifier: GPL-3.0-or-later
// Every demonstration's data export against the physics it shows: the program is run headless
// as a student would use it (the screen opened from the main menu, its rows set with the keys,
// a run let go on), the CSV its `export` line writes is read back as a spreadsheet reads it,
// and what it holds is measured against the closed forms of the parameters the state dump
// gives: the damped period, v_max = ω0 A and a_max = ω0² A; the static amplitude F / k and the
// resonance peak; the periods of the parallel curves and their sum; the Lissajous ratio; the
// wave's speed λ / T, its period and the nodes of the standing wave.
//
// A headless frame is 1/30 s of model time divided by the run's slowdown; the tolerances below
// follow from how many samples a period the run gives, as each check says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/csv_reader.h"
#include "tests/support/program_run.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Six significant digits a number: a cell is within this part of its value.
constexpr double CellRounding = 5e-6;

std::string Keys(const std::string& key, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "key " + key + "\n";
    return lines;
}

// The keys that open item `item` of the main menu.
std::string OpenItem(int item) { return "wait 2\n" + Keys("Down", item) + "key Enter\nwait 2\n"; }

// One graph of the export: its notes, its columns' names ("y [m]") and its samples, NaN where
// a cell is empty.
struct Block {
    std::vector<std::string> notes, names;
    std::vector<std::vector<double>> rows;

    size_t Column(const std::string& name) const
    {
        const auto at = std::find(names.begin(), names.end(), name);
        EXPECT_NE(at, names.end()) << "no column " << name;
        return at == names.end() ? 0 : static_cast<size_t>(at - names.begin());
    }
    // The samples (first column, `column`) where `column` has a value.
    std::vector<std::pair<double, double>> Curve(const std::string& name) const
    {
        const size_t column = Column(name);
        std::vector<std::pair<double, double>> curve;
        for (const auto& row : rows)
            if (!std::isnan(row[column])) curve.emplace_back(row[0], row[column]);
        return curve;
    }
};

// What a run left: the parameter rows' values of its last state dump and the export's blocks.
struct Export {
    std::vector<double> rows;
    int slowdown = 0;
    std::vector<Block> blocks;
};

// Runs `keys` in `language` and exports at the end; the export is read with that language's
// separator and decimal sign, and must hold the program's and the screen's names first and
// then blocks of notes, names and numbers.
void RunAndExport(const std::string& language, const std::string& keys, Export& out)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, "language " + language + "\n" + keys + "state end.json\nexport data.csv\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadStateDump(folder / "end.json");
    for (const auto& row : state["rows"]) out.rows.push_back(row["value"].get<double>());
    out.slowdown = state["slowdown"].get<int>();

    std::ifstream file(folder / "data.csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const bool english = language == "en";
    const auto lines = ReadCsv(text.str(), english ? ',' : ';');
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[1].size(), 1u);
    for (size_t at = 2; at < lines.size(); ++at) {
        if (lines[at] == std::vector<std::string>{""}) {
            out.blocks.emplace_back();
            continue;
        }
        ASSERT_FALSE(out.blocks.empty()) << "no empty line before the first graph";
        Block& block = out.blocks.back();
        if (block.names.empty() && lines[at].size() == 1) {
            block.notes.push_back(lines[at][0]);
        } else if (block.names.empty()) {
            block.names = lines[at];
        } else {
            ASSERT_EQ(lines[at].size(), block.names.size()) << "line " << at;
            std::vector<double>& row = block.rows.emplace_back();
            for (const std::string& cell : lines[at])
                row.push_back(cell.empty() ? NaN : CellValue(cell, english ? '.' : ','));
        }
    }
    for (const Block& block : out.blocks) EXPECT_FALSE(block.rows.empty());
}

// The times of the maxima of a curve, each the vertex of the parabola through the highest
// sample and its two neighbours (samples equally spaced).
std::vector<double> MaximaTimes(const std::vector<std::pair<double, double>>& curve)
{
    std::vector<double> times;
    for (size_t i = 1; i + 1 < curve.size(); ++i) {
        const double a = curve[i - 1].second, b = curve[i].second, c = curve[i + 1].second;
        if (!(b > a && b >= c)) continue;
        const double step = curve[i + 1].first - curve[i].first;
        times.push_back(curve[i].first + step * 0.5 * (a - c) / (a - 2 * b + c));
    }
    return times;
}

// The times at which a curve changes sign, linearly between its samples.
std::vector<double> ZeroCrossings(const std::vector<std::pair<double, double>>& curve)
{
    std::vector<double> times;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto [t0, y0] = curve[i - 1];
        const auto [t1, y1] = curve[i];
        if ((y0 < 0) != (y1 < 0) && y1 != 0.0) times.push_back(t0 + (t1 - t0) * y0 / (y0 - y1));
    }
    return times;
}

// The mean spacing of a rising series of times: first to last over the gaps between them.
double MeanSpacing(const std::vector<double>& times)
{
    if (times.size() < 2) return NaN;
    return (times.back() - times.front()) / static_cast<double>(times.size() - 1);
}

double LargestSize(const std::vector<std::pair<double, double>>& curve)
{
    double largest = 0;
    for (const auto& [t, value] : curve) largest = std::max(largest, std::fabs(value));
    return largest;
}

TEST(ExportClosedForms, FreeOscillationsPeriodAndPeaks)
{
    // From the amplitude row, where the set-up starts; each run's curve drawn across the whole
    // graph (2.12 s, 128 frames when slowed twice).
    struct Case {
        const char* language;
        std::string setUp;
    } cases[] = {
        {"sk", "key End\n" + Keys("Down", 3) + "key End\n"},  // A and b at their highest
        {"en", "key End\n"},                                  // undamped
        // m = 0.04 kg: T = 0.28 s, 8.4 frames, so the run is slowed twice.
        {"cs", "key Down\n" + Keys("Left", 35) + "key Up\nkey End\n"},
    };
    std::string runs;
    for (const char* key : {"F2", "F3", "F4"})
        runs += std::string("key ") + key + "\nwait 1\nkey F8\nwait 140\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Export data;
        ASSERT_NO_FATAL_FAILURE(RunAndExport(c.language, OpenItem(0) + c.setUp + runs, data));
        ASSERT_EQ(data.blocks.size(), 1u);
        const Block& graph = data.blocks[0];
        const double amplitude = data.rows[0], m = data.rows[1], k = data.rows[2], b = data.rows[3];
        const double w0 = std::sqrt(k / m), wd = std::sqrt(w0 * w0 - b * b);
        const auto y = graph.Curve("y [m]");
        ASSERT_GT(y.size(), 60u);
        // A sample a frame of model time.
        const double frame = y[1].first - y[0].first;
        EXPECT_NEAR(frame, 1.0 / (30.0 * data.slowdown), 1e-6);

        // The maxima of y one damped period apart. At 16 or 17 samples a period a parabola's
        // vertex stands within 0.15 % of a period of the true maximum (0.015 % undamped; the
        // damped curve's maxima lean), so over three and more maxima the mean spacing is
        // within 0.2 %; at b = 2 s⁻¹ it is 1.5 % longer than 2π/ω0.
        const std::vector<double> maxima = MaximaTimes(y);
        ASSERT_GE(maxima.size(), 3u);
        const double period = 2 * Pi / wd;
        EXPECT_NEAR(MeanSpacing(maxima), period, 0.002 * period)
            << "2π/ω0 = " << 2 * Pi / w0 << " s";
        if (b > 0) continue;

        // Undamped, the largest sample of v falls short of ω0 A by at most 1 - cos(ω0 Δt / 2)
        // (the peak half a frame from a sample); a is sampled at its peak at t = 0.
        const double vMax = w0 * amplitude, aMax = w0 * w0 * amplitude;
        const double shortfall = 1 - std::cos(w0 * frame / 2);
        const double v = LargestSize(graph.Curve("v [m/s]"));
        const double a = LargestSize(graph.Curve("a [m/s²]"));
        EXPECT_LE(v, vMax * (1 + CellRounding));
        EXPECT_GE(v, vMax * (1 - shortfall - CellRounding));
        EXPECT_NEAR(a, aMax, aMax * CellRounding);
    }
}

// A number after `label` in a note such as "A1: b = 1.000 1/s, F = 0.171 N", and half a unit
// of its last digit (what the note's rounding may hide).
double NoteValue(const std::string& note, const std::string& label, double& halfUnit)
{
    const size_t at = note.find(label);
    EXPECT_NE(at, std::string::npos) << note;
    if (at == std::string::npos) return NaN;
    std::string number;
    size_t decimals = 0;
    bool fraction = false;
    for (size_t i = at + label.size(); i < note.size(); ++i) {
        const char c = note[i];
        if (c == '.' || c == ',') {
            fraction = true;
            number += '.';
        } else if (c >= '0' && c <= '9') {
            number += c;
            decimals += fraction;
        } else {
            break;
        }
    }
    halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    return std::stod(number);
}

TEST(ExportClosedForms, ForcedOscillationsStaticAmplitudeAndResonancePeak)
{
    // Two resonance curves: the force raised to 0.171 N (b 1 s⁻¹), then after F9 a weaker
    // damping; each sweep goes up to Ω = 27 s⁻¹.
    const std::string keys = OpenItem(1) + Keys("Right", 30) + "key F2\nkey F8\nwait 1300\n" +
                             "key F9\nwait 2\n" + Keys("Left", 20) + "key F2\nkey F8\nwait 1300\n";
    Export data;
    ASSERT_NO_FATAL_FAILURE(RunAndExport("sk", keys, data));
    // The resonance curves and their zoom window around ω0.
    ASSERT_EQ(data.blocks.size(), 2u);
    const double force = data.rows[0], m = data.rows[1], k = data.rows[2];
    const double w0Squared = k / m;
    int staticChecks = 0, peakChecks = 0;
    for (const Block& graph : data.blocks) {
        ASSERT_EQ(graph.notes.size(), 2u);
        for (const std::string& note : graph.notes) {
            SCOPED_TRACE(note);
            const std::string name = note.substr(0, note.find(':'));
            double bHalf = 0, fHalf = 0;
            const double b = NoteValue(note, "b = ", bHalf), f = NoteValue(note, "F = ", fHalf);
            const auto curve = graph.Curve(name + " [m]");
            ASSERT_GT(curve.size(), 20u);
            // At Ω = 0 the static amplitude: F / k of the note's F within its rounding, and of
            // the force row's F (the same for every curve) to the cell's digits.
            if (curve.front().first == 0.0) {
                EXPECT_NEAR(curve.front().second, f / k, fHalf / k + f / k * CellRounding);
                EXPECT_NEAR(curve.front().second, force / k, force / k * CellRounding);
                ++staticChecks;
            }
            // The peak: the vertex of the parabola through the highest sample and its
            // neighbours. The sweep steps 0.13 s⁻¹ there; on the closed form A(Ω) of this
            // oscillator with b of 0.7 s⁻¹ and more that vertex stands within 0.01 of a step
            // of the peak, wherever the samples fall. Allowed: 0.02 of a step, and what the
            // note's rounding of b moves the peak (dΩ = 2 b db / Ω).
            size_t top = 0;
            for (size_t i = 0; i < curve.size(); ++i)
                if (curve[i].second > curve[top].second) top = i;
            ASSERT_GT(top, 0u);
            ASSERT_LT(top + 1, curve.size());
            const double step = curve[top + 1].first - curve[top].first;
            const double a = curve[top - 1].second, p = curve[top].second,
                         c = curve[top + 1].second;
            const double peak = curve[top].first + step * 0.5 * (a - c) / (a - 2 * p + c);
            const double resonance = std::sqrt(w0Squared - 2 * b * b);
            EXPECT_NEAR(peak, resonance, 0.02 * step + 2 * b * bHalf / resonance)
                << "ω0 = " << std::sqrt(w0Squared);
            ++peakChecks;
        }
    }
    EXPECT_EQ(staticChecks, 2);
    EXPECT_EQ(peakChecks, 4);
}

TEST(ExportClosedForms, CompositionsPeriodsSumAndLissajousRatio)
{
    {
        SCOPED_TRACE("parallel");
        // ω2 at its highest, 35 s⁻¹: the runs are slowed three times, 90 samples a second,
        // 223 frames for the graph's 2.475 s.
        std::string keys = OpenItem(2) + Keys("Down", 4) + "key End\n";
        for (const char* key : {"F2", "F3", "F4"})
            keys += std::string("key ") + key + "\nkey Space\nkey F8\nwait 240\n";
        Export data;
        ASSERT_NO_FATAL_FAILURE(RunAndExport("sk", keys, data));
        ASSERT_EQ(data.blocks.size(), 1u);
        const Block& graph = data.blocks[0];
        const double w1 = data.rows[3], w2 = data.rows[4];
        // Zero crossings found linearly between samples 0.39 rad apart in phase (35 s⁻¹) are
        // within 0.02 % of a period; over 13 periods and more the mean is within 0.1 %.
        const struct {
            const char* name;
            double omega;
        } curves[] = {{"y1 [m]", w1}, {"y2 [m]", w2}};
        for (const auto& curve : curves) {
            const double period = 2 * Pi / curve.omega;
            const double measured = 2 * MeanSpacing(ZeroCrossings(graph.Curve(curve.name)));
            EXPECT_NEAR(measured, period, 0.001 * period) << curve.name;
        }
        const size_t y1 = graph.Column("y1 [m]"), y2 = graph.Column("y2 [m]"),
                     y = graph.Column("y [m]");
        ASSERT_GT(graph.rows.size(), 200u);
        for (const auto& row : graph.rows)
            ASSERT_NEAR(
                row[y], row[y1] + row[y2],
                CellRounding * (std::fabs(row[y]) + std::fabs(row[y1]) + std::fabs(row[y2])))
                << "t " << row[0];
    }
    {
        SCOPED_TRACE("perpendicular");
        // ω of y (vertical) from 15 to 20 s⁻¹, of x to its highest 35 s⁻¹, δ moved on a bit:
        // the figure of 7 : 4 closes after 2π/5 s, 113 frames slowed three times.
        const std::string keys = OpenItem(3) + Keys("Right", 25) + "key Down\nkey End\n" +
                                 "key Down\n" + Keys("Right", 3) +
                                 "key F4\nkey Space\nkey F8\nwait 300\n";
        Export data;
        ASSERT_NO_FATAL_FAILURE(RunAndExport("sk", keys, data));
        ASSERT_EQ(data.blocks.size(), 1u);
        const Block& figure = data.blocks[0];
        const double wy = data.rows[0], wx = data.rows[1];
        // The figure's samples are 0.035 rad apart at 35 s⁻¹: each crossing is good to 1e-7
        // of a period; allowed: 0.1 % of the ratio.
        const double x = 1 / MeanSpacing(ZeroCrossings(figure.Curve("x [m]")));
        const double y = 1 / MeanSpacing(ZeroCrossings(figure.Curve("y [m]")));
        EXPECT_NEAR(x / y, wx / wy, 0.001 * wx / wy);
    }
}

// The samples of the waves' export, frame by frame: each frame's t and the particles' x and u.
struct WaveFrames {
    std::vector<double> t;
    std::vector<double> x;               // rest positions, m
    std::vector<std::vector<double>> u;  // u[particle][frame], m
};

WaveFrames FramesOf(const Block& graph)
{
    WaveFrames frames;
    const size_t t = graph.Column("t [s]"), x = graph.Column("x [m]"), u = graph.Column("u [m]");
    for (const auto& row : graph.rows) {
        if (frames.t.empty() || row[t] != frames.t.back()) frames.t.push_back(row[t]);
        const auto at = std::find(frames.x.begin(), frames.x.end(), row[x]);
        const size_t particle = static_cast<size_t>(at - frames.x.begin());
        if (at == frames.x.end()) {
            frames.x.push_back(row[x]);
            frames.u.emplace_back();
        }
        frames.u[particle].push_back(row[u]);
    }
    for (const auto& series : frames.u) EXPECT_EQ(series.size(), frames.t.size());
    return frames;
}

std::vector<std::pair<double, double>> Series(const WaveFrames& frames, size_t particle)
{
    std::vector<std::pair<double, double>> series;
    for (size_t k = 0; k < frames.t.size(); ++k)
        series.emplace_back(frames.t[k], frames.u[particle][k]);
    return series;
}

TEST(ExportClosedForms, WavesSpeedPeriodAndNodes)
{
    // Set-up rows: A, λ (cm), T (s); T from 2.4 s to 1 s, 30 frames a period. A parabola's
    // vertex through three samples 1/30 of a period apart stands within 3e-5 of a period of
    // the true maximum.
    const std::string periodOneSecond = "key Down\nkey Down\n" + Keys("Left", 45);
    {
        SCOPED_TRACE("progressive");
        // λ at its highest, 25 cm: the first crest runs along the 16 cm row in 0.64 s.
        const std::string keys = OpenItem(4) + "key Down\nkey End\nkey Up\n" + periodOneSecond +
                                 "key F2\nwait 1\nkey F8\nwait 120\n";
        Export data;
        ASSERT_NO_FATAL_FAILURE(RunAndExport("sk", keys, data));
        ASSERT_EQ(data.blocks.size(), 1u);
        const WaveFrames frames = FramesOf(data.blocks[0]);
        ASSERT_EQ(frames.x.size(), 17u);
        const double wavelength = data.rows[1] / 100, period = data.rows[2];
        // The first crest: the time it passes each particle, the next maximum after it passed
        // the one before; the speed is one over the slope of those times along the row.
        double sx = 0, st = 0, sxx = 0, sxt = 0, previous = -1;
        const double n = static_cast<double>(frames.x.size());
        for (size_t i = 0; i < frames.x.size(); ++i) {
            const std::vector<double> maxima = MaximaTimes(Series(frames, i));
            const auto next =
                std::find_if(maxima.begin(), maxima.end(), [&](double t) { return t > previous; });
            ASSERT_NE(next, maxima.end()) << "particle " << i;
            previous = *next;
            sx += frames.x[i];
            st += *next;
            sxx += frames.x[i] * frames.x[i];
            sxt += frames.x[i] * *next;
            // Each particle's maxima a period apart, within 0.01 %.
            EXPECT_NEAR(MeanSpacing(maxima), period, 1e-4 * period) << "particle " << i;
        }
        // Crest times good to 3e-5 s over the 0.64 s: the speed within 0.1 %.
        const double speed = (n * sxx - sx * sx) / (n * sxt - sx * st);
        EXPECT_NEAR(speed, wavelength / period, 0.001 * wavelength / period);
    }
    {
        SCOPED_TRACE("standing");
        // λ from 12 to 8 cm: the two waves entering at the ends in phase leave an antinode in
        // the middle of the row and nodes λ/4 either side of it, λ/2 apart (at 2, 6, 10 and
        // 14 cm), each particle swinging with 2A |cos(2π d / λ)| at distance d from the middle
        // once both waves have reached it (16 cm at λ/T = 8 cm/s: 2 s).
        const std::string keys = OpenItem(5) + "key Down\n" + Keys("Left", 28) + "key Up\n" +
                                 periodOneSecond + "key F2\nwait 1\nkey F8\nwait 150\n";
        Export data;
        ASSERT_NO_FATAL_FAILURE(RunAndExport("sk", keys, data));
        ASSERT_EQ(data.blocks.size(), 1u);
        const WaveFrames frames = FramesOf(data.blocks[0]);
        ASSERT_EQ(frames.x.size(), 17u);
        const double amplitude = data.rows[0] / 100, wavelength = data.rows[1] / 100,
                     period = data.rows[2];
        const double middle = (frames.x.front() + frames.x.back()) / 2;
        const double reached = (frames.x.back() - frames.x.front()) / (wavelength / period);
        ASSERT_GT(frames.t.back(), reached + period);
        int nodes = 0;
        for (size_t i = 0; i < frames.x.size(); ++i) {
            double swing = 0;
            for (size_t k = 0; k < frames.t.size(); ++k)
                if (frames.t[k] >= reached) swing = std::max(swing, std::fabs(frames.u[i][k]));
            const double envelope =
                2 * amplitude * std::fabs(std::cos(2 * Pi * (frames.x[i] - middle) / wavelength));
            // Over a period and more, sampled 30 times a period, the largest |u| falls short of
            // the envelope by at most 1 - cos(π/30) = 0.55 %; at a node it is 0.
            const bool node = envelope < 1e-9;
            nodes += node;
            if (node)
                EXPECT_LT(swing, 1e-6 * amplitude) << "node at x " << frames.x[i];
            else
                EXPECT_NEAR(swing, envelope, 0.006 * envelope) << "x " << frames.x[i];
        }
        EXPECT_EQ(nodes, 4);
    }
}

}  // namespace
