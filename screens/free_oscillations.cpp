// SPDX-License-Identifier: GPL-3.0-or-later
// Free oscillations. In the model's time the spring and the curves follow the damped motion
// in closed form (screens/free_motion.h) at one model second a second, or slowed where a
// period would take too few frames: the graph has 233 pixels a second along it, y stands on
// the spring figure's own scale and v and a each on a scale of their own that holds their
// largest value; the screen publishes the graph and every sample it draws. Under --classic
// the three curves are one decaying oscillation read at three phase offsets (displacement, a
// quarter period ahead for the velocity, half a period for the acceleration) and drawn at
// three scales; each frame moves the spring one 15-degree step and adds one 3-pixel-thick
// segment of the curve to both pages.
#include "screens/free_oscillations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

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
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "instruments/scale_steps.h"
#include "platform/graphics.h"
#include "screens/demonstration_loop.h"
#include "screens/free_motion.h"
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
    size_t column;      // its column in the published graph
};

constexpr Curve Curves[3] = {
    {ScanCode::F2, "y=y(t)", 18, 12, 1.0, 190, 4, 1},
    {ScanCode::F3, "v=v(t)", 24, 11, 2.0, 270, 10, 2},
    {ScanCode::F4, "a=a(t)", 6, 13, 1.3, 350, 11, 3},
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

// The graph in the model's time. Graph coordinates are those of the viewport (100, 100) -
// (639, 349); the plotting area is the screen's (100, 128) - (638, 294).
constexpr int16_t GraphX = 100, GraphY = 100;
constexpr int PlotLeft = 100, PlotTop = 128, PlotRight = 638, PlotBottom = 294;
// A frame's piece of the curve is drawn in sub-segments of about this many columns, so that
// the curve stays smooth where a frame covers a good part of a period.
constexpr double SubSegmentColumns = 2.0;
constexpr int MostSubSegments = 32;

struct CurvePoint {
    int16_t x, y;
};

// The oscillator as the panel sets it.
struct FreeOscillator {
    double amplitude;         // m, downward
    int16_t amplitudePixels;  // the figure's swing at the start, as the panel shows it
    double damping;           // b, s^-1
    double naturalFrequency;  // w0 = sqrt(k / m), s^-1; infinite for a mass of zero
};

FreeOscillator PanelOscillator()
{
    const ParameterRow* rows = SectionLayout.rows;
    const double mass = rows[1].value;
    return {rows[0].value, static_cast<int16_t>((rows[0].position - rows[0].zeroPosition) / 2),
            rows[3].value,
            mass > 0.0 ? std::sqrt(rows[2].value / mass)
                       : std::numeric_limits<double>::infinity()};
}

FreeMotion MotionAt(const FreeOscillator& o, double t)
{
    return FreeMotionAt(o.amplitude, o.damping, o.naturalFrequency, t);
}

// The value of the curve in published column `column` (1 y, 2 v, 3 a).
double ValueOf(const FreeMotion& motion, size_t column)
{
    return column == 1 ? motion.y : column == 2 ? motion.v : motion.a;
}

// The graph's time scale is the period row's own, 233 pixels a second: a period spans as
// many columns on the graph as positions on its slider, and the 493 columns of a curve hold
// 2.1 s. y stands on the spring figure's scale, two amplitude positions a pixel (875 pixels
// a metre), so the displacement curve goes as far as the mass beside it.
double ColumnsPerSecond() { return SectionLayout.rows[4].scale; }
double PixelsPerMetre() { return SectionLayout.rows[0].scale / 2.0; }
int ZeroLineRow() { return GraphY + AppState.springStretch + 52; }
// The model time at which the curve reaches the plotting limit.
double PlottedSeconds() { return (PlotLimit - FirstColumn) / ColumnsPerSecond(); }

// The rows a curve may reach on either side of the zero line inside the plotting area, less
// one for the edge of the thick line.
double HalfHeight()
{
    const int zero = ZeroLineRow();
    return std::max(1, std::min(zero - PlotTop, PlotBottom - zero) - 1);
}

// The largest size of y, v and a over the time the curve is drawn (with a frame to spare).
FreeMotion LargestValues(const FreeOscillator& o)
{
    constexpr int Samples = 4096;
    const double end = PlottedSeconds() + 0.1;
    FreeMotion largest;
    for (int i = 0; i <= Samples; ++i) {
        const FreeMotion m = MotionAt(o, end * i / Samples);
        largest.y = std::max(largest.y, std::fabs(m.y));
        largest.v = std::max(largest.v, std::fabs(m.v));
        largest.a = std::max(largest.a, std::fabs(m.a));
    }
    return largest;
}

// Publishes the empty graph: t from the first column, y on the figure's scale, v and a each
// on a scale whose clear full value (1, 2 or 5 times a power of ten) at the half height holds
// its largest value; every value grows downward, as the mass's displacement. No curve has a
// colour until it is drawn.
void PublishFreeGraph()
{
    const FreeMotion largest = LargestValues(PanelOscillator());
    const double zero = ZeroLineRow();
    const double half = HalfHeight();
    PublishedGraph graph =
        GraphIn(GraphKind::Curves, PlotLeft, PlotTop, PlotRight, PlotBottom,
                {static_cast<double>(GraphX + FirstColumn), ColumnsPerSecond()});
    graph.columns = {
        TimeColumn(),
        {{"y", "m"}, -1, {zero, PixelsPerMetre()}, "y"},
        {{"v", "m/s"}, -1, {zero, half / ClearStepAtLeast(largest.v)}, "v"},
        {{"a", "m/s²"}, -1, {zero, half / ClearStepAtLeast(largest.a)}, "a"},
    };
    ClearPublishedGraphs();
    PublishGraph(std::move(graph));
}

// The screen's one published graph (none under --classic).
PublishedGraph* FreeGraph()
{
    std::vector<PublishedGraph>& graphs = PublishedGraphs();
    return graphs.empty() ? nullptr : &graphs[0];
}

// The sample of frame `frame` (0 at t = 0) for the curve in `column`: the frame gets its row
// when the first curve reaches it, and each curve drawn there fills its own value in; the
// curves not drawn there stay NaN. A graph's runs share their frames' times, as their
// oscillator and its pace do not change until the graph is cleared.
void RecordSample(size_t frame, double t, size_t column, double value)
{
    PublishedGraph* graph = FreeGraph();
    if (!graph) return;
    if (frame == graph->rows.size()) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        AppendSamples(0, {t, none, none, none});
    }
    if (frame < graph->rows.size()) graph->rows[frame][column] = value;
}


// One run in the model's time: the spring follows the motion and the curve is drawn from
// frame to frame in sub-segments, until a run key or a leaving key arrives.
void AnimateInModelTime(const Curve& curve)
{
    const FreeOscillator o = PanelOscillator();
    const double wd = DampedAngularFrequency(o.damping, o.naturalFrequency);
    StartModelTime(ShortestPeriod({wd}));
    PublishedGraph* graph = FreeGraph();
    if (graph) graph->columns[curve.column].colour = curve.colour;
    const PictureScale scale =
        graph ? graph->columns[curve.column].scale : PictureScale{0.0, 0.0};
    const int16_t stretch = AppState.springStretch;

    auto ColumnAt = [&](double t) { return FirstColumn + t * ColumnsPerSecond(); };
    auto PointAt = [&](double t) {
        return CurvePoint{SaturateToInt16(std::round(ColumnAt(t))),
                         SaturateToInt16(std::round(
                             scale.PixelOf(ValueOf(MotionAt(o, t), curve.column)) - GraphY))};
    };

    size_t frame = 0;
    RecordSample(0, 0.0, curve.column, ValueOf(MotionAt(o, 0.0), curve.column));
    RunFrames(FreeOscillationsScreen, [&] {
        const double from = ModelTime();
        const double t = AdvanceModelTime();
        ++frame;
        AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
        SetActivePage(AppState.activePage);
        SetSpringLength(stretch, o.amplitudePixels, FreeMotionAt(1.0, o.damping,
                                                                 o.naturalFrequency, t).y);
        DrawSpringAndMass(0, 100, 20);
        if (ColumnAt(from) < PlotLimit) {
            const int pieces = std::clamp(
                static_cast<int>(std::ceil((ColumnAt(t) - ColumnAt(from)) / SubSegmentColumns)),
                1, MostSubSegments);
            CurvePoint points[MostSubSegments + 1];
            for (int i = 0; i <= pieces; ++i) points[i] = PointAt(from + (t - from) * i / pieces);
            SetColor(curve.colour);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                SetViewPort(100, 100, 639, 349, true);
                MouseHide();
                for (int i = 0; i < pieces; ++i)
                    Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
            RecordSample(frame, t, curve.column, ValueOf(MotionAt(o, t), curve.column));
        }
        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
        SetViewPort(0, 100, 100, 348, true);
    });
}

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
    if (ModelTimeRuns()) PublishFreeGraph();
}

// A curve key: its legend, its help topic where the oscillation is undamped, and its run.
void StartCurve(uint8_t key)
{
    const Curve& curve = CurveOf(key);
    SetTextJustify(CenterText, CenterText);
    SetViewPort(100, 100, 639, 349, true);
    WriteLegend(curve);
    if (Undamped()) AppState.helpTopic = curve.helpTopic;
    if (ModelTimeRuns())
        AnimateInModelTime(curve);
    else
        AnimateFreeOscillation(curve.startPhase, curve.colour, curve.divisor, true,
                               AppState.stepMode);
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
