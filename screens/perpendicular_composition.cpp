// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of perpendicular oscillations. The amplitudes are fixed in pixels (80 vertical,
// 100 horizontal); each frame advances the model time by 0.01 s, redraws the three balls on
// the hidden page and, when both oscillations run, adds one 3-pixel segment of the combined
// point's path to the trace box on both pages, so that the Lissajous figure builds up there.
#include "screens/perpendicular_composition.h"

#include <cmath>
#include <cstdint>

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
#include "platform/graphics.h"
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

// Replaces the graph area by the oscillator box with its square and strips, and an empty
// trace box, on the page being drawn; then copies the whole screen to the other page.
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
}

// Clears the current viewport and draws a ball at (x, y) in it.
void DrawBall(int16_t x, int16_t y)
{
    ClearViewPort();
    PieSlice(x, y, 0, 360, BallRadius);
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

void AnimateLissajous(LissajousRun kind, bool drawTrace, bool stepMode)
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
