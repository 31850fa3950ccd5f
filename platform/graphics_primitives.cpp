// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, rectangles, bars, polylines, discs and single pixels, drawn on the active page in
// viewport coordinates and clipped to the viewport.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics_internal.h"

namespace {

// Vertical radius over horizontal radius of a disc in the 350-line mode, in ten-thousandths.
constexpr int AspectTenThousandths = 7750;

// The thick slash hatch: rows top to bottom, most significant bit leftmost. Each row is the
// one above shifted left by one, so the three-pixel stripes run up to the right.
constexpr uint8_t SlashPattern[8] = {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83};

// Whether the fill style paints an absolute pixel in the fill colour (else in colour 0).
inline bool FillPatternSet(int x, int y)
{
    switch (Graphics.fill.pattern) {
        case SolidFill:
            return true;
        case SlashFill:
            return (SlashPattern[y & 7] >> (7 - (x & 7))) & 1;
        default:
            return false;
    }
}

// Sets one absolute pixel in the fill style, clipped.
inline void PlotFill(int x, int y)
{
    PlotClipped(x, y, FillPatternSet(x, y) ? Graphics.fill.color : 0);
}

// A line from viewport coordinates in the current colour, style and width.
void DrawStyledLine(int x1, int y1, int x2, int y2)
{
    const ViewPortSettings& v = Graphics.view;
    x1 += v.x1;
    x2 += v.x1;
    y1 += v.y1;
    y2 += v.y1;
    int color = Graphics.color;
    if (Graphics.line.thickness == ThickWidth) {
        // Three parallel lines, side by side across the line's main direction.
        bool mostlyHorizontal =
            std::abs(static_cast<long>(x2) - x1) >= std::abs(static_cast<long>(y2) - y1);
        for (int d = -1; d <= 1; ++d) {
            if (mostlyHorizontal)
                DrawThinLine(x1, y1 + d, x2, y2 + d, color);
            else
                DrawThinLine(x1 + d, y1, x2 + d, y2, color);
        }
    } else {
        DrawThinLine(x1, y1, x2, y2, color);
    }
    MarkActivePageChanged();
}

}  // namespace

// A one pixel wide line between absolute points. Pixel i along the main axis lies at
// minor offset round(i * minorDelta / majorDelta), so only the part inside the clip on the
// main axis needs to be walked, whatever the end points.
void DrawThinLine(int x1, int y1, int x2, int y2, int color)
{
    const ClipRect& c = Graphics.clip;
    if ((x1 < c.left && x2 < c.left) || (x1 > c.right && x2 > c.right) ||
        (y1 < c.top && y2 < c.top) || (y1 > c.bottom && y2 > c.bottom))
        return;
    int64_t dx = static_cast<int64_t>(x2) - x1;
    int64_t dy = static_cast<int64_t>(y2) - y1;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int64_t major0 = xMajor ? x1 : y1;
    int64_t minor0 = xMajor ? y1 : x1;
    int64_t majorDelta = xMajor ? dx : dy;
    int64_t minorDelta = xMajor ? dy : dx;
    int64_t steps = std::llabs(majorDelta);
    int majorStep = majorDelta < 0 ? -1 : 1;
    int minorStep = minorDelta < 0 ? -1 : 1;
    int64_t minorAbs = std::llabs(minorDelta);
    // The steps whose main coordinate falls inside the clip.
    int64_t low = xMajor ? c.left : c.top;
    int64_t high = xMajor ? c.right : c.bottom;
    int64_t first, last;
    if (majorStep > 0) {
        first = low - major0;
        last = high - major0;
    } else {
        first = major0 - high;
        last = major0 - low;
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, steps);
    if (first > last) return;
    // The minor offset of step i is (2 i minorAbs + steps) div (2 steps); walk it from `first`
    // by adding 2 minorAbs per step to the remainder.
    const int64_t denominator = 2 * std::max<int64_t>(steps, 1);
    const int64_t numerator = 2 * first * minorAbs + steps;
    int64_t minorOffset = numerator / denominator;
    int64_t remainder = numerator % denominator;
    for (int64_t i = first; i <= last; ++i) {
        if (i > first) {
            remainder += 2 * minorAbs;
            if (remainder >= denominator) {
                remainder -= denominator;
                ++minorOffset;
            }
        }
        int64_t major = major0 + majorStep * i;
        int64_t minor = minor0 + minorStep * minorOffset;
        int64_t x = xMajor ? major : minor;
        int64_t y = xMajor ? minor : major;
        if (x < c.left || x > c.right || y < c.top || y > c.bottom) continue;
        ActivePixels()[y * ScreenWidth + x] = static_cast<uint8_t>(color & 15);
    }
}

// Fills an absolute, ordered rectangle with the fill style, clipped.
void FillRectangle(int left, int top, int right, int bottom)
{
    const ClipRect& c = Graphics.clip;
    left = std::max(left, c.left);
    top = std::max(top, c.top);
    right = std::min(right, c.right);
    bottom = std::min(bottom, c.bottom);
    if (left > right || top > bottom) return;
    uint8_t* pixels = ActivePixels();
    int pattern = Graphics.fill.pattern;
    for (int y = top; y <= bottom; ++y) {
        uint8_t* row = pixels + y * ScreenWidth;
        if (pattern == SolidFill || pattern == EmptyFill) {
            std::memset(row + left, pattern == SolidFill ? Graphics.fill.color : 0,
                        right - left + 1);
        } else {
            for (int x = left; x <= right; ++x)
                row[x] = static_cast<uint8_t>(FillPatternSet(x, y) ? Graphics.fill.color : 0);
        }
    }
}

// Draws a line from the current position and moves the position to its end.
void LineTo(int x, int y)
{
    RequireGraphics();
    DrawStyledLine(Graphics.currentX, Graphics.currentY, x, y);
    Graphics.currentX = x;
    Graphics.currentY = y;
}

// Draws a line; the current position stays.
void Line(int x1, int y1, int x2, int y2)
{
    RequireGraphics();
    DrawStyledLine(x1, y1, x2, y2);
}

// The outline of a rectangle, both corners included.
void Rectangle(int x1, int y1, int x2, int y2)
{
    RequireGraphics();
    DrawStyledLine(x1, y1, x2, y1);
    DrawStyledLine(x2, y1, x2, y2);
    DrawStyledLine(x2, y2, x1, y2);
    DrawStyledLine(x1, y2, x1, y1);
}

// A rectangle filled with the fill style, without outline, both corners included.
void Bar(int x1, int y1, int x2, int y2)
{
    RequireGraphics();
    const ViewPortSettings& v = Graphics.view;
    int64_t left = std::min(x1, x2) + static_cast<int64_t>(v.x1);
    int64_t right = std::max(x1, x2) + static_cast<int64_t>(v.x1);
    int64_t top = std::min(y1, y2) + static_cast<int64_t>(v.y1);
    int64_t bottom = std::max(y1, y2) + static_cast<int64_t>(v.y1);
    auto clamp = [](int64_t value) {
        return static_cast<int>(std::clamp<int64_t>(value, -1, ScreenWidth));
    };
    FillRectangle(clamp(left), clamp(top), clamp(right), clamp(bottom));
    MarkActivePageChanged();
}

// An open polyline through `count` points.
void DrawPoly(int count, const int* points)
{
    RequireGraphics();
    for (int i = 1; i < count; ++i)
        DrawStyledLine(points[2 * i - 2], points[2 * i - 1], points[2 * i], points[2 * i + 1]);
}

// A filled elliptic sector from startAngle to endAngle (degrees, counter-clockwise from
// east), outlined in the drawing colour. Its vertical radius is the horizontal one times
// the mode's aspect ratio, rounded.
void PieSlice(int x, int y, int startAngle, int endAngle, int radius)
{
    RequireGraphics();
    if (radius < 0) return;
    const ViewPortSettings& v = Graphics.view;
    const int cx = x + v.x1, cy = y + v.y1;
    const int rx = std::min(radius, 4 * ScreenWidth);
    const int ry =
        static_cast<int>((static_cast<int64_t>(rx) * AspectTenThousandths + 5000) / 10000);
    // Half-width of the disc's row dy (-1 outside the disc): the pixels whose centres lie in
    // the ellipse with half a pixel added to both radii, so the top and bottom rows are short
    // spans rather than single pixels.
    std::vector<int> halfWidth(2 * ry + 3, -1);
    for (int dy = -ry; dy <= ry; ++dy) {
        double t = dy / (ry + 0.5);
        halfWidth[dy + ry + 1] =
            std::min(rx, static_cast<int>(std::floor((rx + 0.5) * std::sqrt(1.0 - t * t))));
    }
    int start = ((startAngle % 360) + 360) % 360;
    int end = ((endAngle % 360) + 360) % 360;
    bool whole = endAngle - startAngle >= 360 || (start == end && endAngle != startAngle);
    // Whether the relative pixel (dx, dy) belongs to the slice.
    auto inside = [&](int dx, int dy) {
        if (dy < -ry || dy > ry || std::abs(dx) > halfWidth[dy + ry + 1]) return false;
        if (whole || (dx == 0 && dy == 0)) return true;
        // Angles are measured on the round shape the ellipse stands for.
        double angle =
            std::atan2(-static_cast<double>(dy) * rx / std::max(ry, 1), static_cast<double>(dx));
        double degrees = angle * 180.0 / 3.14159265358979323846;
        if (degrees < 0) degrees += 360.0;
        return start <= end ? (degrees >= start && degrees <= end)
                            : (degrees >= start || degrees <= end);
    };
    const ClipRect& c = Graphics.clip;
    if (whole) {
        // Row by row: the outline where a pixel's row or a neighbouring row ends, the fill
        // style in between.
        for (int dy = -ry; dy <= ry; ++dy) {
            const int py = cy + dy;
            if (py < c.top || py > c.bottom) continue;
            const int hw = halfWidth[dy + ry + 1];
            const int inner = std::min({hw - 1, halfWidth[dy + ry], halfWidth[dy + ry + 2]});
            for (int dx = -hw; dx < -inner; ++dx) PlotClipped(cx + dx, py, Graphics.color);
            for (int dx = inner + 1; dx <= hw; ++dx) PlotClipped(cx + dx, py, Graphics.color);
            if (inner >= 0) FillRectangle(cx - inner, py, cx + inner, py);
        }
        MarkActivePageChanged();
        return;
    }
    for (int dy = -ry; dy <= ry; ++dy) {
        int py = cy + dy;
        if (py < c.top || py > c.bottom) continue;
        int hw = halfWidth[dy + ry + 1];
        int from = std::max(-hw, c.left - cx), to = std::min(hw, c.right - cx);
        for (int dx = from; dx <= to; ++dx) {
            if (!inside(dx, dy)) continue;
            bool edge = !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) ||
                        !inside(dx, dy + 1);
            if (edge)
                PlotClipped(cx + dx, py, Graphics.color);
            else
                PlotFill(cx + dx, py);
        }
    }
    MarkActivePageChanged();
}

// Sets one pixel, relative to the viewport and clipped to it.
void PutPixel(int x, int y, int color)
{
    RequireGraphics();
    const ViewPortSettings& v = Graphics.view;
    int64_t ax = static_cast<int64_t>(x) + v.x1, ay = static_cast<int64_t>(y) + v.y1;
    const ClipRect& c = Graphics.clip;
    if (ax < c.left || ax > c.right || ay < c.top || ay > c.bottom) return;
    ActivePixels()[ay * ScreenWidth + ax] = static_cast<uint8_t>(color & 15);
    MarkActivePageChanged();
}

// Reads one pixel relative to the viewport; outside the page it is 0.
int GetPixel(int x, int y)
{
    RequireGraphics();
    const ViewPortSettings& v = Graphics.view;
    int64_t ax = static_cast<int64_t>(x) + v.x1, ay = static_cast<int64_t>(y) + v.y1;
    if (ax < 0 || ax >= ScreenWidth || ay < 0 || ay >= ScreenHeight) return 0;
    return ActivePixels()[ay * ScreenWidth + ax];
}
