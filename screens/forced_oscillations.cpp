// SPDX-License-Identifier: GPL-3.0-or-later
// Forced oscillations. The panel sets force, mass, stiffness and damping; a run sweeps the
// driving frequency (row 5, drawn below the panel) from 0 upward, one step every sixth frame,
// while the spring figure swings with the steady amplitude that the panel computes for each
// frequency. Each step adds one segment of the resonance curve to both pages and, within
// 5 s^-1 of the natural frequency, a three times wider copy of it in the zoom box.
//
// The amplitude is a pixel count (1 pixel per millimetre). Without force it is 0, whatever the
// other values: so also without mass, or at resonance without damping, where the force is
// held at 0. The curve stands on the driving frequency's scale below the graph: its
// frequency 0 is at screen x 135, where that row's slider starts.
#include "screens/forced_oscillations.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pixel_math.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "screens/demonstration_loop.h"
#include "screens/oscillator_coupling.h"
#include "screens/section_frame.h"

namespace {

constexpr int16_t SetUpHelpTopic = 15, RunHelpTopic = 16;

constexpr int16_t DampingRow = 3, NaturalRow = 4, DrivingRow = 5;
// Row 5 is drawn under a viewport whose top is this far down the screen.
constexpr int16_t DrivingRowTop = 170;

// Graph x (viewport origin 100) of the driving frequency 0, and the curve's viewport: its
// origin at that frequency, its right edge just left of the legend box.
constexpr int CurveOrigin = 35;
constexpr int CurveLeft = 100 + CurveOrigin, CurveRight = 344;

// The first curve's colour after the frame was built; each change of damping takes the next.
constexpr int16_t FirstCurveColour = 11;

// The zoom box shows the sweep positions within 38 of the natural frequency's three times
// wider, and amplitudes at two and a half times their height above a base line that lies
// below its visible part.
constexpr int ZoomHalfSpan = 38;
constexpr int ZoomBaseLine = 172;
// Closer to the natural frequency than this (in s^-1), the sweep moves one position a step.
constexpr double ResonanceBand = 5.0;

// The driving frequency's letter: Ω beside the natural frequency's ω0; under --classic both
// are ω.
char DrivingSign() { return ModelTimeRuns() ? CapitalOmegaSign : OmegaSign; }

// Parameter row `row` of the screen.
ParameterRow& Row(int16_t row) { return SectionLayout.rows[row]; }

// Colour numbers keep their low four bits: the sixth curve, colour 16, is drawn in colour 0.
int PaletteIndex(int16_t colour) { return CurvePaletteIndex(colour); }

constexpr double Pi = 3.14159265358979323846;
constexpr double NotDrawn = std::numeric_limits<double>::quiet_NaN();

// With model time the curves take colours that stand out from the graph's grey-teal, the
// light grey of the resonance window and the zoom box, the sky blue of the legend, the light
// blue outline, the brown axes and each other: light red, yellow, white, pink, dark grey and
// dark teal, then the same again.
constexpr int CurveColours[] = {11, 12, 15, 7, 1, 4};
constexpr int CurveColourCount = sizeof CurveColours / sizeof CurveColours[0];

// The driver is an arrow of the force beside the mass, in a strip of its own right of the
// figure: it points down for a positive force, this many pixels long at the force's full
// value, from a base at the height of the mass's rest position.
constexpr int DriverLeft = 72, DriverRight = 98, DriverX = 86;
constexpr int DriverLength = 24;
constexpr int DriverColour = 15;

// The curve's graph y for an amplitude: the horizontal axis lies at B + 25.
int16_t CurveY(int16_t amplitude)
{
    return SaturateToInt16(static_cast<double>(AppState.springStretch) + 25 - amplitude);
}

// The text style that the screen's labels use: user font, size 1, left and centred.
void UseLabelText()
{
    SetTextStyle(AppState.userFont, 0, 1);
    SetTextJustify(LeftText, CenterText);
}

// The axes of the resonance curve and the caption box with the F2 caption, in graph
// coordinates (viewport (100, 130) - (638, 319)).
void DrawAxesAndCaption()
{
    const int axis = AppState.springStretch + 25;
    SetViewPort(100, 130, 638, 319, true);
    SetColor(14);
    Line(CurveOrigin, 0, CurveOrigin, axis);
    Line(CurveOrigin, axis, CurveRight - 100, axis);
    SetFillStyle(SolidFill, 0);
    Bar(25, 1, 90, 11);
    SetColor(13);
    Rectangle(25, 0, 90, 12);
    UseLabelText();
    SetColor(15);
    OutTextXY(32, 7, SectionLayout.keyCaptions[1]);
}

// The boxes that stay for the whole graph: the legend with its head, the amplitude box, the
// zoom box and the resonance window that the zoom box magnifies.
void DrawGraphBoxes()
{
    const int b = AppState.springStretch;
    const int p4 = Row(NaturalRow).position;
    SetViewPort(100, 130, 638, 319, true);

    SetFillStyle(SolidFill, 6);
    Bar(245, 1, 295, 110);
    SetFillStyle(SolidFill, 4);
    Bar(245, 1, 295, 20);
    SetFillStyle(SolidFill, 0);
    Bar(245, 115, 295, 150);
    SetFillStyle(SolidFill, 4);
    Bar(245, 115, 295, 124);
    SetFillStyle(SolidFill, 3);
    Bar(300, 1, 533, 159);
    // The window frames the sweep positions it magnifies, on the curve's scale.
    const int windowLeft = p4 - ZoomHalfSpan + CurveOrigin;
    const int windowRight = p4 + ZoomHalfSpan + CurveOrigin;
    Bar(windowLeft, b - 45, windowRight, b + 19);

    SetColor(13);
    Rectangle(windowLeft, b - 45, windowRight, b + 19);
    Rectangle(245, 1, 295, 110);
    Rectangle(300, 1, 533, 159);
    Rectangle(245, 115, 295, 150);

    UseLabelText();
    SetColor(7);
    OutTextXY(250, 12, "b[s ]");  // the damping, in s^-1, named as in the panel
    // The exponent over the blank of the unit, 15 pixels after its bracket as in the rows.
    const int unitLeft = 250 + TextWidth("b");
    SetTextStyle(SmallFont, 0, 3);
    OutTextXY(unitLeft + 15, 7, "-1");
    UseLabelText();
    OutTextXY(250, 121, "A[m]");
}

// The damping of the curve about to be drawn, as a legend line in the curve's colour; the
// lines stand 10 pixels apart, the first at y 30.
void WriteLegendLine(int16_t colour)
{
    SetViewPort(100, 130, 638, 319, true);
    UseLabelText();
    SetColor(PaletteIndex(colour));
    OutTextXY(250, 10 * colour - 80, Row(DampingRow).valueText);
}

// A value text without the blanks that align it in its box.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where the amplitudes stand: on the resonance curve one pixel a millimetre up from the axis,
// in the zoom box two and a half pixels a millimetre above its base line.
PictureScale AmplitudeScale(bool zoom)
{
    if (zoom) return {132.0 + ZoomBaseLine, -2500.0};
    return {130.0 + AppState.springStretch + 25, -1000.0};
}

// The resonance curve, or its three times wider copy in the zoom box, as the instruments read
// it: Ω along the driving row's scale, and the lag φ of the curve being drawn; the amplitude
// columns come with the curves.
PublishedGraph ResonanceGraph(bool zoom)
{
    const ParameterRow& driving = Row(DrivingRow);
    PublishedGraph graph;
    if (zoom) {
        // The zoom's x is three times the sweep position's distance from the window's left.
        const int windowLeft = Row(NaturalRow).position - ZoomHalfSpan;
        graph = GraphIn(GraphKind::Curves, 401, 132, 633, 288,
                        {401.0 + 3.0 * (driving.zeroPosition - windowLeft), 3.0 * driving.scale});
    } else {
        // One pixel a sweep position from the driving frequency 0, down to the axis, from
        // below the caption box (the scale's caption stands under it).
        graph = GraphIn(GraphKind::Curves, CurveLeft, 143, CurveRight,
                        130 + AppState.springStretch + 25,
                        {static_cast<double>(CurveLeft + driving.zeroPosition), driving.scale});
    }
    GraphColumn frequency;
    frequency.quantity = {"Ω", "s⁻¹"};
    frequency.caption = std::string(1, DrivingSign());
    GraphColumn lag;
    lag.quantity = {"φ", "rad"};
    lag.caption = "\xED";
    graph.columns = {frequency, lag};
    return graph;
}

// The current curve's sample of the sweep's driving frequency, added to `graph`: Ω, the
// steady amplitude in m and the lag in rad; the other curves' columns are not drawn here.
void AppendCurveSample(size_t graph)
{
    std::vector<PublishedGraph>& graphs = PublishedGraphs();
    if (!ModelTimeRuns() || !ForcedSweep.published || graph >= graphs.size()) return;
    const size_t columns = graphs[graph].columns.size();
    if (ForcedSweep.amplitudeColumn + 1 >= columns) return;
    const ParameterRow* rows = SectionLayout.rows;
    const double w = rows[DrivingRow].value;
    std::vector<double> row(columns, NotDrawn);
    row[0] = w;
    row[ForcedSweep.amplitudeColumn] =
        SteadyAmplitude(rows[0].value, rows[1].value, rows[DampingRow].value,
                        rows[NaturalRow].value, w);
    row[columns - 1] = PhaseLag(rows[DampingRow].value, rows[NaturalRow].value, w);
    AppendSamples(graph, std::move(row));
}

// The sweep row below the graph and the curve's frame, drawn on the active page.
void PrepareRun(int16_t colour)
{
    AppState.helpTopic = RunHelpTopic;
    MouseHide();
    DrawSelectedSlider(PlainSliderColour);
    AppState.sectionCode = ForcedRunningCode;
    AppState.sweepStep = 2;

    SetViewPort(100, 130, 638, 319, true);
    SetFillStyle(SolidFill, 0);
    Bar(1, 165, 548, 188);
    DrawParameterRow(DrivingRow, DrivingRowTop);

    DrawAxesAndCaption();
    if (colour == FirstCurveColour) DrawGraphBoxes();
    WriteLegendLine(colour);
}

// The amplitude in metres in its box below the legend.
void DrawAmplitudeReadOut()
{
    SetViewPort(110, 170, 638, 330, true);
    SetFillStyle(SolidFill, 0);
    UseLabelText();
    SetColor(15);
    char text[16];
    std::snprintf(text, sizeof text, "%5.3f", AppState.massOffset / 1000.0);
    MousePin();
    Bar(236, 85, 284, 109);
    OutTextXY(240, 93, text);
}

// Screen y of the mass's centre when the spring hangs at rest, stretched by B.
int MassRestY()
{
    SetSpringLength(AppState.springStretch, 0, 0.0);
    return 101 + SpringPoints[SpringPointCount - 1].y + 20 - 4;
}

// The driving force as an arrow beside the mass: from a base mark at the mass's rest height,
// down for a positive force, its length the force's share `relativeForce` (-1 ... 1) of
// DriverLength; no force, only the base mark.
void DrawDriver(double relativeForce, int baseY)
{
    SetViewPort(DriverLeft, 101, DriverRight, 318, true);
    ClearViewPort();
    const int x = DriverX - DriverLeft;
    const int base = baseY - 101;
    const int tip = base + static_cast<int>(std::lround(DriverLength * relativeForce));
    SetColor(DriverColour);
    MousePin();
    Line(x - 4, base, x + 4, base);
    Line(x, base, x, tip);
    if (std::abs(tip - base) >= 4) {
        const int back = tip > base ? -3 : 3;
        Line(x - 3, tip + back, x, tip);
        Line(x + 3, tip + back, x, tip);
    }
    UseLabelText();
    OutTextXY(x + 5, base - 6, "F");
    MouseSetStandardWindow();
}

// One frame in model time: the driver turns on by Ω times a frame's model seconds, the force
// arrow shows F cos(Ωt), and the mass swings with its steady amplitude, behind the force by
// the lag of the driving frequency.
void DrawDrivenFigure()
{
    AdvanceModelTime();
    const double w = Row(DrivingRow).value;
    ForcedSweep.drivingPhase =
        std::fmod(ForcedSweep.drivingPhase + w * ModelFrameSeconds(), 2.0 * Pi);
    const double lag = PhaseLag(Row(DampingRow).value, Row(NaturalRow).value, w);
    const int restY = MassRestY();
    SetSpringLength(AppState.springStretch, AppState.massOffset,
                    std::cos(ForcedSweep.drivingPhase - lag));
    DrawSpringAndMass(0, 100, 20);
    DrawDriver(Row(0).value == 0.0 ? 0.0 : std::cos(ForcedSweep.drivingPhase), restY);
}

// One frame of a run: the pages turn, the spring swings (in model time at the driving
// frequency with its force beside it, under --classic one 15-degree step a frame) with the
// steady amplitude, the read-out and the sweep row are redrawn, and on every sixth frame a
// sweep step is taken when F5 or F8 asked for one.
void AnimateFrame(int16_t& phase, int16_t& previousX, int16_t& previousY, int16_t colour)
{
    FlipPage();
    SetVisualPage((AppState.activePage + 1) % 2);
    phase = static_cast<int16_t>((phase + 1) % 24);
    if (phase % 6 == 0) AppState.stepMode = true;

    if (ModelTimeRuns()) {
        DrawDrivenFigure();
    } else {
        SetSpringLength(AppState.springStretch, AppState.massOffset, SineTable[phase]);
        DrawSpringAndMass(0, 100, 20);
    }
    DrawAmplitudeReadOut();

    const ParameterRow& driving = Row(DrivingRow);
    DrawSlider(driving.zeroPosition, driving.position, DrivingRow, PanelRowPitch,
               SelectedSliderColour);
    MouseSetStandardWindow();
    DrawValueText(DrivingRow);

    if (AppState.stepMode) {
        AppState.stepMode = false;
        if (IsCommand(ScanCode::F5)) {
            ResonanceStep(previousX, previousY, colour);
            // A single step is used up; the sweep waits for the next F5 or F8.
            AppState.command = HelpShownCommand;
        } else if (IsCommand(ScanCode::F8)) {
            ResonanceStep(previousX, previousY, colour);
        }
    }
}

// Polls once during a run. Help, and the keys this screen has no use for, leave the command
// that was in force (F8 keeps sweeping after the help window).
void ReadRunCommand()
{
    const uint8_t command = AppState.command;
    const bool extended = AppState.extended;
    ReadCommand(PanelRowPitch, 3, false);
    const uint8_t now = AppState.command;
    if (now == HelpShownCommand || now == ScanCode::F3 || now == ScanCode::F4 ||
        now == ScanCode::F6) {
        AppState.command = command;
        AppState.extended = extended;
    }
}

// The sweep runs on after F8; otherwise it waits for F5 to take a single step.
void ShowSweepMode() { ShowRunMode(StepsOrContinuous(!IsCommand(ScanCode::F8))); }

// A sweep ends on the defaults key, the damping key or a leaving key; F2, which started it,
// only holds it.
bool EndsSweep()
{
    return IsCommand(ScanCode::F7) || IsCommand(ScanCode::F9) || IsLeavingCommand();
}

// While setting, a mass of 0 leaves the natural frequency without a finite value.
bool NaturalFrequencyHeld() { return Row(1).value == 0.0; }

// The largest force position for a damping b: the force that keeps the resonance peak of the
// curve, and of its magnified copy, within the graph.
int16_t ForceLimit(double b)
{
    const ParameterRow* rows = SectionLayout.rows;
    const int16_t s = AppState.springStretch;
    return SaturateToInt16(0.7 * rows[1].value * b * rows[4].value * (72 - std::abs(72 - s)));
}

// While setting: the natural angular frequency and the force limit.
void CoupleSetting()
{
    ParameterRow* rows = SectionLayout.rows;
    const int16_t s = AppState.springStretch;
    const double m = rows[1].value, k = rows[2].value;
    CoupleMassAndStiffness();
    if (NaturalFrequencyHeld()) {
        // Without mass the natural frequency is infinite: it is held at the largest position
        // the row's 16-bit slider field can take, and its value is that position's.
        rows[4].value = INT16_MAX / rows[4].scale;
    } else {
        rows[4].value = std::sqrt(k / m);
    }
    AppState.figureLength = s;
    rows[0].maxPosition = ForceLimit(rows[3].value);
}

// When only the damping is set again, for a curve to compare with the last, the force stays
// as it was: the damping goes no lower than the lowest value, in steps from where it stands,
// whose force limit still holds that force.
void HoldForceWhileDampingChanges()
{
    ParameterRow& damping = Row(DampingRow);
    const int16_t force = Row(0).position;
    int lowest = damping.position;
    while (lowest - 2 >= 0 &&
           ForceLimit((lowest - 2 - damping.zeroPosition) / damping.scale) >= force)
        lowest -= 2;
    damping.minPosition = static_cast<int16_t>(lowest);
}

// While running: the steady amplitude of the mass in millimetres.
void CoupleRunning()
{
    const ParameterRow* rows = SectionLayout.rows;
    const double f = rows[0].value, m = rows[1].value, b = rows[3].value;
    const double w0 = rows[4].value, w = rows[5].value;
    const double detuning = w0 * w0 - w * w;
    const double denominator = m * std::sqrt(detuning * detuning + 4.0 * b * b * w * w);
    if (f == 0.0) {
        // No force, no motion: also where the formula has no finite value (no mass, or
        // resonance without damping), for there the force limit is 0.
        AppState.massOffset = 0;
    } else if (denominator == 0.0) {
        // A force over a zero denominator, which the force limit does not let arise: held at
        // the largest value the 16-bit offset field can take.
        AppState.massOffset = INT16_MAX;
    } else {
        AppState.massOffset = SaturateToInt16(1000.0 * f / denominator);
    }
}

// What a change in the panel brings along while setting and, for the sweep, while running.
void FollowForcedOscillationChange(int16_t row)
{
    if (AppState.sectionCode == ForcedSettingCode) {
        CoupleSetting();
        FollowSpringChange(row, NaturalFrequencyHeld());
    } else if (AppState.sectionCode == ForcedRunningCode) {
        CoupleRunning();
    }
}

// From the first frame on, the panel shows the natural frequency, the spring's stretch and the
// force limit that the default mass, stiffness and damping give, as the first change would.
void SettleForcedOscillationDefaults()
{
    if (ModelTimeRuns()) {
        // The natural frequency is ω0, the driving one Ω: in the rows, the key and the
        // curve's caption.
        Row(NaturalRow).subscript = '0';
        Row(DrivingRow).symbol = DrivingSign();
        SectionLayout.keyCaptions[1] = std::string("A=A(") + DrivingSign() + ")";
    }
    AppState.springStretch = PanelSpringStretch();
    CoupleSetting();
    Row(NaturalRow).position = ComputedRowPosition(NaturalFrequencyHeld());
}

// On entry: the first curve comes next, and the spring starts its swing from phase 0.
void EnterForcedOscillations()
{
    EnterAsDefaultsKey();
    ForcedSweep.colour = FirstCurveColour - 1;
    ForcedSweep.phase = 0;
}

// Each pass starts setting, the sweep back at frequency 0, with the next curve's colour (the
// first after the defaults key).
void PrepareSetting()
{
    if (IsCommand(ScanCode::F7) && ModelTimeRuns()) {
        // A fresh graph: nothing of the earlier curves stays published.
        ClearPublishedGraphs();
        ForcedSweep.published = false;
    }
    ForcedSweep.colour =
        IsCommand(ScanCode::F7) ? FirstCurveColour : static_cast<int16_t>(ForcedSweep.colour + 1);
    AppState.selectedRow = 0;
    AppState.massOffset = 0;
    AppState.sectionCode = ForcedSettingCode;
    Row(DrivingRow).position = 0;
    Row(DrivingRow).value = 0.0;
}

// F9: only the damping is set again, the force held as it is.
void SetDampingOnly()
{
    AppState.dampingOnly = true;
    AppState.selectedRow = DampingRow;
    HoldForceWhileDampingChanges();
}

// F2: a sweep from frequency 0 until F7, F9 or a leaving key.
void StartSweep(uint8_t /*key*/)
{
    const int16_t colour = ForcedSweep.colour;
    PrepareRun(colour);
    // The curve starts at the frequency 0 with the amplitude F / k.
    CoupleRunning();
    if (ModelTimeRuns()) {
        // One slowdown for the whole sweep: the one that its highest driving frequency, at
        // the end of the row, needs.
        const ParameterRow& driving = Row(DrivingRow);
        const double highest = (driving.maxPosition - driving.zeroPosition) / driving.scale;
        StartModelTime(ShortestPeriod({highest}));
        ForcedSweep.drivingPhase = 0.0;
        PublishResonanceCurve(colour);
    }
    int16_t previousX = Row(DrivingRow).position;
    int16_t previousY = CurveY(AppState.massOffset);
    const int16_t speed = AppState.mouseSpeed;
    SetViewPort(0, 0, 639, 349, true);
    CopyPage(AppState.activePage);
    MouseShow();
    MouseSetRatio(speed, speed);

    ShowSweepMode();
    do {
        AnimateFrame(ForcedSweep.phase, previousX, previousY, colour);
        ReadRunCommand();
        ShowSweepMode();
    } while (!EndsSweep());
    EndModelTime();
    ShowRunMode(RunMode::None);

    MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
    MouseSetStandardWindow();
    FlipPage();
    MoveCursorToPage(AppState.activePage);
    if (IsLeavingCommand() && ModelTimeRuns()) {
        // Leaving from a run: the curves go with the screen.
        ClearPublishedGraphs();
        ForcedSweep.published = false;
    }
}

// Force amplitude, mass, stiffness, damping, the natural angular frequency (computed) and the
// driving angular frequency (the screen's own row, drawn below the graph).
const RowDefault ForcedRows[] = {
    {'F', ' ', "[N]", "", 0, 350, 0, 0, 87, 0, "0 1"},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, "0 0.1 0.2 0.3 0.4 0.5"},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, "0 10 20 30 40"},
    {'b', ' ', "[s ]", "-1", 1, 116, 116, 0, 350, 0, "0 1 2 3"},
    {OmegaSign, ' ', "[s ]", "-1", 11.855, 7.7, 93, 0, 350, 0, "0 10 20 30 40"},
    {OmegaSign, ' ', "[s ]", "-1", 0, 7.7, 0, 0, 210, 0, "0 10 20 30 40"},
};

}  // namespace

const PanelCoupling ForcedOscillationCoupling = {false, FollowForcedOscillationChange,
                                                 SettleForcedOscillationDefaults};

const ScreenDescription ForcedOscillationsScreen = {
    .layout = {.sectionCode = ForcedSettingCode,
               .startHelpTopic = 3,
               .screenHelpTopic = 32,
               .familyWord = TextId::FamilyOscillations,
               .oscillator = true,

               .rows = ForcedRows,
               .rowCount = 6,
               .lastRow = 4,
               // "A=A(ω)": the resonance curve.
               .keyCaptions = {HelpCaption, FormulaKey("A=A(\xEA)"), BareKey, BareKey, StepCaption,
                               BareKey, SetCaption, StartCaption, WordKey(TextId::KeyChangeDamping),
                               ExitCaption}},
    .menuItem = TextId::MenuForcedOscillations,
    .menuHelpTopic = 15,
    .coupling = ForcedOscillationCoupling,
    .drawFrame = DrawOscillatorAtRest,
    .highestRow = 3,
    .setUpHelpTopic = SetUpHelpTopic,
    .showsDrawnPageAtSetUp = true,
    .enter = EnterForcedOscillations,
    .beforeSetUp = PrepareSetting,
    .changeKey = ChangeKey::Own,
    .changeValues = SetDampingOnly,
    .runKeys = {ScanCode::F2, 0, 0},
    .startRun = StartSweep,
    .runsInSteps = false,
};

void ResonanceStep(int16_t& previousX, int16_t& previousY, int16_t colour)
{
    const int16_t before = Row(DrivingRow).position;
    ChangeParameter(AppState.sweepStep, DrivingRow);

    const int b = AppState.springStretch;
    const int p4 = Row(NaturalRow).position;
    const int p5 = Row(DrivingRow).position;
    const int16_t y = CurveY(AppState.massOffset);
    const bool nearResonance =
        std::fabs(Row(DrivingRow).value - Row(NaturalRow).value) < ResonanceBand;
    // The same segment in the zoom box; the sums are formed in int, where they cannot wrap.
    const int zoomLeft = p4 - ZoomHalfSpan;
    const int zoomX1 = 3 * (previousX - zoomLeft);
    const int zoomY1 = ZoomBaseLine + (5 * (previousY - b - 25)) / 2;
    const int zoomX2 = 3 * (p5 - zoomLeft);
    const int zoomY2 = ZoomBaseLine - (5 * AppState.massOffset) / 2;

    // The shown page first, then the hidden one. Both get the segment under the same viewport,
    // so the curve's last columns are alike on the two pages and do not flicker as they
    // alternate.
    DrawOnBothPages([&] {
        SetViewPort(CurveLeft, 130, CurveRight, 319, true);
        SetColor(PaletteIndex(colour));
        MouseHide();
        Line(previousX, previousY, p5, y);
        MouseShow();
        if (nearResonance) {
            AppState.sweepStep = 1;
            SetViewPort(401, 132, 633, 288, true);
            SetLineStyle(SolidLine, 0, ThickWidth);
            MouseHide();
            Line(zoomX1, zoomY1, zoomX2, zoomY2);
            MouseShow();
            SetLineStyle(SolidLine, 0, NormWidth);
        } else {
            AppState.sweepStep = 2;
        }
        // The resonance window's outline, drawn again over the curve.
        SetColor(13);
        SetViewPort(CurveLeft, 130, CurveLeft + 208, 319, true);
        MousePin();
        Rectangle(zoomLeft, b - 45, p4 + ZoomHalfSpan, b + 19);
        MouseSetStandardWindow();
    });
    SetColor(PaletteIndex(colour));
    previousX = static_cast<int16_t>(p5);
    previousY = y;
    SetViewPort(110, 170, 638, 319, true);
    if (Row(DrivingRow).position != before) {
        AppendCurveSample(ForcedSweep.curveGraph);
        if (nearResonance) AppendCurveSample(ForcedSweep.zoomGraph);
    }
}

double SteadyAmplitude(double force, double mass, double damping, double naturalFrequency,
                       double drivingFrequency)
{
    const double detuning =
        naturalFrequency * naturalFrequency - drivingFrequency * drivingFrequency;
    const double denominator =
        mass * std::sqrt(detuning * detuning +
                         4.0 * damping * damping * drivingFrequency * drivingFrequency);
    if (force == 0.0) return 0.0;
    if (denominator == 0.0) return std::numeric_limits<double>::infinity();
    return force / denominator;
}

double PhaseLag(double damping, double naturalFrequency, double drivingFrequency)
{
    return std::atan2(2.0 * damping * drivingFrequency,
                      naturalFrequency * naturalFrequency - drivingFrequency * drivingFrequency);
}

int CurvePaletteIndex(int16_t colour)
{
    if (!ModelTimeRuns()) return colour & 15;
    const int n = ((colour - FirstCurveColour) % CurveColourCount + CurveColourCount) %
                  CurveColourCount;
    return CurveColours[n];
}

void PublishResonanceCurve(int16_t colour)
{
    if (!ModelTimeRuns()) return;
    std::vector<PublishedGraph>& graphs = PublishedGraphs();
    if (colour == FirstCurveColour || !ForcedSweep.published ||
        ForcedSweep.curveGraph >= graphs.size() || ForcedSweep.zoomGraph >= graphs.size()) {
        ClearPublishedGraphs();
        ForcedSweep.curveGraph = PublishGraph(ResonanceGraph(false));
        ForcedSweep.zoomGraph = PublishGraph(ResonanceGraph(true));
        ForcedSweep.published = true;
    }
    const std::string damping = Trimmed(Row(DampingRow).valueText);
    const std::string force = Trimmed(Row(0).valueText);
    for (const size_t index : {ForcedSweep.curveGraph, ForcedSweep.zoomGraph}) {
        PublishedGraph& graph = graphs[index];
        // The amplitudes stand between Ω and the lag, one column a curve.
        const size_t at = graph.columns.size() - 1;
        const std::string name = "A" + std::to_string(at);
        GraphColumn column;
        column.quantity = {name, "m"};
        column.colour = CurvePaletteIndex(colour);
        column.scale = AmplitudeScale(index == ForcedSweep.zoomGraph);
        column.caption = "A (b=" + damping + ")";
        graph.columns.insert(graph.columns.begin() + static_cast<std::ptrdiff_t>(at), column);
        for (std::vector<double>& row : graph.rows)
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), NotDrawn);
        graph.notes.push_back(name + ": b = " + damping + " 1/s, F = " + force + " N");
        ForcedSweep.amplitudeColumn = at;
    }
    AppendCurveSample(ForcedSweep.curveGraph);
}
