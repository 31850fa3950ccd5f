// SPDX-License-Identifier: GPL-3.0-or-later
// What a published graph says at a point of the picture: the values under the pointer, and
// the differences between two points of a measurement. Values are in SI units, by column.
#pragma once

#include <cstddef>
#include <vector>

#include "instruments/published_graphs.h"

// One value of a readout: the column it belongs to and its value (NaN where the column has
// none there, such as a curve not drawn that far).
struct ReadValue {
    size_t column;
    double value;
};

// The graph whose rectangle holds the pixel (x, y), the latest published on top; false on none.
bool GraphAt(int x, int y, size_t& graph);
// The column that stands on the graph's horizontal scale: the first of a curve graph (t or Ω),
// the second of a figure or a row of particles (x).
size_t HorizontalColumn(const PublishedGraph& graph);
// The values at the pixel (x, y) of `graph`: on curves the horizontal value there and each
// curve's value at it (interpolated between the samples); on a figure t, x and y of the sample
// nearest the point; on particles t, the rest position and the displacement of the particle
// nearest it, as it stands at the latest t.
std::vector<ReadValue> ReadoutAt(const PublishedGraph& graph, int x, int y);
// Brings `values`, read at (x, y) when the graph had `seenRows` samples, up to its samples now,
// looking only at those added since.
void ExtendReadout(const PublishedGraph& graph, int x, int y, size_t seenRows,
                   std::vector<ReadValue>& values);
// A curve's value at the horizontal value `h`, between the latest two samples that enclose it.
double CurveValueAt(const PublishedGraph& graph, size_t column, double h);

// A measurement from one point of a graph to another: the difference of the horizontal
// values and of the values of `column` on its vertical scale.
struct Measured {
    size_t column;  // the quantity measured vertically
    double horizontal;
    double vertical;
};
// For curves the quantity measured is the curve nearest the first point (by its value drawn
// at that abscissa); for a figure and particles the vertical column.
Measured MeasureBetween(const PublishedGraph& graph, int x0, int y0, int x1, int y1);
