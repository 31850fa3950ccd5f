// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of perpendicular oscillations. The amplitudes are fixed (80 pixels vertical,
// 100 horizontal); each frame redraws the three balls on the hidden page and, when both
// oscillations run, adds the combined point's path since the last frame to the trace box on
// both pages, so that the Lissajous figure builds up there.
//
// While model time runs, a frame is a frame of real time (or of the slowed run), the
// amplitudes are 0.04 m vertical and 0.05 m horizontal at 2000 pixels a metre, y grows
// upward, the path is drawn in pieces of at most 4 pixels, and the trace box is published as
// a figure of x and y with a sample at every point of the path until the figure closes.
// Under --classic each frame advances the model time by 0.01 s and the path by one 3-pixel
// segment, positive vertical displacements downward, as it always has.
#include "screens/perpendicular_composition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pi_constants.h"
#include "core/pixel_math.h"
#include "core/texts.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "screens/composition_samples.h"
#include "screens/demonstration_loop.h"
#include "screens/frequency_ratio_box.h"
#include "screens/section_frame.h"

namespace {

constexpr int16_t HighestRow = 2;
constexpr int16_t HelpTopic = 21;
constexpr double TimeStep = 0.01;

// Where the balls rest: the centre of the square (and of the trace) and of the strips, in the
// coordinates of their viewports.
constexpr int16_t CentreX = 115;
constexpr int16_t CentreY = 90;
constexpr int16_t BallRadius = 10;

// The picture's scale while model time runs, the same both ways (pixels a metre), the
// amplitudes it gives 80 and 100 pixels (m), and the longest piece of the traced path.
constexpr double PixelsPerMetre = 2000.0;
constexpr double VerticalMetres = 0.04, HorizontalMetres = 0.05;
constexpr double LongestPiece = 4.0;
// The trace's centre on the screen, the box the figure stands in, and the columns of its
// samples.
constexpr int TraceCentreX = 404 + CentreX, TraceCentreY = 84 + CentreY;
constexpr int TraceLeft = 405, TraceTop = 84, TraceRight = 635, TraceBottom = 264;
constexpr size_t AcrossColumn = 1, UpColumn = 2;
// The figure this screen publishes: the only graph.
constexpr size_t TraceGraph = 0;

// What each run key starts: the amplitudes in pixels and whether the path is traced.
struct RunKey {
    uint8_t key;
    LissajousRun kind;
    int16_t colour;
    bool drawTrace;
};

constexpr RunKey RunKeys[3] = {
    {ScanCode::F2, LissajousRun::VerticalOnly, 12, false},
    {ScanCode::F3, LissajousRun::HorizontalOnly, 13, false},
    {ScanCode::F4, LissajousRun::Both, 11, true},
};

// The vertical and horizontal amplitudes of each kind of run, in pixels.
int16_t VerticalAmplitude(LissajousRun kind)
{
    return kind == LissajousRun::HorizontalOnly ? 0 : 80;
}

int16_t HorizontalAmplitude(LissajousRun kind)
{
    return kind == LissajousRun::VerticalOnly ? 0 : 100;
}

// What `key` starts.
const RunKey& RunOf(uint8_t key)
{
    for (const RunKey& run : RunKeys)
        if (run.key == key) return run;
    return RunKeys[0];
}

// The trace box as the instruments read it: x across and y up in metres, no samples yet.
PublishedGraph TraceFigure()
{
    PublishedGraph graph = GraphIn(GraphKind::Figure, TraceLeft, TraceTop, TraceRight,
                                   TraceBottom, {TraceCentreX, PixelsPerMetre});
    GraphColumn across;
    across.quantity = {"x", "m"};
    across.scale = graph.horizontal;
    across.caption = "x";
    GraphColumn up;
    up.quantity = {"y", "m"};
    up.colour = 11;
    up.scale = {TraceCentreY, -PixelsPerMetre};
    up.caption = "y";
    graph.columns = {TimeColumn(), across, up};
    return graph;
}

// Replaces the graph area by the oscillator box with its square and strips, and an empty
// trace box, on the page being drawn; then copies the whole screen to the other page. While
// model time runs the empty trace box is published.
void BuildRunDisplay()
{
    MouseHide();
    SetActivePage(AppState.activePage);
    DrawSelectedSlider(PlainSliderColour);

    SetViewPort(1, 76, 638, 348, true);
    SetColor(15);
    SetTextStyle(AppState.userFont, 0, 1);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(320, 232, Text(TextId::StripPerpendicular));
    SetTextJustify(LeftText, CenterText);

    SetFillStyle(SolidFill, 3);
    SetColor(13);
    Bar(4, 4, 276, 217);
    Rectangle(4, 4, 276, 217);
    SetFillStyle(SolidFill, 0);
    Bar(8, 8, 238, 188);
    Rectangle(8, 8, 238, 188);
    Bar(8, 193, 238, 214);
    Bar(242, 8, 272, 189);
    SetFillStyle(SolidFill, 3);
    Bar(404, 8, 634, 189);
    Rectangle(404, 8, 634, 188);

    SetViewPort(0, 0, 639, 349, true);
    CopyPage(AppState.activePage);
    MouseShow();
    if (ModelTimeRuns()) {
        ClearPublishedGraphs();
        PublishGraph(TraceFigure());
    }
}


// Clears the current viewport and draws a ball at (x, y) in it.
void DrawBall(int16_t x, int16_t y)
{
    ClearViewPort();
    PieSlice(x, y, 0, 360, BallRadius);
}

// The next page gets the three balls: the vertical oscillation's in its strip, the
// horizontal one's below the box, and the composed one in the box, at (pointX, pointY).
void DrawBallsOnNextPage(int16_t pointX, int16_t pointY)
{
    AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
    SetActivePage(AppState.activePage);
    SetFillStyle(SolidFill, 14);
    SetColor(14);
    SetViewPort(242, 84, 272, 264, true);
    ClearViewPort();
    MousePin();
    PieSlice(15, pointY, 0, 360, BallRadius);
    SetViewPort(8, 269, 238, 290, true);
    DrawBall(pointX, 11);
    SetViewPort(10, 85, 237, 263, true);
    DrawBall(pointX, pointY);
    MouseSetStandardWindow();
}

// What a change in the panel brings along: the ratio box shows the new values.
void FollowPerpendicularChange(int16_t /*row*/) { RedrawFrequencyRatioBox(); }

// A run key: the run in its colour, with the page settings the run starts from.
void StartLissajous(uint8_t key)
{
    const RunKey& run = RunOf(key);
    SetViewPort(100, 100, 639, 349, true);
    SetColor(run.colour);
    for (int page = 0; page < PageCount; ++page) SetActivePage(page);
    AnimateLissajous(run.kind, run.drawTrace, true);
}

// Two angular frequencies and the phase difference.
const RowDefault PerpendicularRows[] = {
    {OmegaSign, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {OmegaSign, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {DeltaSign, ' ', PhaseUnit, "", 0, 160, 0, 0, 322, 0, "0 1 2"},
};

}  // namespace

const PanelCoupling PerpendicularCompositionCoupling = {true, FollowPerpendicularChange};

const ScreenDescription PerpendicularCompositionScreen = {
    .layout = {.sectionCode = 5,
               .startHelpTopic = 5,
               .screenHelpTopic = 34,
               .familyWord = TextId::FamilyOscillations,
               .oscillator = true,

               .rows = PerpendicularRows,
               .rowCount = 3,
               .lastRow = 2,
               .keyCaptions = {HelpCaption, FormulaKey("y1"), FormulaKey("y2"), FormulaKey("y"),
                               StepCaption, BareKey, SetCaption, StartCaption, ChangeCaption,
                               ExitCaption}},
    .menuItem = TextId::MenuPerpendicularComposition,
    .menuHelpTopic = 21,
    .coupling = PerpendicularCompositionCoupling,
    .leftColumn = false,
    .drawFrame = DrawFrequencyRatioBox,
    .highestRow = HighestRow,
    .setUpHelpTopic = HelpTopic,
    .enter = EnterAsDefaultsKey,
    .changeKey = ChangeKey::Rebuilds,
    .runKeys = {ScanCode::F2, ScanCode::F3, ScanCode::F4},
    .startRun = StartLissajous,
    .showRunArea = BuildRunDisplay,
    .pointerPace = PointerPace::FramePolls,
};

namespace {

// A run as the frames have always gone: a time step of 0.01 s each.
void AnimateInTimeSteps(LissajousRun kind, bool drawTrace, bool stepMode)
{
    const ParameterRow* rows = SectionLayout.rows;
    const double omega1 = rows[0].value;
    const double omega2 = rows[1].value;
    const double phase = LissajousPhasePi * rows[2].value;
    const double verticalAmplitude = VerticalAmplitude(kind);
    const double horizontalAmplitude = HorizontalAmplitude(kind);

    int16_t traceY = static_cast<int16_t>(VerticalAmplitude(kind) + 11);
    int16_t traceX =
        static_cast<int16_t>(SaturateToInt16(horizontalAmplitude * std::sin(phase)) + CentreX);
    double t = 0.0;
    AppState.stepMode = stepMode;
    RunFrames(PerpendicularCompositionScreen, [&] {
        t += TimeStep;
        const int16_t y1 = SaturateToInt16(verticalAmplitude * std::sin(omega1 * t));
        const int16_t y2 = SaturateToInt16(horizontalAmplitude * std::sin(phase + omega2 * t));
        const int16_t pointX = static_cast<int16_t>(CentreX + y2);
        const int16_t pointY = static_cast<int16_t>(CentreY + y1);

        DrawBallsOnNextPage(pointX, pointY);

        if (drawTrace) {
            SetViewPort(404, 84, 634, 254, true);
            SetColor(11);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                MouseHide();
                Line(traceX, traceY, pointX, pointY);
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
            traceX = pointX;
            traceY = pointY;
        }

        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
    });
}

// The oscillations of a run in SI units: y = Ay sin(ω1 t) up, x = Ax sin(ω2 t + δ) across.
struct PerpendicularOscillations {
    double up, across;      // the amplitudes, m
    double omega1, omega2;  // s⁻¹
    double phase;           // δ, rad

    double Up(double t) const { return up * std::sin(omega1 * t); }
    double Across(double t) const { return across * std::sin(omega2 * t + phase); }
};

// The time after which the path comes back on itself: 2π over the greatest common divisor
// of the two angular frequencies (the rows hold them as whole slider positions), or over the
// one that is not 0; 0 when neither swings.
double ClosingTime()
{
    const ParameterRow* rows = SectionLayout.rows;
    const int divisor = std::gcd(std::abs(int{rows[0].position}), std::abs(int{rows[1].position}));
    if (divisor == 0 || !(rows[0].scale > 0.0)) return 0.0;
    return 2.0 * LissajousPhasePi * rows[0].scale / divisor;
}

// A run in model time: each frame advances the model clock, puts the balls where the
// oscillations are then and, with the trace, draws the path on from the previous frame's
// time in short pieces, publishing each point of it until the figure closes.
void AnimateInModelTime(LissajousRun kind, bool drawTrace, bool stepMode)
{
    const ParameterRow* rows = SectionLayout.rows;
    const PerpendicularOscillations o{
        kind == LissajousRun::HorizontalOnly ? 0.0 : VerticalMetres,
        kind == LissajousRun::VerticalOnly ? 0.0 : HorizontalMetres, rows[0].value,
        rows[1].value, LissajousPhasePi * rows[2].value};
    const double closing = ClosingTime();
    // How far the point moves on the picture in a second, at most.
    const double fastest = PixelsPerMetre * std::hypot(o.up * o.omega1, o.across * o.omega2);
    // Where the point of time t stands, in the coordinates of the square and the trace box.
    auto PointX = [&](double t) {
        return static_cast<int>(CentreX + std::lround(o.Across(t) * PixelsPerMetre));
    };
    auto PointY = [&](double t) {
        return static_cast<int>(CentreY - std::lround(o.Up(t) * PixelsPerMetre));
    };
    auto Publish = [&](double t) {
        if (t > closing + 1e-9) return;
        SetSample(TraceGraph, t, AcrossColumn, o.Across(t));
        SetSample(TraceGraph, t, UpColumn, o.Up(t));
    };

    // Only the oscillations that move in the run count.
    StartModelTime(
        ShortestPeriod({o.up != 0.0 ? o.omega1 : 0.0, o.across != 0.0 ? o.omega2 : 0.0}));
    double drawnTo = 0.0;
    if (drawTrace) Publish(0.0);
    AppState.stepMode = stepMode;
    RunFrames(PerpendicularCompositionScreen, [&] {
        const double t = AdvanceModelTime();
        const int16_t pointX = static_cast<int16_t>(PointX(t));
        const int16_t pointY = static_cast<int16_t>(PointY(t));

        DrawBallsOnNextPage(pointX, pointY);

        if (drawTrace) {
            const double from = drawnTo;
            const int pieces = StepsFor(fastest * (t - from), LongestPiece);
            SetViewPort(404, 84, 634, 254, true);
            SetColor(11);
            SetLineStyle(SolidLine, 0, ThickWidth);
            DrawOnBothPages([&] {
                MouseHide();
                double previous = from;
                for (int i = 1; i <= pieces; ++i) {
                    const double next = from + (t - from) * i / pieces;
                    Line(PointX(previous), PointY(previous), PointX(next), PointY(next));
                    previous = next;
                }
                MouseShow();
            });
            SetLineStyle(SolidLine, 0, NormWidth);
            for (int i = 1; i <= pieces; ++i) Publish(from + (t - from) * i / pieces);
            drawnTo = t;
        }

        MoveCursorToPage(AppState.activePage);
        SetVisualPage(AppState.activePage);
    });
}

}  // namespace

void AnimateLissajous(LissajousRun kind, bool drawTrace, bool stepMode)
{
    if (ModelTimeRuns())
        AnimateInModelTime(kind, drawTrace, stepMode);
    else
        AnimateInTimeSteps(kind, drawTrace, stepMode);
}
