// SPDX-License-Identifier: GPL-3.0-or-later
// Text: the 8 x 8 bitmap font (font 0), the text style, justification and the text metrics
// of every font. Stroked fonts are read and drawn by stroked_font.cpp.
#include <algorithm>
#include <cstdint>

#include "platform/adapter_glyphs.h"
#include "platform/graphics_internal.h"

namespace {

// The scale of stroked fonts for sizes 1..10, as numerator and denominator.
constexpr int SizeFactors[10][2] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                    {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

// The stroked font of the text style, or nullptr when font 0 draws the text.
const StrokedFont* CurrentStrokedFont()
{
    if (Graphics.text.font == DefaultFont) return nullptr;
    return UsableStrokedFont(Graphics.text.font);
}

// The magnification of font 0: its size, or 1 when an unusable font fell back to it.
int BitmapSize() { return Graphics.text.font == DefaultFont ? Graphics.text.size : 1; }

}  // namespace

// Font 0's rows of one code: 0..127 from the adapter, 128..255 from the installed table.
const uint8_t* BitmapGlyph(uint8_t code)
{
    if (code < 128) return AdapterGlyphs + 8 * code;
    if (!Graphics.upperGlyphs) return nullptr;
    return Graphics.upperGlyphs + 8 * (code - 128);
}

// Draws font 0 text with its first cell's top-left corner at an absolute point.
void DrawBitmapText(int left, int top, std::string_view text, int size, int color)
{
    const ClipRect& c = Graphics.clip;
    uint8_t* pixels = ActivePixels();
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* glyph = BitmapGlyph(static_cast<uint8_t>(text[i]));
        if (!glyph) continue;
        const int cellLeft = left + static_cast<int>(i) * 8 * size;
        if (cellLeft > c.right) break;
        if (cellLeft + 8 * size <= c.left) continue;
        for (int row = 0; row < 8; ++row) {
            uint8_t bits = glyph[row];
            if (!bits) continue;
            for (int col = 0; col < 8; ++col) {
                if (!((bits >> (7 - col)) & 1)) continue;
                const int x0 = std::max(cellLeft + col * size, c.left);
                const int x1 = std::min(cellLeft + col * size + size - 1, c.right);
                const int y0 = std::max(top + row * size, c.top);
                const int y1 = std::min(top + row * size + size - 1, c.bottom);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        pixels[y * ScreenWidth + x] = static_cast<uint8_t>(color & 15);
            }
        }
    }
}

// Selects font, direction and size (1..10); the scale of a stroked font follows the size.
// A font that cannot be used draws its texts in font 0 at size 1.
void SetTextStyle(int font, int direction, int size)
{
    size = std::clamp(size, 1, 10);
    Graphics.text.font = font;
    Graphics.text.direction = direction;
    Graphics.text.size = size;
    Graphics.multX = Graphics.multY = SizeFactors[size - 1][0];
    Graphics.divX = Graphics.divY = SizeFactors[size - 1][1];
    if (font != DefaultFont) UsableStrokedFont(font);  // a user font is read when first selected
}

// Replaces the stroked font's scale by multX / divX across and multY / divY up.
void SetUserCharSize(int multX, int divX, int multY, int divY)
{
    if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
    Graphics.multX = multX;
    Graphics.divX = divX;
    Graphics.multY = multY;
    Graphics.divY = divY;
}

// Sets which point of the text OutTextXY is given.
void SetTextJustify(int horiz, int vert)
{
    if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) return;
    Graphics.text.horiz = horiz;
    Graphics.text.vert = vert;
}

TextSettings GetTextSettings() { return Graphics.text; }

// The width of a text in pixels in the current style.
int TextWidth(std::string_view text)
{
    if (const StrokedFont* font = CurrentStrokedFont())
        return StrokedTextWidth(*font, text, Graphics.multX, Graphics.divX);
    return static_cast<int>(text.size()) * 8 * BitmapSize();
}

// The height of a text in pixels in the current style (capitals for stroked fonts).
int TextHeight(std::string_view)
{
    if (const StrokedFont* font = CurrentStrokedFont())
        return StrokedTextHeight(*font, Graphics.multY, Graphics.divY);
    return 8 * BitmapSize();
}

// Writes a text at the point (viewport-relative) that the justification names. Horizontally
// the point is the left end, the middle or the right end of TextWidth. Vertically, for font 0
// it is the cell's top row, its middle or its bottom row; for a stroked font it is the top
// of the capitals, their middle or the baseline.
void OutTextXY(int x, int y, std::string_view text)
{
    RequireGraphics();
    const ViewPortSettings& v = Graphics.view;
    const int width = TextWidth(text);
    const int height = TextHeight(text);
    int left = x + v.x1;
    if (Graphics.text.horiz == CenterText) left -= width / 2;
    if (Graphics.text.horiz == RightText) left -= width;
    const int ay = y + v.y1;
    if (const StrokedFont* font = CurrentStrokedFont()) {
        int baseline = ay;
        if (Graphics.text.vert == TopText) baseline += height;
        if (Graphics.text.vert == CenterText) baseline += height / 2;
        DrawStrokedText(*font, left, baseline, text, Graphics.multX, Graphics.divX, Graphics.multY,
                        Graphics.divY, Graphics.color);
    } else {
        int top = ay;
        if (Graphics.text.vert == CenterText) top -= height / 2;
        if (Graphics.text.vert == BottomText) top -= height - 1;
        DrawBitmapText(left, top, text, BitmapSize(), Graphics.color);
    }
    MarkActivePageChanged();
}

// Installs font 0's glyphs for codes 128..255 (kept by address).
void SetUpperGlyphs(const uint8_t* glyphs) { Graphics.upperGlyphs = glyphs; }
