// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs a screen publishes, kept in the instruments' state.
#include "instruments/published_graphs.h"

#include <utility>

#include "instruments/instruments_overlay.h"
#include "instruments/instruments_state.h"

// Fills and empties the graph list in InstrumentsState. PublishGraph returns the index by which
// AppendSamples finds the graph again, and that index holds only until ClearPublishedGraphs
// empties the list.
GraphColumn TimeColumn() { return {{"t", "s"}, -1, {}, "t"}; }

PublishedGraph GraphIn(GraphKind kind, int left, int top, int right, int bottom,
                       PictureScale horizontal)
{
    PublishedGraph graph;
    graph.kind = kind;
    graph.left = left;
    graph.top = top;
    graph.right = right;
    graph.bottom = bottom;
    graph.horizontal = horizontal;
    return graph;
}

std::vector<PublishedGraph>& PublishedGraphs() { return InstrumentsState.graphs; }

void ClearPublishedGraphs()
{
    InstrumentsState.graphs.clear();
    // The marks store indices into the list just emptied, so they have to go with it.
    ForgetPointerMarks();
    EraseOverlay();
}

size_t PublishGraph(PublishedGraph graph)
{
    InstrumentsState.graphs.push_back(std::move(graph));
    return InstrumentsState.graphs.size() - 1;
}

void AppendSamples(size_t index, std::vector<double> row)
{
    // A row for an index past the end, such as one kept from before a clear, is dropped silently.
    if (index < InstrumentsState.graphs.size())
        InstrumentsState.graphs[index].rows.push_back(std::move(row));
}
