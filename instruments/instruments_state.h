// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the instruments keep from one call to the next, in one record with one reset:
// the graphs the screen publishes, the run's model time, what the pointer does on the graphs
// and what the overlay shows of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "instruments/graph_readout.h"
#include "instruments/published_graphs.h"

// A point on a graph: the pixel and the graph it was taken on.
struct GraphPoint {
    int16_t x = 0, y = 0;
    size_t graph = 0;
};

// The pointer on the graphs: where it is, the press under way, the pinned marker and the
// measurement.
struct PointerRecord {
    int16_t x = -1, y = -1;
    bool held = false;          // the left button was down at the previous poll
    bool pressOnGraph = false;  // the press under way began on a graph: it is the instruments'
    GraphPoint press;
    bool marker = false;  // a click pinned a marker
    GraphPoint markerAt;
    bool measuring = false;  // a drag measures from `press` to `measureTo` (kept after release)
    GraphPoint measureFrom;
    int16_t measureToX = 0, measureToY = 0;
};

// A rectangle of the overlay, inclusive; empty while left > right.
struct OverlayRect {
    int left = 0, top = 0, right = -1, bottom = -1;
};

// One line or text the scales drew (absolute pixels; a text has its top-left corner at
// x1, y1 and covers to x2, y2), kept to draw it again where the marks are cleared off it.
struct OverlayItem {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
    std::string text;  // empty for a line
};

// The values read at a point of a graph, for the samples and scales it had then.
struct ReadoutCache {
    bool valid = false;
    size_t graph = 0;
    int x = 0, y = 0;
    size_t rows = 0;
    PictureScale horizontal, vertical;  // the graph's scales then
    std::vector<ReadValue> values;
};

// What the overlay shows now, in two layers: the scales, which change only with a graph's
// scales, and the marks of the pointer (boxes, marker, measurement, caption), which change as
// it moves. For each, what it was drawn from (to draw again only when that changes) and the
// rectangle its drawing covers (all that must be cleared before the next).
struct OverlayRecord {
    std::vector<double> scalesFrom;
    OverlayRect scalesDirty;
    std::vector<OverlayItem> scaleItems;
    ReadoutCache pointerValues, markerValues;
    std::string marksFrom;
    OverlayRect marksDirty;
    bool editing = false;  // the latest poll was the set-up's
};

struct InstrumentsStateRecord {
    std::vector<PublishedGraph> graphs;
    double modelTime = 0.0;  // s, of the latest frame drawn
    int slowdown = 1;        // the run is this many times slower than real time
    bool running = false;    // a run is going on
    PointerRecord pointer;
    OverlayRecord overlay;
};

extern InstrumentsStateRecord InstrumentsState;

// Every part back to its start value.
void ResetInstrumentsState();
