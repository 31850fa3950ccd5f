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

// The curve started by the current command, or null.
const Curve* ChosenCurve()
{
    for (const Curve& curve : Curves)
        if (IsCommand(curve.key)) return &curve;
    return nullptr;
}

// The set-up phase ends on a curve key, the graph key or a leaving key.
bool EndsSetUp()
{
    return ChosenCurve() != nullptr || IsCommand(ScanCode::F6) || IsLeavingCommand();
}

// A run ends on a curve key, the graph key, the defaults key or a leaving key.
bool EndsRun()
{
    return ChosenCurve() != nullptr || IsCommand(ScanCode::F6) || IsCommand(ScanCode::F7) ||
           IsLeavingCommand();
}

// The wait after the graph key ends on a curve key, the defaults key or F10 (not on Alt-X).
bool EndsGraphWait()
{
    return ChosenCurve() != nullptr || IsCommand(ScanCode::F7) || IsCommand(ScanCode::F10);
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

// The set-up phase: the parameter panel is live until a command ends it.
void SetUpParameters()
{
    AppState.selectedRow = 0;
    DrawSelectedSlider(SelectedSliderColour);
    MouseShow();
    AppState.helpTopic = 3;
    do {
        AppState.command = 0;
        ReadCommand(25, 3, true);
        AppState.helpTopic = Undamped() ? 3 : 14;
    } while (!EndsSetUp());
    MouseHide();
    DrawSelectedSlider(PlainSliderColour);
    MouseShow();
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

}  // namespace

const PanelCoupling FreeOscillationCoupling = {false, FollowFreeOscillationChange,
                                               SettleFreeOscillationDefaults};

void RunFreeOscillations()
{
    SetPanelCoupling(FreeOscillationCoupling);
    for (;;) {
        MouseMoveTo(0, 0);
        BuildSectionScreen(Section::FreeOscillations);
        SetUpParameters();
        if (!IsLeavingCommand()) DrawGraphFrame();
        do {
            SetTextJustify(CenterText, CenterText);
            SetViewPort(100, 100, 639, 349, true);
            AppState.stepMode = true;
            if (const Curve* curve = ChosenCurve()) {
                WriteLegend(*curve);
                if (Undamped()) AppState.helpTopic = curve->helpTopic;
                AnimateFreeOscillation(curve->startPhase, curve->colour, curve->divisor, true,
                                       AppState.stepMode);
            } else if (IsCommand(ScanCode::F6)) {
                DrawGraphFrame();
                AppState.inputEvent = false;
                do ReadCommand(20, 3, false);
                while (!EndsGraphWait());
                AppState.helpTopic = 2;
            }
        } while (!IsCommand(ScanCode::F7) && !IsLeavingCommand());
        if (!IsCommand(ScanCode::F7)) return;
    }
}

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
    const int16_t speed = AppState.mouseSpeed;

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
    MouseSetRatio(speed, speed);
    ShowRunMode(StepsOrContinuous(stepMode));
    do {
        ReadCommand(25, 3, false);
        if (stepMode) WaitForStep(3);
        if (IsCommand(ScanCode::F5)) stepMode = true;
        if (IsCommand(ScanCode::F8)) stepMode = false;
        ShowRunMode(StepsOrContinuous(stepMode));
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
    } while (!EndsRun());
    ShowRunMode(RunMode::None);
    MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
}
