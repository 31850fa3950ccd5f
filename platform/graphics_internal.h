// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics layer's own state and the helpers its files share. Only the graphics sources
// in platform/ include this; everybody else goes through platform/graphics.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics.h"

// The part of the page that drawing may touch, in absolute page pixels, inclusive.
struct ClipRect {
    int left, top, right, bottom;
};

// Everything the layer remembers, kept in one place.
struct GraphicsState {
    bool initialised = false;
    const char* unavailableMessage = nullptr;
    // The two pages and the overlay.
    uint8_t pages[PageCount + 1][ScreenWidth * ScreenHeight] = {};
    uint32_t generation[PageCount + 1] = {};
    bool overlayShown = true;
    int activePage = 0;
    int visualPage = 0;
    uint8_t palette[16] = {};
    ViewPortSettings view = {0, 0, ScreenWidth - 1, ScreenHeight - 1, true};
    ClipRect clip = {0, 0, ScreenWidth - 1, ScreenHeight - 1};
    int color = 15;
    FillSettings fill = {SolidFill, 15};
    LineSettings line = {SolidLine, NormWidth};
    int currentX = 0, currentY = 0;
    TextSettings text = {DefaultFont, 0, 1, LeftText, TopText};
    // The stroked fonts' scale factors multX / divX and multY / divY.
    int multX = 1, divX = 1, multY = 1, divY = 1;
    void (*visualPageHook)(int page) = nullptr;
    const uint8_t* upperGlyphs = nullptr;

    GraphicsState();
};

extern GraphicsState& Graphics;  // in platform/platform_state.h

// Puts the graphics state back as it is before the first InitGraph, the pages cleared; what
// the hosts installed (the visual page hook, a message of graphics unavailable) stays, and the
// page generations count on, so that a host sees the pages changed.
void ResetGraphicsState();
// Forgets every registered and user-installed stroked font.
void ResetStrokedFonts();

// Ends the program with exit code 1 unless the graphics mode is set.
void RequireGraphics();

// The drawn page's pixels.
inline uint8_t* ActivePixels() { return Graphics.pages[Graphics.activePage]; }

// Notes that the drawn page's memory changed.
inline void MarkActivePageChanged() { ++Graphics.generation[Graphics.activePage]; }

// Sets one pixel of the drawn page, given in absolute coordinates, when it lies in the clip.
inline void PlotClipped(int x, int y, int color)
{
    const ClipRect& c = Graphics.clip;
    if (x < c.left || x > c.right || y < c.top || y > c.bottom) return;
    ActivePixels()[y * ScreenWidth + x] = static_cast<uint8_t>(color & 15);
}

// A one pixel wide solid line between two absolute points, both ends drawn, clipped.
void DrawThinLine(int x1, int y1, int x2, int y2, int color);

// Fills the absolute rectangle (inclusive, already ordered) with the fill style, clipped.
void FillRectangle(int left, int top, int right, int bottom);

// Font 0: draws a text with its cell's top-left corner at the absolute point, `size` pixels
// per glyph pixel.
void DrawBitmapText(int left, int top, std::string_view text, int size, int color);

// The stroked font of a font number, loading a user font the first time; nullptr when the
// number has no usable font (texts then come out in font 0 at size 1).
struct StrokedFont;
const StrokedFont* UsableStrokedFont(int font);
// Metrics and drawing of a stroked font at the scale multX / divX, multY / divY.
int StrokedTextWidth(const StrokedFont& font, std::string_view text, int multX, int divX);
int StrokedTextHeight(const StrokedFont& font, int multY, int divY);
void DrawStrokedText(const StrokedFont& font, int penX, int baseline, std::string_view text,
                     int multX, int divX, int multY, int divY, int color);
