// SPDX-License-Identifier: GPL-3.0-or-later
// The composition screens' samples, kept in their published graph in time order.
#include "screens/composition_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "instruments/published_graphs.h"

namespace {

// Two times closer than this are one sample: the runs of one screen step through the same
// times, computed alike, so their samples meet exactly or not at all.
constexpr double SameTime = 1e-9;
// A frame is never cut into more steps than this, however far it moves.
constexpr int MostSteps = 256;

}  // namespace

void SetSample(size_t graph, double t, size_t column, double value)
{
    std::vector<PublishedGraph>& graphs = PublishedGraphs();
    if (graph >= graphs.size() || column >= graphs[graph].columns.size()) return;
    std::vector<std::vector<double>>& rows = graphs[graph].rows;
    auto at = std::lower_bound(
        rows.begin(), rows.end(), t - SameTime,
        [](const std::vector<double>& row, double time) { return !row.empty() && row[0] < time; });
    if (at != rows.end() && !at->empty() && at->front() <= t + SameTime) {
        if (column < at->size()) (*at)[column] = value;
        return;
    }
    std::vector<double> row(graphs[graph].columns.size(), std::numeric_limits<double>::quiet_NaN());
    row[0] = t;
    row[column] = value;
    if (at == rows.end())
        AppendSamples(graph, std::move(row));
    else
        rows.insert(at, std::move(row));
}

int StepsFor(double pixels, double longest)
{
    if (!(pixels > longest) || !(longest > 0.0) || !std::isfinite(pixels)) return 1;
    return static_cast<int>(std::min(std::ceil(pixels / longest - 1e-9), double(MostSteps)));
}
