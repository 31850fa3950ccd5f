// SPDX-License-Identifier: GPL-3.0-or-later
// Free oscillations. The three curves are one decaying oscillation read at three phase offsets
// (displacement, a quarter period ahead for the velocity, half a period for the acceleration)
// and drawn at three scales; each frame moves the spring one 15-degree step and adds one
// 3-pixel-thick segment of the curve to both pages.
#include "screens/free_oscillations.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pi_constants.h"
#include "core/pixel_math.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "screens/demonstration_loop.h"
#include "screens/oscillator_coupling.h"
#include "screens/section_frame.h"

namespace {

// The graph's columns: curves start 2 pixels right of the axis, and no segment starts at or
// beyond the plotting limit.
constexpr int16_t FirstColumn = 22;
constexpr int16_t PlotLimit = 515;

// One of the three curves.
struct Curve {
    uint8_t key;
    const char* legend;
    int16_t startPhase;
    int16_t colour;
    double divisor;
    int16_t legendX;
    int16_t helpTopic;  // shown by Ctrl-F1 when the oscillation is undamped
};

constexpr Curve Curves[3] = {
    {ScanCode::F2, "y=y(t)", 18, 12, 1.0, 190, 4},
    {ScanCode::F3, "v=v(t)", 24, 11, 2.0, 270, 10},
    {ScanCode::F4, "a=a(t)", 6, 13, 1.3, 350, 11},
};
constexpr int16_t LegendY = 33;

// The curve that `key` starts.
const Curve& CurveOf(uint8_t key)
{
    for (const Curve& curve : Curves)
        if (curve.key == key) return curve;
    return Curves[0];
}

bool Undamped() { return SectionLayout.rows[3].value == 0.0; }

// Writes the curve's legend on both pages, with the cursor held still.
void WriteLegend(const Curve& curve)
{
    SetColor(curve.colour);
    for (int page = 0; page < PageCount; ++page) {
        SetActivePage(page);
        MousePin();
        OutTextXY(curve.legendX, LegendY, curve.legend);
        MouseSetStandardWindow();
    }
}

// Ctrl-F1 while the parameters are set: the undamped or the damped oscillation.
int16_t SetUpTopic() { return Undamped() ? 3 : 14; }

// The graph's title: the undamped or the damped oscillation.
void DrawFreeGraphFrame()
{
    const ParameterRow& damping = SectionLayout.rows[3];
    DrawGraphFrame(damping.position == damping.zeroPosition ? TextId::StripUndamped
                                                            : TextId::StripDamped);
}

// A curve key: its legend, its help topic where the oscillation is undamped, and its run.
void StartCurve(uint8_t key)
{
    const Curve& curve = CurveOf(key);
    SetTextJustify(CenterText, CenterText);
    SetViewPort(100, 100, 639, 349, true);
    WriteLegend(curve);
    if (Undamped()) AppState.helpTopic = curve.helpTopic;
    AnimateFreeOscillation(curve.startPhase, curve.colour, curve.divisor, true, AppState.stepMode);
}

// The period, the amplitude limits that keep the figure in its strip and the figure's length,
// for the spring's stretch as it stands.
void ComputeFreeOscillationValues()
{
    ParameterRow* rows = SectionLayout.rows;
    const int16_t s = AppState.springStretch;
    CoupleMassAndStiffness();
    rows[4].value = PeriodTwoPi * std::sqrt(rows[1].value / rows[2].value);
    rows[0].maxPosition = static_cast<int16_t>(315 - 2 * std::abs(72 - s));
    rows[0].minPosition = static_cast<int16_t>(350 - rows[0].maxPosition);
    AppState.massOffset = static_cast<int16_t>((rows[0].position - 175) / 2);
    AppState.figureLength = static_cast<int16_t>(rows[0].position / 4 + s);
}

// What a change in the panel brings along: the computed values, and what every spring screen
// adds.
void FollowFreeOscillationChange(int16_t row)
{
    ComputeFreeOscillationValues();
    FollowSpringChange(row, false);
}

// From the first frame on, the panel shows the period and the spring's stretch that the
// default mass and stiffness give, as the first change would leave them.
void SettleFreeOscillationDefaults()
{
    AppState.springStretch = PanelSpringStretch();
    ComputeFreeOscillationValues();
    SectionLayout.rows[4].position = ComputedRowPosition(false);
}

// Amplitude, mass, stiffness, damping and the period, which is computed from mass and
// stiffness.
const RowDefault FreeRows[] = {
    {'A', ' ', "[m]", "", 0.0, 1750, 175, 47, 302, 175, "-0.1 0 0.1"},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, "0 0.1 0.2 0.3 0.4 0.5"},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, "0 10 20 30 40"},
    {'b', ' ', "[s ]", "-1", 0, 175, 0, 0, 350, 0, "0 1 2"},
    {'T', ' ', "[s]", "", 0.53, 233, 123, 0, 350, 0, "0 0.5 1 1.5"},
};

}  // namespace

const PanelCoupling FreeOscillationCoupling = {false, FollowFreeOscillationChange,
                                               SettleFreeOscillationDefaults};

const ScreenDescription FreeOscillationsScreen = {
    .layout = {.sectionCode = 1,
               .startHelpTopic = 2,
               .screenHelpTopic = 31,
               .familyWord = TextId::FamilyOscillations,
               .oscillator = true,

               .rows = FreeRows,
               .rowCount = 5,
               .lastRow = 4,
               .keyCaptions = {HelpCaption, FormulaKey("y=y(t)"), FormulaKey("v=v(t)"),
                               FormulaKey("a=a(t)"), StepCaption, GraphCaption, SetCaption,
                               StartCaption, BareKey, ExitCaption}},
    .menuItem = TextId::MenuFreeOscillations,
    .menuHelpTopic = 2,
    .coupling = FreeOscillationCoupling,
    .drawFrame = DrawOscillatorAtRest,
    .highestRow = 3,
    .setUpHelpTopic = 3,
    .setUpTopicAfterPoll = SetUpTopic,
    .pointerHomeOnEveryBuild = true,
    .runKeys = {ScanCode::F2, ScanCode::F3, ScanCode::F4},
    .startRun = StartCurve,
    .showRunArea = DrawFreeGraphFrame,
    .pointerPace = PointerPace::WholeRun,
    .graphKey = true,
    .graphKeyEndsSetUp = true,
    .clearGraph = DrawFreeGraphFrame,
    .afterGraphWaitTopic = 2,
};

void AnimateFreeOscillation(int16_t startPhase, int16_t colour, double divisor, bool plotCurve,
                            bool stepMode)
{
    const ParameterRow* rows = SectionLayout.rows;
    const int16_t amplitude = static_cast<int16_t>((rows[0].position - rows[0].zeroPosition) / 2);
    const double damping = rows[3].value;
    const double period = rows[4].value;
    // The period on the graph's time axis, the period row's pixels a second.
    const double periodPixels = rows[4].value * rows[4].scale;
    const int16_t stretch = AppState.springStretch;
    const int16_t zeroLine = static_cast<int16_t>(stretch + 52);

    // The curve's y for a swing of `swing` pixels at phase `phase`.
    auto CurveY = [&](int16_t swing, int16_t phase) {
        return SaturateToInt16(zeroLine + SaturateToInt16(swing * SineTable[phase] / divisor));
    };

    // A period is 24 frames of one 15-degree step each: frame n shows the time n T / 24 at the
    // column n / 24 of a period's pixels from the first, rounded, so that the drawn periods
    // keep their length without a remainder lost from frame to frame.
    int64_t frame = 0;
    int16_t x = FirstColumn;
    int16_t figurePhase = 18;
    int16_t curvePhase = startPhase;
    int16_t previousY = CurveY(amplitude, curvePhase);
    AppState.stepMode = stepMode;
    RunFrames(FreeOscillationsScreen, [&] {
        ++frame;
        const double t = static_cast<double>(frame) * period / 24.0;
        const int16_t swing = SaturateToInt16(amplitude * std::exp(-damping * t));
        AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
        SetActivePage(AppState.activePage);
        curvePhase = static_cast<int16_t>((curvePhase + 1) % 24);
        figurePhase = static_cast<int16_t>((figurePhase + 1) % 24);
        SetSpringLength(stretch, swing, SineTable[figurePhase]);
        DrawSpringAndMass(0, 100, 20);
        const int16_t y = CurveY(swing, curvePhase);
        const int16_t nextX = SaturateToInt16(
            FirstColumn + std::round(static_cast<double>(frame) * periodPixels / 24.0));
        if (plotCurve && x < PlotLimit) {
            SetColor(colour);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                SetViewPort(100, 100, 639, 349, true);
                MouseHide();
                Line(x, previousY, nextX, y);
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
        }
        // The cursor is back on before the page is shown: a host shows the picture at the
        // moment the page changes, and a hidden cursor would then be missing from every frame.
        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
        previousY = y;
        // Past the plotting limit the column stays put.
        if (x < PlotLimit) x = nextX;
        SetViewPort(0, 100, 100, 348, true);
    });
}
