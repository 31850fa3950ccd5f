// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one page of a help topic: the page is laid out from its recorded start in the help
// file, then the heading, the text area and every word the layout places are drawn, each word
// in its colour and text style and underlined where the text is. The links of the page and
// the start of the next page are recorded for the dialog.
#include "help/help_page.h"

#include "core/mouse.h"
#include "help/help_index.h"
#include "platform/graphics.h"

namespace {

// The title bar of the window: the heading between double lines.
void DrawHeading(const HelpPageState& state, int16_t w, int colour)
{
    SetHelpTextStyle(0);
    SetTextJustify(CenterText, CenterText);
    SetColor(HelpTextColour);
    SetFillStyle(SolidFill, colour);
    Bar(50, 2, w - 50, 10);
    const int n = static_cast<int>(state.heading.size());
    const int half = w / 2;
    Line(50, 4, half - 4 * n - 8, 4);
    Line(half + 4 * n + 8, 4, w - 50, 4);
    Line(50, 6, half - 4 * n - 8, 6);
    Line(half + 4 * n + 8, 6, w - 50, 6);
    SetColor(HelpHighlightColour);
    OutTextXY(half, 6, state.heading);
    SetColor(HelpTextColour);
    SetTextJustify(LeftText, BottomText);
}

}  // namespace

// Draws page state.page of topic state.topic and records its links and the next page's start.
void RenderHelpPage(HelpPageState& state, int16_t w, int16_t h, int colour)
{
    state.heading = HelpTopicEntry(state.topic).title;
    DrawHeading(state, w, colour);

    MouseHide();
    const int16_t page = (state.page >= 1 && state.page <= MaxHelpPages) ? state.page : 1;
    Bar(19, 15, w - 20, h - 23);

    HelpSource source;
    source.file = &HelpFile;
    const HelpPageLayout layout =
        LayOutHelpPage(source, state.pageStarts[page], state.lineHeight, w, h);
    for (const HelpWord& word : layout.words) {
        SetColor(word.colour);
        SetHelpTextStyle(word.style);
        OutTextXY(word.x, word.y, word.bytes);
        if (word.underline) Line(word.x, word.y + 1, word.x + word.width, word.y + 1);
    }
    // The colour and style stay as the page's marks left them.
    SetColor(layout.colour);
    SetHelpTextStyle(layout.style);

    for (int k = 0; k <= MaxHelpLinks; ++k) state.links[k] = layout.links[k];
    state.linkCount = layout.linkCount;
    state.lastByte = layout.lastByte;
    if (page < MaxHelpPages) state.pageStarts[page + 1] = layout.nextStart;
    MouseShow();
}
