// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the frequency sweep of forced oscillations: the steady amplitude it leaves
// against the physics of a driven damped oscillator, the step width near and away from
// resonance, the curve point and its magnified copy on both pages, the end of the sweep, and
// the sweeps without force, where the amplitude formula may have no finite value (no mass,
// resonance without damping).
#include <gtest/gtest.h>

#include "tests/support/screens_by_number.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "platform/program_options.h"
#include "screens/forced_oscillations.h"
#include "screens/section_frame.h"
#include "tests/unit/screens_test_setup.h"

namespace {

constexpr int FirstCurveColour = 11;
constexpr double Pi = 3.14159265358979323846;

int Pixel(int page, int x, int y) { return PagePixels(page)[y * ScreenWidth + x]; }

std::vector<uint8_t> Page(int page)
{
    return std::vector<uint8_t>(PagePixels(page), PagePixels(page) + ScreenWidth * ScreenHeight);
}

// Screen x of the driving frequency 0: the curve stands on the scale of row 5's slider.
constexpr int CurveZeroX = 135;

// True when the pixel lies where the curve and its zoom may draw: from the curve's viewport
// (135, 130) - (344, 319) to the zoom box and the sweep row.
bool InCurveArea(int x, int y) { return x >= CurveZeroX && x <= 638 && y >= 130 && y <= 319; }

// The forced-oscillation frame with the defaults, then the set-up changes `changes` (row,
// number of steps of +2 or -2), as the arrow keys make them.
struct Change {
    int16_t row;
    int count;
};

class Sweep : public ::testing::Test {
protected:
    void SetUp() override { StartScreenGraphics(KMITY_DATA_DIR); }
    void TearDown() override { StopScreenGraphics(); }

    void Prepare(const std::vector<Change>& changes)
    {
        BuildSectionScreen(Section::ForcedOscillations);
        SetPanelCoupling(ForcedOscillationCoupling);
        for (const Change& change : changes) {
            AppState.selectedRow = change.row;
            const int16_t step = change.count > 0 ? 2 : -2;
            for (int i = 0; i < (change.count > 0 ? change.count : -change.count); ++i)
                ChangeParameter(step, change.row);
        }
        // What the start of a run leaves: the sweep at 0 with the static amplitude F / k in
        // millimetres, the amplitude from now on computed.
        AppState.sectionCode = ForcedRunningCode;
        AppState.sweepStep = 2;
        const ParameterRow* rows = SectionLayout.rows;
        AppState.massOffset = static_cast<int16_t>(1000 * rows[0].value / rows[2].value);
        SectionLayout.rows[5].position = 0;
        SectionLayout.rows[5].value = 0.0;
        previousX = 0;
        previousY = static_cast<int16_t>(AppState.springStretch + 25 - AppState.massOffset);
        SetViewPort(110, 170, 638, 330, true);
    }

    // Steps until row 5 stands at `position` (or the sweep stops moving, or has taken more
    // steps than the track has positions).
    void StepTo(int position, int16_t colour)
    {
        for (int steps = 0; SectionLayout.rows[5].position < position; ++steps) {
            if (steps > 350) {
                ADD_FAILURE() << "the sweep did not reach " << position;
                return;
            }
            const int before = SectionLayout.rows[5].position;
            ResonanceStep(previousX, previousY, colour);
            if (SectionLayout.rows[5].position == before) break;
        }
    }

    int16_t previousX = 0, previousY = 0;
};

// Defaults with the force raised to position 20 (F = 0.057 N, m = 0.146 kg, k = 20 N/m,
// b = 1 s^-1, so w0 = 11.704 s^-1 at position 90). The amplitudes in millimetres are
// A = F / (m sqrt((w0^2 - W^2)^2 + 4 b^2 W^2)); at W = 0 this is the static deflection F / k,
// at W = w0 the peak F / (2 m b w0).
TEST_F(Sweep, AmplitudeStepWidthAndCurvePointAlongTheSweep)
{
    struct Case {
        int position;
        int16_t amplitude;  // millimetres, truncated
        int16_t nextStep;   // 1 within 5 s^-1 of w0
    } cases[] = {
        {2, 2, 2},                 // W 0.26: hardly more than the static deflection, 2.857 mm
        {40, 3, 2},                // W 5.19
        {52, 4, 1},                // W 6.75: the first position within the band
        {66, 5, 1},  {90, 16, 1},  // W 11.69: the peak, 16.72 mm at W = w0
        {110, 5, 1}, {128, 2, 1},  // W 16.62: the last position within the band
        {129, 2, 2},               // W 16.75
        {209, 0, 2},               // W 27.14: the end of the sweep
    };
    Prepare({{0, 10}});
    ASSERT_EQ(SectionLayout.rows[4].position, 90);
    const int axis = 130 + AppState.springStretch + 25;
    for (const Case& c : cases) {
        StepTo(c.position, FirstCurveColour);
        ASSERT_EQ(SectionLayout.rows[5].position, c.position);
        EXPECT_EQ(AppState.massOffset, c.amplitude) << "at " << c.position;
        EXPECT_EQ(AppState.sweepStep, c.nextStep) << "at " << c.position;
        EXPECT_EQ(previousX, c.position);
        EXPECT_EQ(previousY, axis - 130 - c.amplitude);
        for (int page = 0; page < PageCount; ++page) {
            EXPECT_EQ(Pixel(page, CurveZeroX + c.position, axis - c.amplitude), FirstCurveColour)
                << "page " << page << " at " << c.position;
        }
    }
}

// Near resonance each segment is copied into the zoom box, three times wider around
// positions 52..128 and two and a half times higher above a base line 172 below its top.
TEST_F(Sweep, MagnifiedCurveNearResonanceOnBothPages)
{
    Prepare({{0, 10}});
    StepTo(90, FirstCurveColour);
    ASSERT_EQ(AppState.massOffset, 16);
    const int zoomX = 401 + 3 * (90 - (90 - 38));
    const int zoomY = 132 + 172 - 5 * 16 / 2;
    for (int page = 0; page < PageCount; ++page) {
        EXPECT_EQ(Pixel(page, zoomX, zoomY), FirstCurveColour) << "page " << page;
        // The copy is drawn 3 pixels thick.
        EXPECT_EQ(Pixel(page, zoomX, zoomY - 1), FirstCurveColour) << "page " << page;
        EXPECT_EQ(Pixel(page, zoomX, zoomY + 1), FirstCurveColour) << "page " << page;
        EXPECT_NE(Pixel(page, zoomX, zoomY - 4), FirstCurveColour) << "page " << page;
    }
    // Away from resonance nothing reaches the zoom box: before position 52 the amplitude
    // stays at 2..4 mm, below the box's visible height.
    Prepare({{0, 10}});
    const std::vector<uint8_t> before = Page(0);
    StepTo(50, FirstCurveColour);
    const std::vector<uint8_t> after = Page(0);
    for (int y = 132; y <= 288; ++y) {
        for (int x = 401; x <= 633; ++x) {
            ASSERT_EQ(after[y * ScreenWidth + x], before[y * ScreenWidth + x]) << x << "," << y;
        }
    }
}

// At the end of row 5 a step is refused: the sweep stays at 209 and both pages stay as they
// were.
TEST_F(Sweep, EndOfTheSweepDrawsNothingNew)
{
    Prepare({{0, 10}});
    StepTo(210, FirstCurveColour);
    ASSERT_EQ(SectionLayout.rows[5].position, 209);
    const std::vector<uint8_t> page0 = Page(0), page1 = Page(1);
    for (int i = 0; i < 5; ++i) ResonanceStep(previousX, previousY, FirstCurveColour);
    EXPECT_EQ(SectionLayout.rows[5].position, 209);
    EXPECT_EQ(Page(0), page0);
    EXPECT_EQ(Page(1), page1);
    // Both pages carry the same curve, to its last column.
    for (int x = CurveZeroX; x <= 344; ++x) {
        for (int y = 130; y <= 294; ++y) {
            ASSERT_EQ(Pixel(0, x, y), Pixel(1, x, y)) << x << "," << y;
        }
    }
}

// Under --classic colour numbers past 15 keep their low four bits: the sixth curve, colour
// 16, is black.
TEST_F(Sweep, CurveColourWrapsToItsLowFourBitsUnderClassic)
{
    SetClassicMode(true);
    Prepare({{0, 10}});
    StepTo(90, 16);
    const int y = 130 + AppState.springStretch + 25 - AppState.massOffset;
    EXPECT_EQ(Pixel(0, CurveZeroX + 90, y), 0);
    EXPECT_EQ(Pixel(1, CurveZeroX + 90, y), 0);
}

// Without mass, and at exact resonance without damping, the amplitude formula has no finite
// value, but the force is then held at 0, and no force gives no amplitude: the curve lies on
// the axis and nothing is drawn outside the curve's area on either page.
TEST_F(Sweep, NoForceWhereTheFormulaHasNoValueLeavesTheCurveOnTheAxis)
{
    struct Case {
        const char* name;
        std::vector<Change> changes;
        int held;       // a position where the formula's denominator is 0
        int heldUntil;  // a later position where it is not, or -1
    } cases[] = {
        // Mass 0: every position.
        {"no mass", {{1, -49}}, 2, -1},
        // m = 0.2 kg, k = 20 N/m: w0 = 10 s^-1 exactly, which position 77 hits; b = 0.
        {"undamped resonance", {{1, 21}, {3, -58}}, 77, 78},
    };
    for (const Case& c : cases) {
        Prepare(c.changes);
        const std::vector<uint8_t> page0 = Page(0), page1 = Page(1);
        StepTo(c.held, FirstCurveColour);
        ASSERT_EQ(SectionLayout.rows[5].position, c.held) << c.name;
        EXPECT_EQ(SectionLayout.rows[0].value, 0.0) << c.name;
        EXPECT_EQ(AppState.massOffset, 0) << c.name;
        EXPECT_EQ(previousY, AppState.springStretch + 25) << c.name;
        if (c.heldUntil >= 0) {
            StepTo(c.heldUntil, FirstCurveColour);
            EXPECT_EQ(AppState.massOffset, 0) << c.name;
        }
        StepTo(210, FirstCurveColour);
        for (int page = 0; page < PageCount; ++page) {
            const std::vector<uint8_t>& before = page == 0 ? page0 : page1;
            const std::vector<uint8_t> after = Page(page);
            for (int y = 0; y < ScreenHeight; ++y) {
                for (int x = 0; x < ScreenWidth; ++x) {
                    if (InCurveArea(x, y)) continue;
                    ASSERT_EQ(after[y * ScreenWidth + x], before[y * ScreenWidth + x])
                        << c.name << " page " << page << " at " << x << "," << y;
                }
            }
        }
    }
}


// With model time the sweep publishes its curve: Ω on the driving row's scale and the
// amplitude in m, one pixel a millimetre up from the axis. For m y'' + c y' + k y = F cos(Ωt)
// the amplitude is F / sqrt((k - mΩ²)² + (cΩ)²), and the screen's b is the damping rate,
// c = 2mb. The curve starts at F / k, peaks next to sqrt(ω0² - 2b²), and every sample stands
// where the curve is drawn, in the zoom box too (there within 2 pixels: the zoom magnifies the
// whole millimetres that the amplitude is drawn in).
TEST_F(Sweep, PublishedCurveFollowsTheClosedFormAndStandsWhereItIsDrawn)
{
    Prepare({{0, 10}});
    PublishResonanceCurve(FirstCurveColour);
    StepTo(209, FirstCurveColour);
    const std::vector<PublishedGraph>& graphs = PublishedGraphs();
    ASSERT_EQ(graphs.size(), 2u);
    const PublishedGraph& curve = graphs[0];
    ASSERT_EQ(curve.columns.size(), 3u);
    EXPECT_EQ(curve.columns[0].quantity.symbol, "Ω");
    EXPECT_EQ(curve.columns[0].quantity.unit, "s⁻¹");
    EXPECT_EQ(curve.columns[1].quantity.symbol, "A1");
    EXPECT_EQ(curve.columns[1].quantity.unit, "m");
    EXPECT_EQ(curve.columns[1].colour, FirstCurveColour);
    EXPECT_EQ(curve.columns[2].quantity.symbol, "φ");
    EXPECT_EQ(curve.columns[2].quantity.unit, "rad");
    ASSERT_EQ(curve.notes.size(), 1u);
    EXPECT_EQ(curve.notes[0], "A1: b = 1.000 1/s, F = 0.057 N");

    const ParameterRow* rows = SectionLayout.rows;
    const double f = rows[0].value, m = rows[1].value, k = rows[2].value, b = rows[3].value;
    ASSERT_GT(curve.rows.size(), 100u);
    EXPECT_EQ(curve.rows[0][0], 0.0);
    EXPECT_NEAR(curve.rows[0][1], f / k, 1e-12);
    const int windowLeft = CurveZeroX + rows[4].position - 38;
    const int windowBottom = 130 + AppState.springStretch + 19;
    double peak = 0.0, peakAt = 0.0;
    for (const std::vector<double>& row : curve.rows) {
        const double w = row[0], a = row[1];
        const double c = 2.0 * m * b;
        const double expected = f / std::sqrt(std::pow(k - m * w * w, 2) + std::pow(c * w, 2));
        EXPECT_NEAR(a, expected, 1e-9 * expected) << "at " << w;
        EXPECT_NEAR(row[2], std::atan2(c * w, k - m * w * w), 1e-12) << "at " << w;
        if (a > peak) peak = a, peakAt = w;
        const int x = static_cast<int>(std::lround(curve.horizontal.PixelOf(w)));
        const double y = curve.columns[1].scale.PixelOf(a);
        // The resonance window's outline is drawn again over the curve.
        const bool inWindow = x >= windowLeft && x <= windowLeft + 76;
        if (x == windowLeft || x == windowLeft + 76) continue;
        if (inWindow && std::fabs(y - windowBottom) < 1.0) continue;
        const bool drawn = Pixel(0, x, static_cast<int>(std::floor(y))) == FirstCurveColour ||
                           Pixel(0, x, static_cast<int>(std::ceil(y))) == FirstCurveColour;
        EXPECT_TRUE(drawn) << "Ω " << w << " at " << x << "," << y;
    }
    const double w0 = std::sqrt(k / m);
    EXPECT_NEAR(peakAt, std::sqrt(w0 * w0 - 2 * b * b), 1.0 / rows[5].scale);

    const PublishedGraph& zoom = graphs[1];
    ASSERT_EQ(zoom.columns.size(), 3u);
    ASSERT_GT(zoom.rows.size(), 50u);
    for (const std::vector<double>& row : zoom.rows) {
        const int x = static_cast<int>(std::lround(zoom.horizontal.PixelOf(row[0])));
        const int y = static_cast<int>(std::lround(zoom.columns[1].scale.PixelOf(row[1])));
        if (y > zoom.bottom) continue;  // below the zoom box's visible part
        bool drawn = false;
        for (int dy = -2; dy <= 2; ++dy) drawn = drawn || Pixel(0, x, y + dy) == FirstCurveColour;
        EXPECT_TRUE(drawn) << "Ω " << row[0] << " at " << x << "," << y;
    }
}

// The published lag of the mass behind the force grows through resonance: near 0 well below
// it, π/2 at the natural frequency, near π well above it.
TEST_F(Sweep, PhaseLagRunsFromZeroThroughHalfPiToPi)
{
    const double w0 = 11.704, b = 1.0;
    EXPECT_DOUBLE_EQ(PhaseLag(b, w0, w0), Pi / 2);
    EXPECT_DOUBLE_EQ(PhaseLag(b, w0, 0.0), 0.0);

    Prepare({{0, 10}});
    PublishResonanceCurve(FirstCurveColour);
    StepTo(209, FirstCurveColour);
    const PublishedGraph& curve = PublishedGraphs()[0];
    const struct {
        double frequency, lag, tolerance;
    } cases[] = {{1.0, 0.0, 0.05}, {11.7, Pi / 2, 0.05}, {27.1, Pi, 0.1}};
    for (const auto& c : cases) {
        const std::vector<double>* nearest = &curve.rows[0];
        for (const std::vector<double>& row : curve.rows)
            if (std::fabs(row[0] - c.frequency) < std::fabs((*nearest)[0] - c.frequency))
                nearest = &row;
        EXPECT_NEAR((*nearest)[2], c.lag, c.tolerance) << "at " << (*nearest)[0];
    }
    for (size_t i = 1; i < curve.rows.size(); ++i)
        EXPECT_GT(curve.rows[i][2], curve.rows[i - 1][2]) << "at " << curve.rows[i][0];
}

// Each change of damping adds a curve, published beside the earlier ones, in a colour that
// stands out from the graph's ground (grey-teal), the resonance window and zoom box (light
// grey), the legend (sky blue), the outline (light blue), the axes (brown) and the other
// curves; after six the colours come round again.
TEST_F(Sweep, CurvesAfterAChangeOfDampingTakeColoursThatStandOut)
{
    const std::set<int> background = {SectionPalette[2], SectionPalette[3], SectionPalette[6],
                                      SectionPalette[13], SectionPalette[14]};
    std::set<int> seen;
    for (int16_t colour = FirstCurveColour; colour < FirstCurveColour + 6; ++colour) {
        const int hardware = SectionPalette[CurvePaletteIndex(colour)];
        EXPECT_EQ(background.count(hardware), 0u) << "curve " << colour - FirstCurveColour + 1;
        EXPECT_TRUE(seen.insert(hardware).second) << "curve " << colour - FirstCurveColour + 1;
    }
    EXPECT_EQ(CurvePaletteIndex(FirstCurveColour + 6), CurvePaletteIndex(FirstCurveColour));

    Prepare({{0, 10}});
    PublishResonanceCurve(FirstCurveColour);
    StepTo(20, FirstCurveColour);
    const size_t firstRows = PublishedGraphs()[0].rows.size();
    Prepare({{0, 10}, {3, -5}});
    PublishResonanceCurve(FirstCurveColour + 1);
    StepTo(20, FirstCurveColour + 1);
    const PublishedGraph& curve = PublishedGraphs()[0];
    ASSERT_EQ(curve.columns.size(), 4u);
    EXPECT_EQ(curve.columns[2].quantity.symbol, "A2");
    EXPECT_EQ(curve.columns[2].colour, CurvePaletteIndex(FirstCurveColour + 1));
    EXPECT_EQ(curve.columns[3].quantity.symbol, "φ");
    ASSERT_EQ(curve.notes.size(), 2u);
    EXPECT_EQ(curve.notes[1], "A2: b = 0.914 1/s, F = 0.057 N");
    ASSERT_EQ(curve.rows.size(), 2 * firstRows);
    for (size_t i = 0; i < curve.rows.size(); ++i) {
        const bool first = i < firstRows;
        EXPECT_EQ(std::isnan(curve.rows[i][1]), !first) << i;
        EXPECT_EQ(std::isnan(curve.rows[i][2]), first) << i;
    }
    // The second curve stands out on the picture too.
    const int y = 130 + AppState.springStretch + 25 - AppState.massOffset;
    EXPECT_EQ(Pixel(0, CurveZeroX + 20, y), CurvePaletteIndex(FirstCurveColour + 1));
}

// Under --classic nothing is published.
TEST_F(Sweep, NothingIsPublishedUnderClassic)
{
    SetClassicMode(true);
    Prepare({{0, 10}});
    PublishResonanceCurve(FirstCurveColour);
    StepTo(100, FirstCurveColour);
    EXPECT_TRUE(PublishedGraphs().empty());
}

}  // namespace
