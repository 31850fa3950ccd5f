// SPDX-License-Identifier: GPL-3.0-or-later
// The spring-and-mass figure and the main screen's vibrating string. The figure's geometry is
// kept in SpringPoints between calls, so an animation frame only sets the length and draws.
#include "core/spring_figure.h"

#include <cmath>

#include "core/mouse.h"
#include "core/pixel_math.h"
#include "core/sine_table.h"
#include "platform/graphics.h"


// Sets the x coordinates: leads on the axis, zigzag corners alternately at 0 and 2w.
void SetSpringWidth(int16_t halfWidth)
{
    const int16_t w = halfWidth;
    const int16_t twice = SaturateToInt16(2.0 * w);
    SpringPoints[0] = {w, 0};
    SpringPoints[1] = {w, 10};
    for (int i = 3; i <= 14; ++i) SpringPoints[i - 1].x = (i % 2 == 0) ? twice : 0;
    SpringPoints[14].x = w;
    SpringPoints[15].x = w;
}

// Sets the y coordinates of P3..P16 from the coil pitch L. No bound is applied: a pitch at or
// below zero folds the spring upwards, and the strip's clipping cuts it off.
void SetSpringLength(int16_t restLength, int16_t amplitude, double factor)
{
    const double pitch = restLength / 12.0 + (amplitude * factor) / 12.0 + 1.0;
    for (int i = 3; i <= 14; ++i)
        SpringPoints[i - 1].y = SaturateToInt16(std::trunc((i - 2) * pitch) + 10.0);
    SpringPoints[14].y = SaturateToInt16(SpringPoints[13].y + std::trunc(pitch / 2.0));
    SpringPoints[15].y = SaturateToInt16(SpringPoints[14].y + 10.0);
}

// Clears the strip of the figure, then draws the spring in yellow and the mass as a brown disc
// whose top overlaps the lower lead by 4 pixels. The cursor is held still meanwhile.
void DrawSpringAndMass(int16_t left, int16_t width, int16_t radius)
{
    const int cx = left + width / 2;
    SetViewPort(cx - radius, 101, cx + radius, 318, true);
    ClearViewPort();
    SetColor(12);
    SetFillStyle(SolidFill, 14);
    MousePin();
    int points[2 * SpringPointCount];
    for (int i = 0; i < SpringPointCount; ++i) {
        points[2 * i] = SpringPoints[i].x;
        points[2 * i + 1] = SpringPoints[i].y;
    }
    DrawPoly(SpringPointCount, points);
    SetColor(14);
    PieSlice(radius, SpringPoints[15].y + radius - 4, 0, 360, radius);
    MouseSetStandardWindow();
}

// Draws the hatched ceiling plate (screen y 80..100) over the column, then the figure.
void DrawSpringSupport(int16_t left, int16_t width, int16_t radius)
{
    SetViewPort(left, 70, left + width, 349, true);
    SetColor(14);
    SetFillStyle(SlashFill, 14);
    Bar(10, 10, width - 10, 30);
    Rectangle(10, 10, width - 10, 30);
    DrawSpringAndMass(left, width, radius);
}

// Clears the strip between the string's supports and draws 13 steps of 15 degrees of a sine
// down from the top support; the last point lies below the strip and is clipped.
void DrawVerticalSineCurve(int16_t scale, double factor)
{
    SetViewPort(551, 16, 638, 305, true);
    ClearViewPort();
    SetColor(15);
    MoveTo(45, 0);
    const int16_t a = SaturateToInt16(scale * factor);
    for (int i = 1; i <= 13; ++i) LineTo(45 + SaturateToInt16(a * SineTable[i]), 24 * i);
}
