// SPDX-License-Identifier: GPL-3.0-or-later
// The values of pi that the screens calculate with, side by side. They are four on purpose:
// each calculation has always carried pi to the digits written here. Its results are written
// in full into the state dump and truncated to whole pixels on the screen, so other digits of
// pi change the values dumped and can move a pixel across a boundary. Each keeps its own, so
// that every value and every pixel stays what it has always been; do not merge them into one.
// (The sine table's step is the standard library's pi divided by 12.)
#pragma once

// Free oscillations: the period T = 2 pi sqrt(m / k), with 2 pi to ten digits.
constexpr double PeriodTwoPi = 6.283185307;
// Composition of parallel oscillations: the phase constant, entered in units of pi, with pi to
// fifteen digits.
constexpr double ParallelPhasePi = 3.14159265358979;
// Composition of perpendicular oscillations: the phase difference, entered in units of pi,
// with pi to eight digits.
constexpr double LissajousPhasePi = 3.1415927;
// The waves: the phase of every particle, with 2 pi as exact as a double holds it.
constexpr double WavePhaseTwoPi = 6.28318530717958647692;
