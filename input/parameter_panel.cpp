// The parameter panel: rows with sliders and value boxes, the selection highlight, and the
// stepping of a value with the couplings of each screen.
#include "input/parameter_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app_state.h"
#include "core/mouse.h"
#include "core/pi_constants.h"
#include "core/pixel_math.h"
#include "core/spring_figure.h"
#include "input/section_layout.h"
#include "platform/graphics.h"

namespace {

constexpr int HorizontalText = 0;
constexpr int TrackLength = 350;  // slider positions 0..350
constexpr int TrackLeft = 25;     // panel x of position 0

// Row r's vertical centre line in the panel.
int RowCentre(int row, int pitch) { return pitch * row + 10; }

// The user font at size 1, the text style of the whole panel.
void UseUserFont() { SetTextStyle(AppState.userFont, HorizontalText, 1); }

// Lets the cursor move over the whole screen again after it was pinned.
void ReleaseMouse() { MouseSetStandardWindow(); }

// The next page of the two.
int16_t OtherPage(int16_t page) { return static_cast<int16_t>((page + 1) % 2); }

// A one-character text.
std::string Character(char c) { return std::string(1, c); }

// Redraws the ratio and the phase difference in the box of the perpendicular composition.
// The panel's viewport is put back afterwards: a click handled later in the same poll
// draws its row relative to it.
void UpdateFrequencyRatioBox()
{
    const ViewPortSettings panel = GetViewSettings();
    SetViewPort(300, 83, 380, 193, true);
    SetFillStyle(SolidFill, 10);
    MousePin();
    Bar(1, 23, 79, 59);
    Bar(1, 81, 79, 109);
    SetViewPort(301, 84, 380, 196, true);
    SetTextStyle(TriplexFont, HorizontalText, 2);
    SetColor(11);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(40, 35, FrequencyRatioText());
    char phase[16];
    std::snprintf(phase, sizeof phase, "%6.3f", SectionLayout.rows[2].value);
    OutTextXY(40, 90, phase);
    UseUserFont();
    ReleaseMouse();
    SetViewPort(panel.x1, panel.y1, panel.x2, panel.y2, panel.clip);
}

// Limits of mass and stiffness that keep the static extension within the figure: the
// stiffness may not fall below, nor the mass rise above, the pair's ratio.
void CoupleMassAndStiffness()
{
    ParameterRow* rows = SectionLayout.rows;
    rows[2].minPosition = SaturateToInt16(rows[1].position / 140.0 * 125.0);
    rows[1].maxPosition = SaturateToInt16(rows[2].position / 125.0 * 140.0);
}

// Free oscillations: period, amplitude limits for the figure, and the figure's length.
void CoupleFreeOscillations()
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

// In forced oscillations a mass of 0 leaves the natural frequency without a finite value.
bool NaturalFrequencyHeld()
{
    return CurrentScreen() == ScreenVariant::ForcedSetting && SectionLayout.rows[1].value == 0.0;
}

// Forced oscillations while setting: natural angular frequency and the force limit.
void CoupleForcedSetting()
{
    ParameterRow* rows = SectionLayout.rows;
    const int16_t s = AppState.springStretch;
    const double m = rows[1].value, k = rows[2].value, b = rows[3].value;
    CoupleMassAndStiffness();
    if (NaturalFrequencyHeld()) {
        // Without mass the natural frequency is infinite: it is held at the largest position
        // the row's 16-bit slider field can take, and its value is that position's.
        rows[4].value = INT16_MAX / rows[4].scale;
    } else {
        rows[4].value = std::sqrt(k / m);
    }
    AppState.figureLength = s;
    rows[0].maxPosition = SaturateToInt16(0.7 * m * b * rows[4].value * (72 - std::abs(72 - s)));
}

// Forced oscillations while running: the steady amplitude of the mass in millimetres.
void CoupleForcedRunning()
{
    const ParameterRow* rows = SectionLayout.rows;
    const double f = rows[0].value, m = rows[1].value, b = rows[3].value;
    const double w0 = rows[4].value, w = rows[5].value;
    const double detuning = w0 * w0 - w * w;
    const double denominator = m * std::sqrt(detuning * detuning + 4.0 * b * b * w * w);
    if (denominator == 0.0) {
        // No mass, or resonance without damping: the amplitude has no finite value and is
        // held at the largest value the 16-bit offset field can take.
        AppState.massOffset = INT16_MAX;
    } else {
        AppState.massOffset = SaturateToInt16(1000.0 * f / denominator);
    }
}

// Composition of parallel oscillations: the two amplitudes together stay within 200.
void CoupleParallel()
{
    ParameterRow* rows = SectionLayout.rows;
    rows[0].maxPosition = static_cast<int16_t>(200 - rows[1].position);
    rows[1].maxPosition = static_cast<int16_t>(200 - rows[0].position);
}

// Redraws one computed or clamped row, not selected, with the cursor pinned.
void RedrawRowPinned(int16_t row)
{
    const ParameterRow& r = SectionLayout.rows[row];
    MousePin();
    DrawSlider(r.zeroPosition, r.position, row, PanelRowPitch, PlainSliderColour);
    DrawValueText(row);
    ReleaseMouse();
}

// What follows a change in the two oscillator screens: the computed row, the spring's new
// stretch, the amplitude held within its limits and, when it moved enough, the figure.
void FollowOscillatorChange(int16_t row)
{
    ParameterRow* rows = SectionLayout.rows;
    rows[4].position =
        NaturalFrequencyHeld() ? INT16_MAX : SaturateToInt16(rows[4].value * rows[4].scale);
    RedrawRowPinned(4);

    // The static extension 10000 m / k in pixels; the stiffness position is odd, never 0.
    AppState.springStretch =
        SaturateToInt16(static_cast<double>(rows[1].position) / rows[2].position * 125.0);

    ParameterRow& amplitude = rows[0];
    if (amplitude.position > amplitude.maxPosition || amplitude.position < amplitude.minPosition) {
        amplitude.position = amplitude.position > amplitude.maxPosition ? amplitude.maxPosition
                                                                        : amplitude.minPosition;
        amplitude.value = (amplitude.position - amplitude.zeroPosition) / amplitude.scale;
        RedrawRowPinned(0);
    }

    if (std::abs(AppState.drawnFigureLength - AppState.figureLength) > 2) RedrawPanelAndFigure(row);
}

}  // namespace

// Draws every part of one row: body, buttons, track, value box, symbol, scale and unit.
void DrawParameterRow(int16_t row, int16_t top)
{
    const ParameterRow& r = SectionLayout.rows[row];
    const int yc = RowCentre(row, PanelRowPitch);
    const int y = PanelRowPitch * row;

    SetViewPort(100, top, 639, 319, true);
    SetFillStyle(SolidFill, 1);
    Bar(2, yc - 7, 535, yc + 12);
    SetColor(11);
    Rectangle(2, yc - 7, 535, yc + 12);

    SetViewPort(110, top, 639, 349, true);
    UseUserFont();
    SetTextJustify(CenterText, CenterText);
    SetFillStyle(SolidFill, 2);
    Bar(5, yc - 5, 22, yc + 10);
    Bar(378, yc - 5, 395, yc + 10);
    SetColor(11);
    Rectangle(24, yc, 376, yc + 10);
    SetColor(15);
    OutTextXY(13, yc + 3, "\x11");   // arrow pointing left
    OutTextXY(385, yc + 3, "\x10");  // arrow pointing right
    SetFillStyle(SolidFill, 0);
    Bar(410, yc, 475, yc + 10);

    DrawSlider(r.zeroPosition, r.position, row, PanelRowPitch, PlainSliderColour);
    DrawValueText(row);

    SetViewPort(100, top, 639, 349, true);
    SetColor(15);
    UseUserFont();
    SetTextJustify(CenterText, CenterText);
    OutTextXY(7, y + 14, Character(r.symbol));
    SetTextStyle(SmallFont, HorizontalText, 3);
    SetTextJustify(RightText, BottomText);
    OutTextXY(425, y + 8, r.scaleLabel);
    UseUserFont();
    SetTextJustify(LeftText, CenterText);
    OutTextXY(490, y + 15, r.unit);
    SetTextStyle(SmallFont, HorizontalText, 3);
    OutTextXY(505, y + 10, r.unitExponent);
    OutTextXY(10, y + 18, Character(r.subscript));
    UseUserFont();
}

// The track and its filled part; a position beyond the track is drawn at the track's end.
void DrawSlider(int16_t zeroPos, int16_t pos, int16_t row, int16_t pitch, int colour)
{
    const int y = RowCentre(row, pitch);
    const int from = std::clamp<int>(zeroPos, 0, TrackLength);
    const int to = std::clamp<int>(pos, 0, TrackLength);
    SetFillStyle(SolidFill, 3);
    Bar(TrackLeft, y + 1, TrackLeft + TrackLength, y + 9);
    SetFillStyle(SolidFill, colour);
    Bar(TrackLeft + std::min(from, to), y + 1, TrackLeft + std::max(from, to), y + 9);
}

// The value with three decimals, right-aligned in the row's value box.
void DrawValueText(int16_t row)
{
    ParameterRow& r = SectionLayout.rows[row];
    const int y = RowCentre(row, PanelRowPitch);
    char text[10];
    std::snprintf(text, sizeof text, "%5.3f", r.value);
    r.valueText = text;
    SetColor(15);
    SetFillStyle(SolidFill, 0);
    SetTextJustify(RightText, CenterText);
    Bar(410, y + 1, 475, y + 9);
    OutTextXY(468, y + 6, r.valueText);
}

// Moves the highlight of the panel or of the main menu; the perpendicular composition keeps
// both pages alike because its animation shows them in turn.
void MoveHighlight(int16_t oldRow, int16_t newRow, int16_t rowPitch)
{
    const int passes = CurrentScreen() == ScreenVariant::PerpendicularComposition ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (passes == 2) {
            AppState.activePage = OtherPage(AppState.activePage);
            SetActivePage(AppState.activePage);
        }
        MouseHide();
        if (rowPitch == MenuRowPitch) {
            SetActivePage(0);
            SetVisualPage(0);
            SetFillStyle(SolidFill, 9);
            Bar(3, 15 * oldRow + 11, 147, 15 * oldRow + 19);
            SetFillStyle(SolidFill, 10);
            Bar(3, 15 * newRow + 11, 147, 15 * newRow + 19);
            SetColor(15);
            SetTextJustify(LeftText, CenterText);
            OutTextXY(10, 15 * oldRow + 16, SectionLayout.menuItems[oldRow]);
            OutTextXY(10, 15 * newRow + 16, SectionLayout.menuItems[newRow]);
        } else {
            const ParameterRow& o = SectionLayout.rows[oldRow];
            const ParameterRow& n = SectionLayout.rows[newRow];
            DrawSlider(o.zeroPosition, o.position, oldRow, rowPitch, PlainSliderColour);
            DrawSlider(n.zeroPosition, n.position, newRow, rowPitch, SelectedSliderColour);
            DrawValueText(oldRow);
        }
        MouseShow();
    }
}

// One step of a slider and everything the screen couples to it.
void ChangeParameter(int16_t step, int16_t row)
{
    ParameterRow& r = SectionLayout.rows[row];
    const int newPosition = r.position + step;
    if (newPosition >= r.minPosition && newPosition <= r.maxPosition) {
        if (AppState.sectionCode == 5) {
            // The perpendicular composition draws the change on the page it shows next.
            AppState.activePage = OtherPage(AppState.activePage);
            SetVisualPage(AppState.activePage);
            MouseHide();
            MouseSetPage(AppState.activePage);
            MouseShow();
            SetActivePage(AppState.activePage);
        }

        r.position = static_cast<int16_t>(newPosition);
        r.value = (r.position - r.zeroPosition) / r.scale;

        MouseHide();
        DrawSlider(r.zeroPosition, r.position, row, PanelRowPitch, SelectedSliderColour);
        DrawValueText(row);
        MouseShow();

        switch (AppState.sectionCode) {
            case 1:
                CoupleFreeOscillations();
                break;
            case 2:
                CoupleForcedSetting();
                break;
            case 3:
                CoupleForcedRunning();
                break;
            case 4:
                CoupleParallel();
                break;
            case 5:
                UpdateFrequencyRatioBox();
                break;
            default:
                break;
        }

        if (AppState.sectionCode == 1 || AppState.sectionCode == 2) FollowOscillatorChange(row);
    }
    SetVisualPage(AppState.activePage);
}

// Brings the hidden page up to date with the panel and the spring figure; the caller shows it.
void RedrawPanelAndFigure(int16_t row)
{
    const ViewPortSettings panel = GetViewSettings();
    AppState.drawnFigureLength = AppState.figureLength;
    AppState.activePage = OtherPage(AppState.activePage);
    SetActivePage(AppState.activePage);

    MousePin();
    for (int16_t r = 0; r <= 4; ++r) {
        const ParameterRow& p = SectionLayout.rows[r];
        DrawSlider(p.zeroPosition, p.position, r, PanelRowPitch, PlainSliderColour);
        DrawValueText(r);
    }
    ReleaseMouse();
    const ParameterRow& selected = SectionLayout.rows[row];
    DrawSlider(selected.zeroPosition, selected.position, row, PanelRowPitch, SelectedSliderColour);

    SetSpringLength(AppState.springStretch, AppState.massOffset, 1.0);
    DrawSpringAndMass(0, 100, 20);
    // The figure draws in a strip of its own; later rows of this poll draw in the panel again.
    SetViewPort(panel.x1, panel.y1, panel.x2, panel.y2, panel.clip);

    MouseHide();
    MouseSetPage(AppState.activePage);
    MouseShow();
}

// The largest even number that divides both frequency positions; with the first at 0 the
// ratio reads 0:1 (or 0:0 when both are 0).
int16_t RatioDivisor()
{
    const int p0 = SectionLayout.rows[0].position;
    const int p1 = SectionLayout.rows[1].position;
    if (p0 == 0) return static_cast<int16_t>(p1 > 0 ? p1 : 1);
    int divisor = 1;
    for (int d = 2; d <= p0; d += 2) {
        if (p0 % d == 0 && p1 % d == 0) divisor = d;
    }
    return static_cast<int16_t>(divisor);
}

// The two positions divided by their divisor, joined by a colon, at most 7 characters.
std::string FrequencyRatioText()
{
    const int d = RatioDivisor();
    std::string text = std::to_string(SectionLayout.rows[0].position / d) + ":" +
                       std::to_string(SectionLayout.rows[1].position / d);
    if (text.size() > 7) text.resize(7);
    return text;
}
