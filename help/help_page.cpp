// Drawing one page of a help topic: the text comes byte by byte from the help file, from the
// page's recorded start; its control bytes switch colours, text styles, links and line breaks;
// words are wrapped at the right edge of the text area, and the page ends when the area is
// full or the topic ends. The links of the page and the start of the next page are recorded.
#include "help/help_page.h"

#include "core/mouse.h"
#include "help/help_index.h"
#include "platform/graphics.h"

namespace {

constexpr uint8_t TitleMark = 37;  // "%": the next topic's header
constexpr uint8_t EndMark = 26;    // the end of the help file
constexpr uint8_t LinkByte = 2, HighlightByte = 4, LineBreakByte = 13, LargeByte = 15,
                  MediumByte = 16, UnderlineByte = 19, SuperscriptByte = 20, SubscriptByte = 22,
                  RaisedByte = 29, StepByte = 141;
constexpr uint8_t CommandByte = 64;  // "@" right after a control byte: the line-height command

// The text colours of the page.
constexpr int TextColour = 15, LinkColour = 10, HighlightColour = 13;

// What one page drawing keeps between bytes.
struct RenderState {
    int16_t x = 20, y = 25;  // left end of the next word, baseline of the line
    int16_t k = 1;           // the link being built; MaxHelpLinks + 1 once the table is full
    std::string lastWord;    // the word placed last
    std::string heldOver;    // the word that did not fit and starts the next page
    bool link = false, highlight = false, underline = false;
    bool large = false, medium = false, superscript = false, subscript = false, raised = false;
};

// The 8 x 8 bitmap font at size 1.
void SetBaseStyle() { SetTextStyle(DefaultFont, 0, 1); }

// A stroked font at size 1, scaled by the two fractions.
void SetScaledStyle(int font, int multX, int divX, int multY, int divY)
{
    SetTextStyle(font, 0, 1);
    SetUserCharSize(multX, divX, multY, divY);
}

// Bytes that are never drawn: they format the text.
bool IsControlByte(uint8_t c) { return c <= 25 || (c >= 27 && c <= 31) || c == StepByte; }

bool IsSeparator(uint8_t c) { return c == ' ' || c == '-' || c == '_'; }

// Ends the link being built at the pen position, unless its last word is the previous link's
// target (a link closed twice); links beyond the table are not recorded.
void EndLink(HelpPageState& state, RenderState& r)
{
    if (r.k > MaxHelpLinks) return;
    HelpLink& link = state.links[r.k];
    link.target = r.lastWord;
    if (r.lastWord == state.links[r.k - 1].target) return;
    link.width = static_cast<int16_t>(r.x - link.x);
    ++r.k;
}

// Records the pen position as the start of the link being built.
void StartLink(HelpPageState& state, RenderState& r)
{
    if (r.k > MaxHelpLinks) return;
    state.links[r.k].x = r.x;
    state.links[r.k].y = r.y;
}

// Carries out one control byte.
void ApplyControlByte(HelpPageState& state, RenderState& r, uint8_t c)
{
    switch (c) {
        case LinkByte:
            r.link = !r.link;
            if (r.link) {
                SetColor(LinkColour);
                StartLink(state, r);
            } else {
                SetColor(TextColour);
                EndLink(state, r);
            }
            break;
        case HighlightByte:
            r.highlight = !r.highlight;
            SetColor(r.highlight ? HighlightColour : TextColour);
            break;
        case LineBreakByte:
            if (r.link && r.k <= MaxHelpLinks && r.lastWord != state.links[r.k - 1].target) {
                HelpLink& link = state.links[r.k];
                link.width = static_cast<int16_t>(r.x - link.x);
                link.target = r.lastWord;
                ++r.k;
            }
            r.y = static_cast<int16_t>(r.y + state.lineHeight);
            r.x = 20;
            StartLink(state, r);
            break;
        case LargeByte:
            r.large = !r.large;
            if (r.large) {
                SetScaledStyle(TriplexFont, 1, 1, 2, 7);
                r.y -= 2;
            } else {
                SetBaseStyle();
                r.y += 2;
            }
            break;
        case MediumByte:
            r.medium = !r.medium;
            if (r.medium) {
                SetScaledStyle(TriplexFont, 1, 2, 4, 7);
                r.y -= 2;
            } else {
                SetBaseStyle();
                r.y += 2;
            }
            break;
        case UnderlineByte:
            r.underline = !r.underline;
            break;
        case SuperscriptByte:
            r.superscript = !r.superscript;
            if (r.superscript) {
                SetScaledStyle(SmallFont, 8, 6, 1, 2);
                r.y -= 6;
            } else {
                SetBaseStyle();
                r.y += 6;
            }
            break;
        case SubscriptByte:
            r.subscript = !r.subscript;
            if (r.subscript) {
                SetScaledStyle(SmallFont, 8, 6, 1, 2);
                r.y += 2;
            } else {
                SetBaseStyle();
                r.y -= 2;
            }
            break;
        case RaisedByte:
            r.raised = !r.raised;
            if (r.raised) {
                r.y -= 2;
                SetScaledStyle(TriplexFont, 1, 1, 4, 7);
            } else {
                r.y += 2;
                SetBaseStyle();
            }
            break;
        case StepByte:
            r.x += 8;
            break;
        default:
            break;  // line feed, tab and the other control bytes do nothing
    }
}

// The line-height command: "@" and six more bytes, the fourth after "@" naming the height.
void ApplyLineHeightCommand(HelpPageState& state)
{
    uint8_t bytes[6];
    for (uint8_t& b : bytes) b = FileReadByte(HelpFile);
    switch (bytes[3]) {
        case '3':
            state.lineHeight = 16;
            break;
        case '4':
            state.lineHeight = 12;
            break;
        case '6':
            state.lineHeight = 8;
            break;
        default:
            break;
    }
}

// The title bar of the window: the heading between double lines.
void DrawHeading(const HelpPageState& state, int16_t w, int colour)
{
    SetBaseStyle();
    SetTextJustify(CenterText, CenterText);
    SetColor(TextColour);
    SetFillStyle(SolidFill, colour);
    Bar(50, 2, w - 50, 10);
    const int n = static_cast<int>(state.heading.size());
    const int half = w / 2;
    Line(50, 4, half - 4 * n - 8, 4);
    Line(half + 4 * n + 8, 4, w - 50, 4);
    Line(50, 6, half - 4 * n - 8, 6);
    Line(half + 4 * n + 8, 6, w - 50, 6);
    SetColor(HighlightColour);
    OutTextXY(half, 6, state.heading);
    SetColor(TextColour);
    SetTextJustify(LeftText, BottomText);
}

}  // namespace

// Draws page state.page of topic state.topic and records its links and the next page's start.
void RenderHelpPage(HelpPageState& state, int16_t w, int16_t h, int colour)
{
    state.heading = HelpTopicEntry(state.topic).title;
    DrawHeading(state, w, colour);

    RenderState r;
    MouseHide();
    for (HelpLink& link : state.links) link = HelpLink{};

    const int16_t page = (state.page >= 1 && state.page <= MaxHelpPages) ? state.page : 1;
    FileSeek(HelpFile, static_cast<uint32_t>(state.pageStarts[page]));
    uint8_t c = 31;

    const int16_t right = w - 20, bottom = h - 23;
    Bar(19, 15, right, bottom);

    for (;;) {
        if (IsControlByte(c)) {
            ApplyControlByte(state, r, c);
            c = FileReadByte(HelpFile);
            if (c == CommandByte) {
                ApplyLineHeightCommand(state);
                c = FileReadByte(HelpFile);
            }
            continue;
        }

        std::string word;
        while (!IsControlByte(c) && !IsSeparator(c) && c != TitleMark && c != EndMark) {
            if (word.size() < MaxHelpTitle) word.push_back(static_cast<char>(c));
            c = FileReadByte(HelpFile);
        }
        if (IsSeparator(c)) {
            if (word.size() < MaxHelpTitle) word.push_back(static_cast<char>(c));
            c = FileReadByte(HelpFile);
        }

        const int16_t wd = static_cast<int16_t>(TextWidth(word));
        bool written = true;
        // A word that reaches the right limit no longer fits on its line, so on the last
        // line it is held over just as a word that passes the limit.
        if ((r.x + wd >= right && r.y + state.lineHeight > bottom) || r.y > bottom) {
            r.heldOver = word;
            r.y = static_cast<int16_t>(r.y + state.lineHeight);
            written = false;
        } else if (r.x + wd < right) {
            OutTextXY(r.x, r.y, word);
        } else {
            r.x = 20;
            r.y = static_cast<int16_t>(r.y + state.lineHeight);
            OutTextXY(r.x, r.y, word);
            if (r.link) StartLink(state, r);
        }
        if (r.underline && written) Line(r.x, r.y + 1, r.x + wd, r.y + 1);

        r.lastWord = word;
        r.x = static_cast<int16_t>(r.x + wd);
        if (r.y > bottom || c == TitleMark || c == EndMark) break;
    }

    state.linkCount = static_cast<int16_t>(r.k - 1);
    state.lastByte = c;
    if (page < MaxHelpPages) {
        const int32_t back = static_cast<int32_t>(r.heldOver.size()) + (r.link ? 2 : 1);
        state.pageStarts[page + 1] = static_cast<int32_t>(FilePosition(HelpFile)) - back;
    }
    MouseShow();
}
