// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen publishes of what it draws, for the instruments: each graph on the picture,
// the quantities it plots with their units, where their values stand on the picture, and the
// samples drawn so far. The scales, the values under the pointer, the measurements, the data
// export and the state dump read this and nothing else of a screen.
#pragma once

#include <string>
#include <vector>

// A quantity as the export's header and the state dump name it (UTF-8): its symbol, such as
// "t", "y", "v", "a", "Ω", "A", "x", and its SI unit, such as "s", "m", "m/s", "m/s²", "s⁻¹".
struct Quantity {
    std::string symbol;
    std::string unit;
};

// Where a value stands along one direction of the picture, in absolute screen pixels:
// pixel = origin + value * pixelsPerUnit (a vertical scale whose values grow upward has a
// negative pixelsPerUnit).
struct PictureScale {
    double origin = 0.0;
    double pixelsPerUnit = 1.0;

    double PixelOf(double value) const { return origin + value * pixelsPerUnit; }
    double ValueAt(double pixel) const { return (pixel - origin) / pixelsPerUnit; }
};

enum class GraphKind {
    // Curves over the first column (t, or Ω on the resonance curve): the first column stands
    // on the horizontal scale, every other column with a colour is a curve on its own
    // vertical scale.
    Curves,
    // A figure traced in time (the Lissajous figure): the columns are t, x and y; x stands on
    // the horizontal scale and y on its vertical one.
    Figure,
    // A row of particles: the columns are t, the rest position x and the displacement; the
    // rows of the latest t are the particles as they stand, the earlier ones what was drawn.
    Particles,
};

// One column of a graph's samples.
struct GraphColumn {
    Quantity quantity;
    int colour = -1;       // the curve's colour (0..15); -1 for a column drawn as no curve
    PictureScale scale;    // where its values stand vertically (curves and the figure's y)
    std::string caption;   // how the picture names it (Kamenický), such as "y" or "A (b=1)"
};

// The time column that curves over t, figures and particles start with.
GraphColumn TimeColumn();

struct PublishedGraph {
    GraphKind kind = GraphKind::Curves;
    // Where the graph stands on the picture, absolute pixels, inclusive: the pointer is on
    // the graph inside it, and the instruments draw their scales along its edges.
    int left = 0, top = 0, right = 0, bottom = 0;
    PictureScale horizontal;  // where the values of the horizontal quantity stand
    std::vector<GraphColumn> columns;
    // The samples drawn so far, oldest first, one value per column; NaN where a column has
    // no value in that row (a curve not drawn yet).
    std::vector<std::vector<double>> rows;
    // Particles: the displacement is along the row (a longitudinal wave): its scale gives
    // the pixels a particle moves from its rest column, and it has no vertical scale.
    bool alongRow = false;
    // Lines the export writes above the columns (a curve's damping and force), Kamenický.
    std::vector<std::string> notes;
};

// A graph of `kind` in the picture's box left..right, top..bottom, its horizontal quantity
// on `horizontal`; no columns or samples yet.
PublishedGraph GraphIn(GraphKind kind, int left, int top, int right, int bottom,
                       PictureScale horizontal);

// The graphs the screen shows now, in the order it publishes them; empty outside the
// demonstrations and under --classic.
std::vector<PublishedGraph>& PublishedGraphs();
// A screen's frame starts afresh: no graph, no marker, no measurement.
void ClearPublishedGraphs();
// Adds a graph and gives its index.
size_t PublishGraph(PublishedGraph graph);
// Adds one row of samples to the graph `index`.
void AppendSamples(size_t index, std::vector<double> row);
