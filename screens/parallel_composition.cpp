// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of parallel oscillations. The animation works on the amplitude slider positions:
// a position P swings P / 3 pixels. Each frame advances the model time by 0.015 s, moves the
// spring figure to the chosen signal's displacement on the hidden page and adds one 3-pixel
// segment of its curve to both pages, so that the curves of y1, y2 and y can be laid over one
// another in the graph.
#include "screens/parallel_composition.h"

#include <cmath>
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
#include "platform/graphics.h"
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

// Help topics: set-up with equal or with different frequencies.
constexpr int16_t EqualFrequenciesTopic = 19;
constexpr int16_t DifferentFrequenciesTopic = 20;

// What each signal key starts.
struct SignalKey {
    uint8_t key;
    ComposedSignal signal;
    int16_t colour;
    const char* caption;
    int16_t captionX;
    int16_t helpTopic;
};

constexpr SignalKey SignalKeys[3] = {
    {ScanCode::F2, ComposedSignal::First, 12, "y1=y(t)", 190, 4},
    {ScanCode::F3, ComposedSignal::Second, 13, "y2=y(t)", 270, 9},
    {ScanCode::F4, ComposedSignal::Sum, 11, "y=y(t)", 350, 18},
};
constexpr int16_t CaptionY = 33;

// What `key` starts.
const SignalKey& SignalOf(uint8_t key)
{
    for (const SignalKey& signal : SignalKeys)
        if (signal.key == key) return signal;
    return SignalKeys[0];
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

// The graph's frame with its title.
void DrawParallelGraphFrame() { DrawGraphFrame(TextId::StripParallel); }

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

void AnimateParallelComposition(ComposedSignal signal, bool stepMode)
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
