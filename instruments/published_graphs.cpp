// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs a screen publishes, kept in the instruments' state.
#include "instruments/published_graphs.h"

#include <utility>

#include "instruments/instruments_overlay.h"
#include "instruments/instruments_state.h"

std::vector<PublishedGraph>& PublishedGraphs() { return InstrumentsState.graphs; }

void ClearPublishedGraphs()
{
    InstrumentsState.graphs.clear();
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
    if (index < InstrumentsState.graphs.size())
        InstrumentsState.graphs[index].rows.push_back(std::move(row));
}
