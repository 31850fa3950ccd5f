// SPDX-License-Identifier: GPL-3.0-or-later
// Graphs as a screen publishes them, made up for the instruments' tests: a time graph of y, v
// and a of a free oscillation in the free screen's graph area, a Lissajous figure and a row of
// particles, with values whose pixels a test can work out by hand.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "instruments/published_graphs.h"

namespace test_graphs {

constexpr double Pi = 3.14159265358979323846;

constexpr double Amplitude = 0.04, Period = 1.2;  // m, s
inline double Omega() { return 2.0 * Pi / Period; }

// The free oscillation's sample at t: t, y, v and a.
inline std::vector<double> FreeOscillationSample(double t)
{
    const double w = Omega();
    return {t, Amplitude * std::cos(w * t), -w * Amplitude * std::sin(w * t),
            -w * w * Amplitude * std::cos(w * t)};
}

// t over 100 px/s from x 100; y (cm scale, 2000 px/m), v (400 px per m/s) and a (70 px per
// m/s²) on the zero line y 210; no samples.
inline PublishedGraph FreeOscillationArea()
{
    PublishedGraph g = GraphIn(GraphKind::Curves, 100, 127, 638, 294, {100.0, 100.0});
    g.columns = {TimeColumn(),
                 {{"y", "m"}, 14, {210.0, -2000.0}, "y"},
                 {{"v", "m/s"}, 11, {210.0, -400.0}, "v"},
                 {{"a", "m/s²"}, 12, {210.0, -70.0}, "a"}};
    return g;
}

// The area with the samples from t = 0 on in 30ths of a second.
inline PublishedGraph FreeOscillation(double until = 4.0)
{
    PublishedGraph g = FreeOscillationArea();
    for (int i = 0; i / 30.0 <= until + 1e-9; ++i) g.rows.push_back(FreeOscillationSample(i / 30.0));
    return g;
}

// A figure in 0..1 of the graph area of the perpendicular screen: x 320 + 2000 px/m, y
// 180 − 2000 px/m; samples of a 1:2 figure.
inline PublishedGraph Lissajous()
{
    PublishedGraph g = GraphIn(GraphKind::Figure, 200, 77, 440, 294, {320.0, 2000.0});
    g.columns = {TimeColumn(),
                 {{"x", "m"}, -1, {}, "x"},
                 {{"y", "m"}, 15, {180.0, -2000.0}, "y"}};
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 30.0;
        g.rows.push_back({t, 0.05 * std::sin(Pi * t), 0.05 * std::sin(2.0 * Pi * t)});
    }
    return g;
}

// 17 particles 1 cm apart from x 40 (4000 px/m), displacement on 2000 px/m about y 180; two
// instants, the later one at t = 0.5 s with u = 0.01·sin(2π x / 0.08).
inline PublishedGraph Particles()
{
    PublishedGraph g = GraphIn(GraphKind::Particles, 0, 77, 638, 294, {40.0, 4000.0});
    g.columns = {TimeColumn(),
                 {{"x", "m"}, -1, {}, "x"},
                 {{"u", "m"}, 13, {180.0, -2000.0}, "u"}};
    for (double t : {0.0, 0.5})
        for (int i = 0; i < 17; ++i) {
            const double x = 0.01 * i;
            g.rows.push_back({t, x, t == 0.0 ? 0.0 : 0.01 * std::sin(2.0 * Pi * x / 0.08)});
        }
    return g;
}

}  // namespace test_graphs
