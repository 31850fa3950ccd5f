// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency ratio box: the reduced ratio of the two frequency positions, and the phase
// difference, drawn in the perpendicular composition's frame.
#include "screens/frequency_ratio_box.h"

#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/mouse.h"
#include "input/section_layout.h"
#include "platform/graphics.h"

namespace {

// The band between the box's headings is 79 pixels wide (x 1..79 of the box); a ratio drawn
// centred in it keeps this much width, so that it neither touches the box's border nor is cut.
constexpr int RatioWidth = 74;

// Writes the ratio centred in its band in the triplex font at size 2, narrowed across (not in
// height) where it would be wider than the band; the style is left at size 2.
void DrawRatioText()
{
    const std::string ratio = FrequencyRatioText();
    SetTextStyle(TriplexFont, 0, 2);
    const int width = TextWidth(ratio);
    if (width > RatioWidth) SetUserCharSize(2 * RatioWidth, 3 * width, 2, 3);
    OutTextXY(40, 35, ratio);
    SetTextStyle(TriplexFont, 0, 2);
}

}  // namespace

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

// The ratio box: "ω1 : ω2" over the reduced ratio of the two frequency positions, and
// "δ[π]" over the phase difference.
void DrawFrequencyRatioBox()
{
    SetViewPort(300, 83, 380, 193, true);
    SetTextJustify(LeftText, CenterText);
    SetColor(13);
    SetFillStyle(SolidFill, 10);
    Bar(0, 0, 80, 110);
    Rectangle(0, 0, 80, 110);
    SetFillStyle(SolidFill, 0);
    Bar(1, 1, 79, 22);
    Bar(1, 60, 79, 80);

    SetColor(15);
    SetTextStyle(AppState.userFont, 0, 1);
    OutTextXY(20, 10, "\xEA :\xEA");  // omega, space, colon, omega
    SetTextStyle(SmallFont, 0, 3);
    OutTextXY(28, 13, "1     2");
    SetTextStyle(AppState.userFont, 0, 1);
    OutTextXY(20, 70, "\xEB[\x14]");  // delta, then the unit sign in brackets

    SetViewPort(301, 84, 380, 196, true);
    SetColor(11);
    SetTextJustify(CenterText, CenterText);
    DrawRatioText();
    char phase[32];
    std::snprintf(phase, sizeof phase, "%6.3f", SectionLayout.rows[2].value);
    SetTextJustify(LeftText, CenterText);
    OutTextXY(0, 90, phase);

    SetTextStyle(AppState.userFont, 0, 1);
    SetTextJustify(CenterText, CenterText);
}

// The ratio and phase bands cleared and written again. The panel's viewport is put back
// afterwards: a click handled later in the same poll draws its row relative to it.
void RedrawFrequencyRatioBox()
{
    const ViewPortSettings panel = GetViewSettings();
    SetViewPort(300, 83, 380, 193, true);
    SetFillStyle(SolidFill, 10);
    MousePin();
    Bar(1, 23, 79, 59);
    Bar(1, 81, 79, 109);
    SetViewPort(301, 84, 380, 196, true);
    SetColor(11);
    SetTextJustify(CenterText, CenterText);
    DrawRatioText();
    char phase[16];
    std::snprintf(phase, sizeof phase, "%6.3f", SectionLayout.rows[2].value);
    OutTextXY(40, 90, phase);
    SetTextStyle(AppState.userFont, 0, 1);
    MouseSetStandardWindow();
    SetViewPort(panel.x1, panel.y1, panel.x2, panel.y2, panel.clip);
}
