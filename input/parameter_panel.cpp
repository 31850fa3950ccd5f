// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panel: rows with sliders and value boxes, the selection highlight, and the
// stepping of a value with the coupling that the current screen handed over.
#include "input/parameter_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "input/input_state.h"
#include "input/section_layout.h"
#include "platform/graphics.h"

namespace {

constexpr int HorizontalText = 0;
constexpr int TrackLength = 350;  // slider positions 0..350
constexpr int TrackLeft = 25;     // panel x of position 0

// The coupling of the screen that started last.
PanelCoupling& coupling = InputState.panelCoupling;

// Row r's vertical centre line in the panel.
int RowCentre(int row, int pitch) { return pitch * row + 10; }

// The user font at size 1, the text style of the whole panel.
void UseUserFont() { SetTextStyle(AppState.userFont, HorizontalText, 1); }

// The next page of the two.
int16_t OtherPage(int16_t page) { return static_cast<int16_t>((page + 1) % 2); }

// A one-character text.
std::string Character(char c) { return std::string(1, c); }

// Where the track's positions 0 and 350 stand in the viewport of the row's texts, whose
// origin lies 10 pixels left of the sliders'.
constexpr int TextTrackStart = TrackLeft + 10;
constexpr int TextTrackEnd = TextTrackStart + TrackLength;

// The width a text draws in the current style: each character advances by its own
// truncated width, which for the small digits is less than TextWidth of the whole text.
int DrawnWidth(const std::string& text)
{
    int width = 0;
    for (char c : text) width += TextWidth(Character(c));
    return width;
}

// The value of a tick text ("-0.15", "30"): its digits over the power of ten of its
// decimals, one division, so the nearest double to it, as the C library reads it (whose
// reader, with its long arithmetic, would more than double the page's code for the panel).
double TickValue(std::string_view tick)
{
    const bool negative = !tick.empty() && tick.front() == '-';
    double digits = 0;
    double scale = 1;
    bool decimals = false;
    for (char c : tick.substr(negative ? 1 : 0)) {
        if (c == '.') {
            decimals = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (decimals) scale *= 10;
    }
    return (negative ? -digits : digits) / scale;
}

// The row's scale: each tick text of the label is centred over the slider position of the
// value it reads, and one that would run past an end of the track is drawn flush with that
// end. The small digits leave the first pixel of their cells blank, so the ink of a text
// drawn from x spans x + 1 .. x + width - 1.
void DrawScaleLabel(const ParameterRow& r, int y)
{
    SetTextStyle(SmallFont, HorizontalText, 3);
    SetTextJustify(LeftText, BottomText);
    size_t start = r.scaleLabel.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t end = std::min(r.scaleLabel.find(' ', start), r.scaleLabel.size());
        const std::string tick = r.scaleLabel.substr(start, end - start);
        const double value = TickValue(tick);
        const double centre = TextTrackStart + r.zeroPosition + value * r.scale;
        const int width = DrawnWidth(tick);
        const long left = std::lround(centre - width / 2.0);
        OutTextXY(
            static_cast<int>(std::clamp<long>(left, TextTrackStart - 1, TextTrackEnd + 1 - width)),
            y + 8, tick);
        start = r.scaleLabel.find_first_not_of(' ', end);
    }
}

}  // namespace

// The coupling stays until the next screen hands over its own.
void SetPanelCoupling(const PanelCoupling& screenCoupling) { coupling = screenCoupling; }

const PanelCoupling& CurrentPanelCoupling() { return coupling; }

// Nothing is drawn: the panel is drawn with the settled values afterwards.
void SettleCoupledDefaults()
{
    if (coupling.settleDefaults != nullptr) coupling.settleDefaults();
}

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
    DrawScaleLabel(r, y);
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

// The selected row's slider, in the panel's viewport.
void DrawSelectedSlider(int colour)
{
    SetViewPort(110, 0, 638, 130, true);
    const ParameterRow& row = SectionLayout.rows[AppState.selectedRow];
    DrawSlider(row.zeroPosition, row.position, AppState.selectedRow, PanelRowPitch, colour);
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

// Moves the highlight of the panel; a screen that shows its pages in turn gets it on both
// pages.
void MoveHighlight(int16_t oldRow, int16_t newRow, int16_t rowPitch)
{
    const int passes = coupling.pagesInTurn ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (passes == 2) {
            AppState.activePage = OtherPage(AppState.activePage);
            SetActivePage(AppState.activePage);
        }
        MouseHide();
        const ParameterRow& o = SectionLayout.rows[oldRow];
        const ParameterRow& n = SectionLayout.rows[newRow];
        DrawSlider(o.zeroPosition, o.position, oldRow, rowPitch, PlainSliderColour);
        DrawSlider(n.zeroPosition, n.position, newRow, rowPitch, SelectedSliderColour);
        DrawValueText(oldRow);
        MouseShow();
    }
}

// One step of a slider and everything the screen couples to it.
void ChangeParameter(int16_t step, int16_t row)
{
    ParameterRow& r = SectionLayout.rows[row];
    const int newPosition = r.position + step;
    if (newPosition >= r.minPosition && newPosition <= r.maxPosition) {
        if (coupling.pagesInTurn) {
            // The change is drawn on the page that is shown next.
            AppState.activePage = OtherPage(AppState.activePage);
            SetVisualPage(AppState.activePage);
            MoveCursorToPage(AppState.activePage);
            SetActivePage(AppState.activePage);
        }

        r.position = static_cast<int16_t>(newPosition);
        r.value = (r.position - r.zeroPosition) / r.scale;

        MouseHide();
        DrawSlider(r.zeroPosition, r.position, row, PanelRowPitch, SelectedSliderColour);
        DrawValueText(row);
        MouseShow();

        if (coupling.followChange != nullptr) coupling.followChange(row);
    }
    SetVisualPage(AppState.activePage);
}
