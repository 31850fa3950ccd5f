// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of one help page; see help_layout.h.
#include "help/help_layout.h"

#include <utility>

#include "help/help_codes.h"
#include "help/help_index.h"
#include "platform/graphics.h"

namespace {

// The left end of every line, and the first baseline.
constexpr int16_t LineStart = 20, FirstBaseline = 25;

// The style marks, and how far each raises the baseline while it is on.
struct StyleMark {
    uint8_t mark;
    int16_t raise;
};
constexpr StyleMark StyleMarks[] = {{HelpSerifMark, 2},
                                    {HelpTallMark, 2},
                                    {HelpSuperscriptMark, 6},
                                    {HelpSubscriptMark, -2},
                                    {HelpBigMark, 2}};
constexpr int StyleCount = sizeof StyleMarks / sizeof StyleMarks[0];

// What the layout keeps between bytes.
struct Pen {
    HelpPageLayout page;                       // what the page gets
    int16_t x = LineStart, y = FirstBaseline;  // left end of the next word, baseline
    int16_t k = 1;           // the link being built; MaxHelpLinks + 1 once the table is full
    std::string lastWord;    // the word placed last
    std::string lastClosed;  // the target of the last link counted
    bool link = false, highlight = false, underline = false;
    bool styleOn[StyleCount] = {};
};

// The next byte of the page.
uint8_t ReadByte(HelpSource& source)
{
    if (source.file) return FileReadByte(*source.file);
    const int32_t at = source.at++;
    if (at >= 0 && at < static_cast<int32_t>(source.text.size()))
        return static_cast<uint8_t>(source.text[static_cast<size_t>(at)]);
    return HelpEndMark;
}

// The offset of the next byte.
int32_t Position(HelpSource& source)
{
    if (source.file) return static_cast<int32_t>(FilePosition(*source.file));
    return source.at;
}

// Makes the byte at `start` the next one.
void Seek(HelpSource& source, int32_t start)
{
    if (source.file)
        FileSeek(*source.file, static_cast<uint32_t>(start));
    else
        source.at = start;
}

// Counts a link closed (by its mark or by a line break) for the compiler's checks, the links
// beyond the table too; a link to the target of the one before it is not offered.
void CountLink(Pen& p, int32_t markAt)
{
    HelpPageLayout& page = p.page;
    if (p.lastWord != p.lastClosed) {
        p.lastClosed = p.lastWord;
        if (++page.closedLinks > MaxHelpLinks && page.overflowAt < 0) page.overflowAt = markAt;
    } else if (page.repeatedAt < 0) {
        page.repeatedAt = markAt;
        page.repeatedTarget = p.lastWord;
    }
}

// Records the pen position as the start of the link being built.
void StartLink(Pen& p)
{
    if (p.k > MaxHelpLinks) return;
    p.page.links[p.k].x = p.x;
    p.page.links[p.k].y = p.y;
}

// Ends the link being built at the pen position, unless its last word is the previous link's
// target (a link closed twice); links beyond the table are not recorded.
void EndLink(Pen& p, int32_t markAt)
{
    CountLink(p, markAt);
    if (p.k > MaxHelpLinks) return;
    HelpLink& link = p.page.links[p.k];
    link.target = p.lastWord;
    if (p.lastWord == p.page.links[p.k - 1].target) return;
    link.width = static_cast<int16_t>(p.x - link.x);
    ++p.k;
}

// A line break: a link still open keeps its part on this line, and goes on on the next.
void BreakLine(Pen& p, int16_t lineHeight, int32_t markAt)
{
    if (p.link) {
        if (p.lastWord != p.lastClosed) CountLink(p, markAt);
        if (p.k <= MaxHelpLinks && p.lastWord != p.page.links[p.k - 1].target) {
            HelpLink& link = p.page.links[p.k];
            link.width = static_cast<int16_t>(p.x - link.x);
            link.target = p.lastWord;
            ++p.k;
        }
    }
    p.y = static_cast<int16_t>(p.y + lineHeight);
    p.x = LineStart;
    StartLink(p);
}

// Switches a style on or off; the baseline moves with it, and the last style switched on is
// the one in force (none once any style is switched off).
void ToggleStyle(Pen& p, int index)
{
    const bool on = p.styleOn[index] = !p.styleOn[index];
    const int16_t raise = StyleMarks[index].raise;
    p.y = static_cast<int16_t>(on ? p.y - raise : p.y + raise);
    p.page.style = on ? StyleMarks[index].mark : 0;
}

// Carries out one mark; `markAt` is its offset.
void ApplyMark(Pen& p, uint8_t c, int16_t lineHeight, int32_t markAt)
{
    HelpPageLayout& page = p.page;
    for (int i = 0; i < StyleCount; ++i) {
        if (StyleMarks[i].mark == c) {
            ToggleStyle(p, i);
            return;
        }
    }
    switch (c) {
        case HelpLinkMark:
            p.link = !p.link;
            page.colour = p.link ? HelpLinkColour : HelpTextColour;
            if (p.link)
                StartLink(p);
            else
                EndLink(p, markAt);
            break;
        case HelpHighlightMark:
            p.highlight = !p.highlight;
            page.colour = p.highlight ? HelpHighlightColour : HelpTextColour;
            break;
        case HelpLineBreak:
            BreakLine(p, lineHeight, markAt);
            break;
        case HelpUnderlineMark:
            p.underline = !p.underline;
            break;
        case HelpStepMark:
            p.x += 8;
            break;
        default:
            break;  // line feed, tab and the other marks do nothing
    }
}

// The line-height command after its "@": six more bytes, one of them the choice.
void ApplyLineHeightCommand(HelpSource& source, int16_t& lineHeight)
{
    uint8_t bytes[HelpCommandLength];
    for (uint8_t& b : bytes) b = ReadByte(source);
    if (int16_t height = HelpLineHeightOfChoice(bytes[HelpCommandChoice])) lineHeight = height;
}

// Whether the text at the pen stands inside highlighted, underlined or styled text.
bool InsideSpan(const Pen& p)
{
    bool inside = p.highlight || p.underline;
    for (bool on : p.styleOn) inside = inside || on;
    return inside;
}

}  // namespace

// Reads the page byte by byte: marks change the pen, words are placed where they fit.
HelpPageLayout LayOutHelpPage(HelpSource& source, int32_t start, int16_t& lineHeight, int16_t w,
                              int16_t h)
{
    Pen p;
    HelpPageLayout& page = p.page;
    Seek(source, start);
    const int16_t right = w - 20, bottom = h - 23;
    uint8_t c = 31;

    for (;;) {
        if (IsHelpMark(c)) {
            ApplyMark(p, c, lineHeight, Position(source) - 1);
            c = ReadByte(source);
            if (c == HelpCommandMark) {
                ApplyLineHeightCommand(source, lineHeight);
                c = ReadByte(source);
            }
            continue;
        }

        HelpWord word;
        word.start = Position(source) - 1;
        while (!IsHelpMark(c) && !IsHelpSeparator(c) && c != HelpTitleMark && c != HelpEndMark) {
            if (word.bytes.size() < MaxHelpTitle) word.bytes.push_back(static_cast<char>(c));
            c = ReadByte(source);
        }
        if (IsHelpSeparator(c)) {
            if (word.bytes.size() < MaxHelpTitle) word.bytes.push_back(static_cast<char>(c));
            c = ReadByte(source);
        }

        SetHelpTextStyle(page.style);
        word.width = static_cast<int16_t>(TextWidth(word.bytes));
        // A word that reaches the right limit no longer fits on its line, so on the last
        // line it is held over just as a word that passes the limit.
        if ((p.x + word.width >= right && p.y + lineHeight > bottom) || p.y > bottom) {
            page.heldWord = word.bytes;
            page.heldStart = word.start;
            page.heldInsideSpan = InsideSpan(p) && !word.bytes.empty();
            p.y = static_cast<int16_t>(p.y + lineHeight);
        } else {
            if (p.x + word.width >= right) {
                p.x = LineStart;
                p.y = static_cast<int16_t>(p.y + lineHeight);
                word.wrapped = true;
                if (p.link) StartLink(p);
            }
            word.x = p.x;
            word.y = p.y;
            word.style = page.style;
            word.colour = page.colour;
            word.link = p.link;
            word.highlight = p.highlight;
            word.underline = p.underline;
            page.words.push_back(word);
        }

        p.lastWord = word.bytes;
        p.x = static_cast<int16_t>(p.x + word.width);
        if (p.y > bottom || c == HelpTitleMark || c == HelpEndMark) break;
    }

    page.linkCount = static_cast<int16_t>(p.k - 1);
    page.lastByte = c;
    page.end = Position(source);
    const int32_t back = static_cast<int32_t>(page.heldWord.size()) + (p.link ? 2 : 1);
    page.nextStart = page.end - back;
    return std::move(page);
}

// The 8 x 8 font at size 1, or a stroked font at size 1 scaled by the style's fractions.
void SetHelpTextStyle(uint8_t style)
{
    switch (style) {
        case HelpSerifMark:
            SetTextStyle(TriplexFont, 0, 1);
            SetUserCharSize(1, 1, 2, 7);
            break;
        case HelpTallMark:
            SetTextStyle(TriplexFont, 0, 1);
            SetUserCharSize(1, 2, 4, 7);
            break;
        case HelpBigMark:
            SetTextStyle(TriplexFont, 0, 1);
            SetUserCharSize(1, 1, 4, 7);
            break;
        case HelpSuperscriptMark:
        case HelpSubscriptMark:
            SetTextStyle(SmallFont, 0, 1);
            SetUserCharSize(8, 6, 1, 2);
            break;
        default:
            SetTextStyle(DefaultFont, 0, 1);
            break;
    }
}
