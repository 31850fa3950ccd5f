// SPDX-License-Identifier: GPL-3.0-or-later
// The window's messages: lines broken to the box, and the box painted over the picture.
#include "platform/hosts/screen_message.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/hosts/key_mapping.h"

namespace {

constexpr int Margin = 4;       // from the picture's edges to the box
constexpr int Inset = 4;        // from the box's edge to the letters, the edge included
constexpr int LineHeight = 10;  // 8 rows of a letter and 2 between lines
constexpr uint8_t Letter[3] = {0xFF, 0xFF, 0xFF};
constexpr uint8_t Box[3] = {0x00, 0x00, 0x00};
constexpr uint8_t Edge[3] = {0xAA, 0xAA, 0xAA};

// The letters of codes 128..171 without their accents, drawn while the program has not
// installed its glyphs for them (before start-up has got that far, or in the hosts' demo).
constexpr char PlainLetters[] = "CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsrrR";
constexpr int FirstLetterCode = 128;

// The glyph rows of a code: the program's, or its plain letter's while those are missing.
const uint8_t* GlyphOf(uint8_t code)
{
    if (const uint8_t* glyph = BitmapGlyph(code)) return glyph;
    int letter = code - FirstLetterCode;
    if (letter >= 0 && letter < int(sizeof PlainLetters) - 1)
        return BitmapGlyph(uint8_t(PlainLetters[letter]));
    return nullptr;
}

// Sets one pixel of the picture, when it is on the picture.
void Plot(uint8_t* rgb, int x, int y, const uint8_t colour[3])
{
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
    std::copy(colour, colour + 3, rgb + (size_t(y) * ScreenWidth + x) * 3);
}

// Adds the words of one paragraph (no '\n') to the lines.
void BreakParagraph(const std::vector<uint8_t>& codes, std::vector<std::string>& lines)
{
    std::string line;
    size_t at = 0;
    while (at < codes.size()) {
        size_t end = at;
        while (end < codes.size() && codes[end] != ' ') end++;
        std::string word(codes.begin() + long(at), codes.begin() + long(end));
        at = end < codes.size() ? end + 1 : end;
        if (!line.empty() && line.size() + 1 + word.size() <= size_t(MessageColumns)) {
            line += ' ' + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word longer than a line fills whole lines first.
        while (word.size() > size_t(MessageColumns)) {
            lines.push_back(word.substr(0, MessageColumns));
            word.erase(0, MessageColumns);
        }
        line = word;
    }
    lines.push_back(line);
}

}  // namespace

// Paragraph by paragraph.
std::vector<std::string> MessageLines(std::string_view utf8)
{
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    size_t at = 0;
    for (;;) {
        size_t end = utf8.find('\n', at);
        BreakParagraph(MapText(utf8.substr(at, end == std::string_view::npos ? end : end - at)),
                       lines);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

// The box as wide as the longest line, then the letters row by row.
void PaintMessage(uint8_t* rgb, const std::vector<std::string>& lines)
{
    if (lines.empty()) return;
    size_t columns = 0;
    for (const std::string& line : lines) columns = std::max(columns, line.size());
    const int left = Margin, top = Margin;
    const int right = left + 2 * Inset + 8 * int(columns) - 1;
    const int bottom = top + 2 * Inset + LineHeight * int(lines.size()) - (LineHeight - 8) - 1;
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++) {
            bool edge = x == left || x == right || y == top || y == bottom;
            Plot(rgb, x, y, edge ? Edge : Box);
        }
    }
    for (size_t n = 0; n < lines.size(); n++) {
        const int lineTop = top + Inset + LineHeight * int(n);
        for (size_t i = 0; i < lines[n].size(); i++) {
            const uint8_t* glyph = GlyphOf(uint8_t(lines[n][i]));
            if (!glyph) continue;
            const int cellLeft = left + Inset + 8 * int(i);
            for (int row = 0; row < 8; row++)
                for (int col = 0; col < 8; col++)
                    if ((glyph[row] >> (7 - col)) & 1)
                        Plot(rgb, cellLeft + col, lineTop + row, Letter);
        }
    }
}
