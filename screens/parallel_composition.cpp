// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of parallel oscillations. Each frame moves the spring figure to the chosen
// signal's displacement on the hidden page and adds its curve's next piece to both pages, so
// that the curves of y1, y2 and y can be laid over one another in the graph.
//
// While model time runs, a frame is a frame of real time (or of the slowed run), the curve
// advances 200 pixels a second of model time and stands on a scale in metres whose full value,
// a clear step, reaches 66 pixels from the zero line; the graph and what it shows are
// published for the instruments. Under --classic the animation works on the amplitude slider
// positions, as it always has: a position P swings P / 3 pixels, each frame advances the model
// time by 0.015 s and the curve by one 3-pixel segment, positive displacements downward.
#include "screens/parallel_composition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pi_constants.h"
#include "core/pixel_math.h"
#include "core/spring_figure.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "instruments/scale_steps.h"
#include "platform/graphics.h"
#include "screens/composition_samples.h"
#include "screens/demonstration_loop.h"
#include "screens/section_frame.h"

namespace {

constexpr int16_t HighestRow = 4;
constexpr double TimeStep = 0.015;

// The graph's columns: curves start 2 pixels right of the axis, each frame adds 3 pixels, and
// no segment starts at or beyond the plotting limit.
constexpr int16_t FirstColumn = 22;
constexpr int16_t ColumnStep = 3;
constexpr int16_t PlotLimit = 515;

// The graph while model time runs: 200 pixels a second of model time, so that the default
// period (0.42 s, 84 pixels) shows almost six times across the graph's 495 pixels; the
// curve goes on in pieces of at most 3 pixels, however far a frame moves it. The full value
// of the displacement's scale stands 66 pixels from the zero line, as far as the graph has
// room below it.
constexpr double PixelsPerSecond = 200.0;
constexpr double LongestPiece = 3.0;
constexpr double FullScalePixels = 66.0;
// The amplitudes together reach at most this far (m): the scale of a graph with no swing.
constexpr double AmplitudesReach = 0.1;
// The graph's area on the screen and the origin of the viewport it is drawn in.
constexpr int GraphLeft = 100, GraphTop = 128, GraphRight = 638, GraphBottom = 294;
constexpr int ViewLeft = 100, ViewTop = 100;
// The graph this screen publishes: the only one.
constexpr size_t ParallelGraph = 0;

// Help topics: set-up with equal or with different frequencies.
constexpr int16_t EqualFrequenciesTopic = 19;
constexpr int16_t DifferentFrequenciesTopic = 20;

// What each signal key starts, and the column of the published samples its curve fills.
struct SignalKey {
    uint8_t key;
    ComposedSignal signal;
    int16_t colour;
    const char* caption;
    int16_t captionX;
    int16_t helpTopic;
    const char* symbol;
    size_t column;
};

constexpr SignalKey SignalKeys[3] = {
    {ScanCode::F2, ComposedSignal::First, 12, "y1=y(t)", 190, 4, "y1", 1},
    {ScanCode::F3, ComposedSignal::Second, 13, "y2=y(t)", 270, 9, "y2", 2},
    {ScanCode::F4, ComposedSignal::Sum, 11, "y=y(t)", 350, 18, "y", 3},
};
constexpr int16_t CaptionY = 33;

// What `key` starts.
const SignalKey& SignalOf(uint8_t key)
{
    for (const SignalKey& signal : SignalKeys)
        if (signal.key == key) return signal;
    return SignalKeys[0];
}

// The key that starts `signal`.
const SignalKey& KeyOf(ComposedSignal signal)
{
    for (const SignalKey& key : SignalKeys)
        if (key.signal == signal) return key;
    return SignalKeys[0];
}

// The two oscillations of the rows in SI units: y1 = A1 sin(ω1 t), y2 = A2 sin(ω2 t + δ).
struct ParallelOscillations {
    double amplitude1, amplitude2;  // m
    double phase;                   // δ, rad
    double omega1, omega2;          // s⁻¹

    double First(double t) const { return amplitude1 * std::sin(omega1 * t); }
    double Second(double t) const { return amplitude2 * std::sin(omega2 * t + phase); }
    double Of(ComposedSignal signal, double t) const
    {
        switch (signal) {
            case ComposedSignal::First:
                return First(t);
            case ComposedSignal::Second:
                return Second(t);
            case ComposedSignal::Sum:
                break;
        }
        return First(t) + Second(t);
    }
};

ParallelOscillations RowOscillations()
{
    const ParameterRow* rows = SectionLayout.rows;
    return {rows[0].value, rows[1].value, ParallelPhasePi * rows[2].value, rows[3].value,
            rows[4].value};
}

// The largest displacement any of the three curves reaches: the sum's amplitude
// sqrt(A1² + A2² + 2 A1 A2 cos δ) at equal frequencies, A1 + A2 (which the beats come up to)
// at different ones, or a single amplitude where that is larger.
double LargestDisplacement(const ParallelOscillations& o)
{
    const double a1 = std::fabs(o.amplitude1), a2 = std::fabs(o.amplitude2);
    const double sum =
        o.omega1 == o.omega2
            ? std::sqrt(std::max(0.0, a1 * a1 + a2 * a2 + 2.0 * a1 * a2 * std::cos(o.phase)))
            : a1 + a2;
    return std::max({a1, a2, sum});
}

// Pixels a metre of the displacement's scale (negative: displacements grow upward): the
// clear step at or above the largest displacement stands at the full scale's height.
double PixelsPerMetre(const ParallelOscillations& o)
{
    const double largest = LargestDisplacement(o);
    const double fullScale = largest > 0.0 ? ClearStepAtLeast(largest) : AmplitudesReach;
    return -FullScalePixels / fullScale;
}

// The graph's zero line and its first column on the screen.
double ZeroLineOnScreen() { return ViewTop + AppState.springStretch + 52; }
constexpr double FirstColumnOnScreen = ViewLeft + FirstColumn;
// The model time at which the curve reaches the graph's end: the last 3-pixel segment of the
// stepped curve starts short of the plotting limit.
constexpr double PlotSeconds = (PlotLimit - 1 + ColumnStep - FirstColumn) / PixelsPerSecond;

// The graph as the instruments read it: t along the curves' columns, y1, y2 and y on one
// scale in metres, no samples yet.
PublishedGraph ParallelGraphOfRows()
{
    const PictureScale vertical{ZeroLineOnScreen(), PixelsPerMetre(RowOscillations())};
    PublishedGraph graph = GraphIn(GraphKind::Curves, GraphLeft, GraphTop, GraphRight,
                                   GraphBottom, {FirstColumnOnScreen, PixelsPerSecond});
    graph.columns.push_back(TimeColumn());
    for (const SignalKey& key : SignalKeys) {
        GraphColumn curve;
        curve.quantity = {key.symbol, "m"};
        curve.colour = key.colour;
        curve.scale = vertical;
        curve.caption = key.symbol;
        graph.columns.push_back(curve);
    }
    return graph;
}

int16_t SetUpHelpTopic()
{
    const ParameterRow* rows = SectionLayout.rows;
    return rows[3].value == rows[4].value ? EqualFrequenciesTopic : DifferentFrequenciesTopic;
}

// Writes the signal's caption over the graph on both pages, with the cursor held still, in
// the graph's text style (the help window may have left another one).
void WriteCaption(const SignalKey& key)
{
    SetColor(key.colour);
    SetTextStyle(AppState.userFont, 0, 1);
    SetTextJustify(CenterText, CenterText);
    for (int page = 0; page < PageCount; ++page) {
        SetActivePage(page);
        MousePin();
        OutTextXY(key.captionX, CaptionY, key.caption);
        MouseSetStandardWindow();
    }
}

// The graph's frame with its title; while model time runs, the empty graph is published
// with the scale the rows give it.
void DrawParallelGraphFrame()
{
    DrawGraphFrame(TextId::StripParallel);
    if (!ModelTimeRuns()) return;
    ClearPublishedGraphs();
    PublishGraph(ParallelGraphOfRows());
}


// A signal key: its caption, its help topic and its run.
void StartSignal(uint8_t key)
{
    const SignalKey& signal = SignalOf(key);
    SetViewPort(100, 100, 639, 349, true);
    WriteCaption(signal);
    AppState.helpTopic = signal.helpTopic;
    AnimateParallelComposition(signal.signal, true);
}

// What a change in the panel brings along: the two amplitudes together stay within 200.
void FollowParallelChange(int16_t /*row*/)
{
    ParameterRow* rows = SectionLayout.rows;
    rows[0].maxPosition = static_cast<int16_t>(200 - rows[1].position);
    rows[1].maxPosition = static_cast<int16_t>(200 - rows[0].position);
}

// Two amplitudes, the phase difference and two angular frequencies.
const RowDefault ParallelRows[] = {
    {'A', '1', "[m]", "", 0.035, 2000, 70, 0, 145, 0, "0 0.05 0.1 0.15"},
    {'A', '2', "[m]", "", 0.035, 2000, 70, 0, 145, 0, "0 0.05 0.1 0.15"},
    {DeltaSign, ' ', PhaseUnit, "", 0, 160, 0, 0, 346, 0, "0 1 2"},
    {OmegaSign, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {OmegaSign, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
};

}  // namespace

const PanelCoupling ParallelCompositionCoupling = {false, FollowParallelChange};

const ScreenDescription ParallelCompositionScreen = {
    .layout = {.sectionCode = 4,
               .startHelpTopic = 4,
               .screenHelpTopic = 33,
               .familyWord = TextId::FamilyOscillations,
               .oscillator = true,

               .rows = ParallelRows,
               .rowCount = 5,
               .lastRow = 4,
               .keyCaptions = {HelpCaption, FormulaKey("y1=y(t)"), FormulaKey("y2=y(t)"),
                               FormulaKey("y=y(t)"), StepCaption, GraphCaption, SetCaption,
                               StartCaption, ChangeCaption, ExitCaption}},
    .menuItem = TextId::MenuParallelComposition,
    .menuHelpTopic = 18,
    .coupling = ParallelCompositionCoupling,
    .drawFrame = DrawOscillatorAtRest,
    .highestRow = HighestRow,
    .setUpHelpTopic = EqualFrequenciesTopic,
    .setUpTopicEachPoll = true,
    .setUpTopicAfterPoll = SetUpHelpTopic,
    .enter = EnterAsDefaultsKey,
    .changeKey = ChangeKey::KeepsValues,
    .runKeys = {ScanCode::F2, ScanCode::F3, ScanCode::F4},
    .startRun = StartSignal,
    .showRunArea = DrawParallelGraphFrame,
    .graphKey = true,
    .graphKeyEndsSetUp = true,
    .clearGraph = DrawParallelGraphFrame,
};

namespace {

// A run as the frames have always gone: a phase step of 0.015 s and 3 pixels each.
void AnimateInTimeSteps(ComposedSignal signal, bool stepMode)
{
    const ParameterRow* rows = SectionLayout.rows;
    const double amplitude1 = rows[0].position;
    const double amplitude2 = rows[1].position;
    const double phase = ParallelPhasePi * rows[2].value;
    const double omega1 = rows[3].value;
    const double omega2 = rows[4].value;
    const int16_t stretch = AppState.springStretch;
    const int16_t zeroLine = static_cast<int16_t>(stretch + 52);

    int16_t colour = 12;
    switch (signal) {
        case ComposedSignal::First:
            colour = 12;
            break;
        case ComposedSignal::Second:
            colour = 13;
            break;
        case ComposedSignal::Sum:
            colour = 11;
            break;
    }

    // The displacement the run shows for the two components.
    auto Displacement = [signal](int16_t y1, int16_t y2) {
        switch (signal) {
            case ComposedSignal::First:
                return y1;
            case ComposedSignal::Second:
                return y2;
            case ComposedSignal::Sum:
                break;
        }
        return static_cast<int16_t>(y1 + y2);
    };

    int16_t x = FirstColumn;
    double t = 0.0;
    int16_t previousY = static_cast<int16_t>(
        zeroLine + Displacement(0, SaturateToInt16(amplitude2 * std::sin(phase) / 3.0)));
    AppState.stepMode = stepMode;
    RunFrames(ParallelCompositionScreen, [&] {
        t += TimeStep;
        const int16_t y1 = SaturateToInt16(amplitude1 * std::sin(omega1 * t) / 3.0);
        const int16_t y2 = SaturateToInt16(amplitude2 * std::sin(phase + omega2 * t) / 3.0);
        const int16_t y = Displacement(y1, y2);

        AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
        SetActivePage(AppState.activePage);
        SetSpringLength(stretch, y, 1.0);
        DrawSpringAndMass(0, 100, 20);
        if (x < PlotLimit) {
            SetFillStyle(SolidFill, 12);
            SetColor(colour);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                SetViewPort(100, 100, 639, 349, true);
                MouseHide();
                Line(x, previousY, x + ColumnStep, zeroLine + y);
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
        }
        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
        previousY = static_cast<int16_t>(zeroLine + y);
        // Past the plotting limit the column stays put: it must not grow until it wraps
        // round the 16-bit range and the curve starts again somewhere on the left.
        if (x < PlotLimit) x = static_cast<int16_t>(x + ColumnStep);
        SetViewPort(0, 100, 100, 348, true);
    });
}

// A run in model time: each frame advances the model clock, moves the spring to the signal's
// displacement and draws the curve on from the previous frame's time in short pieces, each
// point of it published as a sample.
void AnimateInModelTime(ComposedSignal signal, bool stepMode)
{
    const ParallelOscillations oscillations = RowOscillations();
    const SignalKey& key = KeyOf(signal);
    const int16_t stretch = AppState.springStretch;
    const double pixelsPerMetre = PixelsPerMetre(oscillations);
    const double zeroLine = ZeroLineOnScreen() - ViewTop;
    // Where the value `y` at model time `t` stands in the graph's viewport.
    auto ColumnOf = [](double t) {
        return static_cast<int>(std::lround(FirstColumn + t * PixelsPerSecond));
    };
    auto RowOf = [&](double y) {
        return static_cast<int>(std::lround(zeroLine + y * pixelsPerMetre));
    };

    StartModelTime(ShortestPeriod({oscillations.omega1, oscillations.omega2}));
    double drawnTo = 0.0;  // the model time the curve has reached
    bool started = false;
    AppState.stepMode = stepMode;
    RunFrames(ParallelCompositionScreen, [&] {
        const double t = AdvanceModelTime();
        const double y = oscillations.Of(signal, t);

        AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
        SetActivePage(AppState.activePage);
        // The spring follows the curve: it stretches (the mass goes down) as y goes below 0.
        SetSpringLength(stretch, SaturateToInt16(std::round(y * pixelsPerMetre)), 1.0);
        DrawSpringAndMass(0, 100, 20);

        const double to = std::min(t, PlotSeconds);
        if (to > drawnTo || !started) {
            if (!started) SetSample(ParallelGraph, 0.0, key.column, oscillations.Of(signal, 0.0));
            const double from = drawnTo;
            const int pieces = StepsFor((to - from) * PixelsPerSecond, LongestPiece);
            SetFillStyle(SolidFill, 12);
            SetColor(key.colour);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                SetViewPort(ViewLeft, ViewTop, 639, 349, true);
                MouseHide();
                double previous = from;
                for (int i = 1; i <= pieces; ++i) {
                    const double next = from + (to - from) * i / pieces;
                    Line(ColumnOf(previous), RowOf(oscillations.Of(signal, previous)),
                         ColumnOf(next), RowOf(oscillations.Of(signal, next)));
                    previous = next;
                }
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
            for (int i = 1; i <= pieces; ++i) {
                const double next = from + (to - from) * i / pieces;
                SetSample(ParallelGraph, next, key.column, oscillations.Of(signal, next));
            }
            drawnTo = to;
            started = true;
        }
        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
        SetViewPort(0, 100, 100, 348, true);
    });
}

}  // namespace

void AnimateParallelComposition(ComposedSignal signal, bool stepMode)
{
    if (ModelTimeRuns())
        AnimateInModelTime(signal, stepMode);
    else
        AnimateInTimeSteps(signal, stepMode);
}
