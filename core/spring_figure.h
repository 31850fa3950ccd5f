// SPDX-License-Identifier: GPL-3.0-or-later
// The spring-and-mass figure shared by the main screen, the section frames, the parameter
// panel and the oscillator animations, and the vibrating string of the main screen.
#pragma once

#include <cstdint>

// One corner of the spring's polyline, in the coordinates of the figure's strip.
struct SpringPoint {
    int16_t x;
    int16_t y;
};

constexpr int SpringPointCount = 16;

// P1..P16 of the spring: lead from the ceiling, twelve zigzag segments, a half segment back to
// the axis and the lead down to the mass. SpringPoints[0] is P1.
extern SpringPoint (&SpringPoints)[SpringPointCount];  // in core/core_state.h

// Sets the x coordinates of all points (half-width w) and the fixed top lead.
void SetSpringWidth(int16_t halfWidth);
// Sets the y coordinates of P3..P16 for a spring of rest length restLength stretched by
// amplitude * factor pixels.
void SetSpringLength(int16_t restLength, int16_t amplitude, double factor);
// Clears the figure's strip in the screen column left..left + width and draws spring and mass.
void DrawSpringAndMass(int16_t left, int16_t width, int16_t radius);
// Draws the hatched ceiling plate over the column and then the spring and mass below it.
void DrawSpringSupport(int16_t left, int16_t width, int16_t radius);
// Clears the main screen's right strip and draws the string as a vertical sine curve of
// horizontal amplitude scale * factor.
void DrawVerticalSineCurve(int16_t scale, double factor);
