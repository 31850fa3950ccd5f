// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments over made-up graphs: ticks on the pixels of their values, the values under
// the pointer on curves, a figure and particles, a drag's differences, the marker and the
// measurement cleared by F6 and F7, the state dump's fields, the poll's clicks on a graph, and
// nothing at all under --classic.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/app_state.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "instruments/graph_readout.h"
#include "instruments/instruments_overlay.h"
#include "instruments/instruments_state.h"
#include "instruments/model_clock.h"
#include "instruments/scale_ticks.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/mouse_driver.h"
#include "platform/program_options.h"
#include "shell/program_state_dump.h"
#include "tests/unit/instruments_test_graphs.h"
#include "tests/unit/screens_test_setup.h"

namespace {

using test_graphs::Amplitude;
using test_graphs::Omega;

class Instruments : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartScreenGraphics(KMITY_DATA_DIR);
        AppState.sectionCode = 1;
        InstallInstruments();
    }
    void TearDown() override
    {
        SetClassicMode(false);
        SetLanguage(Language::Slovak);
        StopScreenGraphics();
    }
};

uint8_t OverlayAt(int x, int y) { return PagePixels(OverlayPage)[y * ScreenWidth + x]; }

// One poll's view of the pointer, as the command input hands it over, and the poll's end.
void Poll(int x, int y, uint16_t buttons, uint8_t command = 0)
{
    InstrumentsSeePointer(static_cast<int16_t>(x), static_cast<int16_t>(y), buttons);
    InstrumentsAfterPoll(command, command != 0, false);
}

std::map<std::string, double> AsMap(const std::vector<NamedValue>& values)
{
    return {values.begin(), values.end()};
}

bool IsClearStep(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
           std::fabs(mantissa - 5) < 1e-6;
}

TEST(ScaleTicks, TicksAreAClearStepApartOnThePixelsOfTheirValues)
{
    struct Case {
        PictureScale scale;
        int from, to, spacing;
    };
    const Case cases[] = {
        {{100.0, 100.0}, 100, 638, 30},     // a time axis, 100 px/s
        {{210.0, -2000.0}, 140, 294, 12},   // y in m, upward
        {{-3.0, 37.3}, 0, 639, 45},         // an odd density and origin
        {{90.0, 12345.6}, 0, 300, 20},      // small values
    };
    for (const Case& c : cases) {
        const ScaleTicks ticks = TicksOf(c.scale, c.from, c.to, c.spacing);
        ASSERT_GE(ticks.ticks.size(), 2u);
        EXPECT_TRUE(IsClearStep(ticks.step)) << ticks.step;
        EXPECT_GE(ticks.step * std::fabs(c.scale.pixelsPerUnit), c.spacing - 1e-9);
        EXPECT_LT(ticks.step * std::fabs(c.scale.pixelsPerUnit), 2.5 * c.spacing + 1e-9)
            << "the least clear step that leaves the room";
        for (const Tick& t : ticks.ticks) {
            EXPECT_LE(std::fabs(t.pixel - c.scale.PixelOf(t.value)), 0.5);
            EXPECT_NEAR(std::remainder(t.value, ticks.step), 0.0, 1e-9 * ticks.step);
            EXPECT_TRUE(t.pixel >= std::min(c.from, c.to) && t.pixel <= std::max(c.from, c.to));
        }
    }
}

TEST_F(Instruments, DrawnTicksStandWithinAPixelOfTheirValues)
{
    const PublishedGraph graph = test_graphs::FreeOscillation();
    PublishGraph(graph);
    // The screen's drawing settings are its own again after the overlay is drawn.
    SetActivePage(1);
    SetViewPort(110, 0, 638, 130, true);
    SetColor(7);
    SetTextJustify(CenterText, CenterText);
    Poll(5, 5, 0);
    EXPECT_EQ(GetActivePage(), 1);
    EXPECT_EQ(GetViewSettings().x1, 110);
    EXPECT_EQ(GetViewSettings().y2, 130);
    EXPECT_EQ(GetColor(), 7);
    EXPECT_EQ(GetTextSettings().horiz, CenterText);
    // The time axis on the zero line, in white: its ticks reach 2 pixels below it, the labels
    // start 4 (the y scale's axis line crosses the row in the curve's colour).
    std::vector<int> columns;
    for (int x = graph.left; x <= graph.right; ++x)
        if (OverlayAt(x, 212) == 15) columns.push_back(x);
    ASSERT_GE(columns.size(), 4u);
    const double step = graph.horizontal.ValueAt(columns[1]) - graph.horizontal.ValueAt(columns[0]);
    EXPECT_TRUE(IsClearStep(std::round(step * 1000) / 1000)) << step;
    for (int x : columns) {
        const double value = graph.horizontal.ValueAt(x);
        const double nearest = std::round(value / step) * step;
        EXPECT_LE(std::fabs(graph.horizontal.PixelOf(nearest) - x), 1.0) << "tick at x " << x;
    }
    // The y scale's ticks, 3 pixels long right of x 103, below its caption.
    std::vector<int> rows;
    for (int y = graph.top + 14; y <= graph.bottom; ++y)
        if (OverlayAt(104, y) == 14) rows.push_back(y);
    ASSERT_GE(rows.size(), 3u);
    const PictureScale& up = graph.columns[1].scale;
    const double ystep = std::fabs(up.ValueAt(rows[1]) - up.ValueAt(rows[0]));
    EXPECT_TRUE(IsClearStep(std::round(ystep * 1e5) / 1e5)) << ystep;
    for (int y : rows)
        EXPECT_LE(std::fabs(up.PixelOf(std::round(up.ValueAt(y) / ystep) * ystep) - y), 1.0);
}

TEST_F(Instruments, TheReadoutGivesTheValuesOfEachKindOfGraphUnderThePointer)
{
    PublishGraph(test_graphs::FreeOscillation(2.0));
    const PublishedGraph& curves = PublishedGraphs()[0];
    const double w = Omega();
    // x 215: t = 1.15 s, between the samples of 1.133 and 1.167 s.
    std::vector<ReadValue> values = ReadoutAt(curves, 215, 200);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0].value, 1.15, 1e-12);
    EXPECT_NEAR(values[1].value, Amplitude * std::cos(w * 1.15), 2e-4);
    EXPECT_NEAR(values[2].value, -w * Amplitude * std::sin(w * 1.15), 2e-3);
    EXPECT_NEAR(values[3].value, -w * w * Amplitude * std::cos(w * 1.15), 1e-2);
    // Beyond the drawn curves there is only the time.
    values = ReadoutAt(curves, 500, 200);
    EXPECT_NEAR(values[0].value, 4.0, 1e-12);
    EXPECT_TRUE(std::isnan(values[1].value));

    const PublishedGraph figure = test_graphs::Lissajous();
    const std::vector<double>& sample = figure.rows[10];
    values = ReadoutAt(figure, static_cast<int>(std::lround(figure.horizontal.PixelOf(sample[1]))) + 1,
                       static_cast<int>(std::lround(figure.columns[2].scale.PixelOf(sample[2]))));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[0].value, sample[0]);
    EXPECT_DOUBLE_EQ(values[1].value, sample[1]);
    EXPECT_DOUBLE_EQ(values[2].value, sample[2]);

    const PublishedGraph particles = test_graphs::Particles();
    values = ReadoutAt(particles, 163, 120);  // nearest the particle at 3 cm (x 160)
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[0].value, 0.5);
    EXPECT_DOUBLE_EQ(values[1].value, 0.03);
    EXPECT_NEAR(values[2].value, 0.01 * std::sin(2.0 * test_graphs::Pi * 0.03 / 0.08), 1e-15);

    // Through the pointer, by symbol; off the graph nothing.
    std::vector<NamedValue> named;
    Poll(215, 200, 0);
    ASSERT_TRUE(PointerReadout(named));
    EXPECT_EQ(AsMap(named).count("a"), 1u);
    EXPECT_NEAR(AsMap(named)["t"], 1.15, 1e-12);
    // A second run drawn over the first (t from 0 again, twice the amplitude): the values
    // under the pointer are the new curve's once it passes there, as read afresh.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 30.0;
        AppendSamples(0, {t, 2 * Amplitude * std::cos(w * t), 0.0, 0.0});
        Poll(215, 200, 0);
        ASSERT_TRUE(PointerReadout(named));
        const std::vector<ReadValue> fresh = ReadoutAt(PublishedGraphs()[0], 215, 200);
        for (const ReadValue& v : fresh)
            EXPECT_EQ(AsMap(named)[PublishedGraphs()[0].columns[v.column].quantity.symbol], v.value);
    }
    EXPECT_NEAR(AsMap(named)["y"], 2 * Amplitude * std::cos(w * 1.15), 4e-4);
    // The time axis moved on (the graph shows 1 s later): the same pixel is a later time.
    PublishedGraphs()[0].horizontal.origin -= 100.0;
    Poll(215, 200, 0);
    ASSERT_TRUE(PointerReadout(named));
    EXPECT_NEAR(AsMap(named)["t"], 2.15, 1e-12);
    // Near the graph's lower right corner the box stands left of and above the pointer.
    Poll(630, 290, 0);
    EXPECT_EQ(OverlayAt(630 - 15, 290 - 15), 0) << "the box's face";
    for (int y = 280; y < 320; ++y)
        for (int x = 625; x < 640; ++x)
            if (y >= 289 || x >= 629) {
                ASSERT_NE(OverlayAt(x, y), 0) << x << ", " << y;
            }
    Poll(50, 200, 0);
    EXPECT_FALSE(PointerReadout(named));
}

TEST_F(Instruments, ADragMeasuresTheDifferencesOfTheCurveUnderThePressAndStaysAfterRelease)
{
    PublishGraph(test_graphs::FreeOscillation());
    // At t = 1 s the velocity curve passes y 138 (v = 0.181 m/s), nearest the press at y 130.
    Poll(200, 130, 1);
    Poll(260, 190, 1);
    Poll(320, 250, 1);
    std::vector<NamedValue> m;
    ASSERT_TRUE(CurrentMeasurement(m));
    EXPECT_EQ(m.size(), 2u);
    EXPECT_NEAR(AsMap(m)["dt"], 1.2, 1e-12);
    EXPECT_NEAR(AsMap(m)["dv"], -0.3, 1e-12);
    EXPECT_FALSE(InstrumentsState.pointer.marker) << "a drag pins no marker";
    Poll(320, 250, 0);
    EXPECT_TRUE(CurrentMeasurement(m)) << "the measurement stays after the release";
    EXPECT_NE(OverlayAt(260, 190), OverlayClear) << "its line is drawn";
    // Dragged off the graph, the end stays on its edge.
    Poll(200, 200, 1);
    EXPECT_FALSE(CurrentMeasurement(m)) << "a new press starts afresh";
    Poll(200, 340, 1);
    ASSERT_TRUE(CurrentMeasurement(m));
    EXPECT_NEAR(AsMap(m)["dy"], (294 - 200) / -2000.0, 1e-12);
    Poll(200, 340, 0);
}

TEST_F(Instruments, AClickPinsAMarkerThatF6AndF7Clear)
{
    PublishGraph(test_graphs::FreeOscillation());
    for (uint8_t key : {ScanCode::F6, ScanCode::F7}) {
        Poll(300, 180, 1);
        Poll(300, 180, 0);
        ASSERT_TRUE(InstrumentsState.pointer.marker);
        Poll(30, 30, 0);  // the pointer leaves the graph: the marker's cross stays
        EXPECT_NE(OverlayAt(296, 180), OverlayClear);
        Poll(30, 30, 0, key);
        EXPECT_FALSE(InstrumentsState.pointer.marker);
        EXPECT_EQ(OverlayAt(296, 180), OverlayClear);
    }
    // Another key leaves it.
    Poll(300, 180, 1);
    Poll(300, 180, 0);
    Poll(30, 30, 0, ScanCode::F5);
    EXPECT_TRUE(InstrumentsState.pointer.marker);
}

TEST_F(Instruments, APressOnAGraphIsNoClickOfThePollWhileTheKeyBarKeepsItsButtons)
{
    PublishGraph(test_graphs::FreeOscillation());
    MouseDriverMoveAbsolute(300, 200);
    MouseDriverSetButtons(1);
    AppState.command = 0;
    const uint64_t before = ClockMilliseconds();
    ReadCommand(25, 3, false);
    EXPECT_EQ(ClockMilliseconds(), before) << "no pause for a repeated click";
    EXPECT_FALSE(AppState.inputEvent);
    MouseDriverMoveAbsolute(340, 330);  // dragged onto the key bar's F6: still the measurement
    ReadCommand(25, 3, false);
    EXPECT_EQ(AppState.command, 0);
    MouseDriverSetButtons(0);
    ReadCommand(25, 3, false);
    MouseDriverSetButtons(1);  // a press that begins on the key bar is the key's
    ReadCommand(25, 3, false);
    EXPECT_TRUE(IsCommand(ScanCode::F6));
    MouseDriverSetButtons(0);
}

TEST_F(Instruments, TheStateDumpTellsTimeSlowdownReadoutAndMeasurement)
{
    nlohmann::json dump;
    FillProgramStateDump(dump);
    EXPECT_EQ(dump["modelTime"], 0.0);
    EXPECT_EQ(dump["slowdown"], 1);
    EXPECT_TRUE(dump["readout"].is_null());
    EXPECT_TRUE(dump["measurement"].is_null());

    StartModelTime(0.1);
    AdvanceModelTime();
    PublishGraph(test_graphs::FreeOscillation(3.0));
    Poll(200, 130, 1);
    Poll(320, 250, 1);
    FillProgramStateDump(dump);
    EXPECT_NEAR(dump["modelTime"].get<double>(), 1.0 / 120, 1e-12);
    EXPECT_EQ(dump["slowdown"], 4);
    EXPECT_NEAR(dump["readout"]["t"].get<double>(), 2.2, 1e-12);
    EXPECT_NEAR(dump["readout"]["y"].get<double>(), Amplitude * std::cos(Omega() * 2.2), 2e-4);
    EXPECT_NEAR(dump["measurement"]["dt"].get<double>(), 1.2, 1e-12);
    EXPECT_TRUE(dump["measurement"].contains("dv"));

    Poll(320, 250, 0);
    Poll(500, 200, 0);
    FillProgramStateDump(dump);
    EXPECT_NEAR(dump["readout"]["t"].get<double>(), 4.0, 1e-12);
    EXPECT_TRUE(dump["readout"]["v"].is_null()) << "no curve drawn at 4 s";

    SetClassicMode(true);
    FillProgramStateDump(dump);
    EXPECT_EQ(dump["modelTime"], 0.0);
    EXPECT_EQ(dump["slowdown"], 1);
    EXPECT_TRUE(dump["readout"].is_null());
    EXPECT_TRUE(dump["measurement"].is_null());
}

TEST_F(Instruments, ClassicDrawsNothingOnTheOverlayAndTakesNoPress)
{
    SetClassicMode(true);
    StartModelTime(0.1);
    PublishGraph(test_graphs::FreeOscillation());
    Poll(300, 180, 1);
    Poll(350, 200, 1);
    Poll(350, 200, 0);
    EXPECT_FALSE(InstrumentsSeePointer(300, 180, 1));
    DrawInstruments();
    const uint8_t* overlay = PagePixels(OverlayPage);
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i)
        ASSERT_EQ(overlay[i], OverlayClear) << "pixel " << i % ScreenWidth << ", " << i / ScreenWidth;
    std::vector<NamedValue> m;
    EXPECT_FALSE(CurrentMeasurement(m));
}

}  // namespace
