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

// The run key given by the current command, or null.
const RunKey* ChosenRun()
{
    for (const RunKey& key : RunKeys)
        if (IsCommand(key.key)) return &key;
    return nullptr;
}

// F7 and F9 both rebuild the screen with its default parameters.
bool Rebuilding() { return IsCommand(ScanCode::F7) || IsCommand(ScanCode::F9); }

// A run ends on a run key, F7, F9 or a leaving key.
bool EndsRun() { return ChosenRun() != nullptr || Rebuilding() || IsLeavingCommand(); }

// The set-up phase: the parameter panel is live until a run key or a leaving key.
void SetUpParameters()
{
    AppState.selectedRow = 0;
    DrawSelectedSlider(SelectedSliderColour);
    MouseShow();
    AppState.helpTopic = HelpTopic;
    do {
        AppState.command = 0;
        ReadCommand(PanelRowPitch, HighestRow, true);
    } while (ChosenRun() == nullptr && !IsLeavingCommand());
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

}  // namespace

const PanelCoupling PerpendicularCompositionCoupling = {true, FollowPerpendicularChange};

void RunPerpendicularComposition()
{
    SetPanelCoupling(PerpendicularCompositionCoupling);
    MouseMoveTo(0, 0);
    AppState.command = ScanCode::F7;
    AppState.extended = true;
    do {
        if (Rebuilding()) BuildSectionScreen(Section::PerpendicularComposition);
        SetUpParameters();
        if (IsLeavingCommand()) break;
        BuildRunDisplay();
        do {
            SetViewPort(100, 100, 639, 349, true);
            if (const RunKey* key = ChosenRun()) {
                SetColor(key->colour);
                for (int page = 0; page < PageCount; ++page) SetActivePage(page);
                AnimateLissajous(key->kind, key->drawTrace, true);
            }
        } while (!Rebuilding() && !IsLeavingCommand());
    } while (!IsLeavingCommand());
}

void AnimateLissajous(LissajousRun kind, bool drawTrace, bool stepMode)
{
    const ParameterRow* rows = SectionLayout.rows;
    const double omega1 = rows[0].value;
    const double omega2 = rows[1].value;
    const double phase = LissajousPhasePi * rows[2].value;
    const double verticalAmplitude = VerticalAmplitude(kind);
    const double horizontalAmplitude = HorizontalAmplitude(kind);
    const int16_t speed = AppState.mouseSpeed;

    int16_t traceY = static_cast<int16_t>(VerticalAmplitude(kind) + 11);
    int16_t traceX =
        static_cast<int16_t>(SaturateToInt16(horizontalAmplitude * std::sin(phase)) + CentreX);
    double t = 0.0;
    AppState.stepMode = stepMode;
    ShowRunMode(StepsOrContinuous(stepMode));
    do {
        MouseSetRatio(speed, speed);
        ReadCommand(PanelRowPitch, HighestRow, false);
        if (stepMode) {
            MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
            WaitForStep(HighestRow);
        }
        if (IsCommand(ScanCode::F5)) stepMode = true;
        if (IsCommand(ScanCode::F8)) stepMode = false;
        AppState.stepMode = stepMode;
        ShowRunMode(StepsOrContinuous(stepMode));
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
    } while (!EndsRun());
    ShowRunMode(RunMode::None);
    MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
}
