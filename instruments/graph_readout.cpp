// SPDX-License-Identifier: GPL-3.0-or-later
// Values of a published graph at points of the picture.
#include "instruments/graph_readout.h"

#include <cmath>
#include <limits>

namespace {

// Turns pixels of the picture into graph values, and goes back to pixels wherever nearness is
// judged, since the two axes have different units. ReadoutAt chooses a reader by the graph's kind;
// ExtendReadout later updates its result from the rows added since, or calls it again where no
// shortcut applies. Curve values, also those MeasureBetween compares, come from CurveValueFrom. No
// result is kept here between calls, so the caller holds the values and the row count they belong
// to.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// A row may be shorter than the list of columns; the NaN given then fails every < test, so such a
// row is never picked as nearest.
double At(const std::vector<double>& row, size_t column)
{
    return column < row.size() ? row[column] : None;
}

// The vertical column of a figure or a row of particles.
constexpr size_t VerticalColumn = 2;

// Column 0 is the abscissa, and a negative colour marks a column that is not drawn.
bool IsCurve(const PublishedGraph& graph, size_t column)
{
    return column > 0 && column < graph.columns.size() && graph.columns[column].colour >= 0;
}

std::vector<ReadValue> CurvesAt(const PublishedGraph& graph, int x)
{
    const double h = graph.horizontal.ValueAt(x);
    // The abscissa must stay first: ExtendReadout takes h from values[0] and treats the rest as
    // curves.
    std::vector<ReadValue> values{{0, h}};
    for (size_t c = 1; c < graph.columns.size(); ++c)
        if (IsCurve(graph, c)) values.push_back({c, CurveValueAt(graph, c, h)});
    return values;
}

// The sample of a figure nearest (x, y) on the picture.
std::vector<ReadValue> FigureAt(const PublishedGraph& graph, int x, int y)
{
    const size_t across = HorizontalColumn(graph);
    if (graph.columns.size() <= VerticalColumn) return {};
    const PictureScale& up = graph.columns[VerticalColumn].scale;
    const std::vector<double>* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& row : graph.rows) {
        const double dx = graph.horizontal.PixelOf(At(row, across)) - x;
        const double dy = up.PixelOf(At(row, VerticalColumn)) - y;
        const double distance = dx * dx + dy * dy;
        // A NaN distance fails this test, so incomplete samples are passed over. Being strict, it
        // keeps the earlier sample on a tie.
        if (distance < best) {
            best = distance;
            nearest = &row;
        }
    }
    // With no usable sample the point itself is read off the scales. That gives two values, not
    // three, which makes ExtendReadout do a full readout next time.
    if (!nearest) return {{across, graph.horizontal.ValueAt(x)}, {VerticalColumn, up.ValueAt(y)}};
    return {{0, At(*nearest, 0)}, {across, At(*nearest, across)},
            {VerticalColumn, At(*nearest, VerticalColumn)}};
}

// The particle whose rest position is nearest x, among the rows of the latest t.
std::vector<ReadValue> ParticleAt(const PublishedGraph& graph, int x)
{
    const size_t across = HorizontalColumn(graph);
    if (graph.rows.empty()) return {{across, graph.horizontal.ValueAt(x)}};
    const double latest = At(graph.rows.back(), 0);
    const std::vector<double>* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = graph.rows.size(); i-- > 0;) {
        const std::vector<double>& row = graph.rows[i];
        // Rows of one t must stand together at the end: for t of 1, 1, 2, 2 only the last two are
        // looked at.
        if (!(At(row, 0) == latest)) break;
        const double distance = std::fabs(graph.horizontal.PixelOf(At(row, across)) - x);
        if (distance < best) {
            best = distance;
            nearest = &row;
        }
    }
    return {{0, latest}, {across, At(*nearest, across)},
            {VerticalColumn, At(*nearest, VerticalColumn)}};
}

}  // namespace

bool GraphAt(int x, int y, size_t& graph)
{
    const std::vector<PublishedGraph>& graphs = PublishedGraphs();
    // Backwards, so that of overlapping graphs the later one wins. The edges count as inside, and
    // `graph` is left alone when none matches.
    for (size_t i = graphs.size(); i-- > 0;) {
        const PublishedGraph& g = graphs[i];
        if (x >= g.left && x <= g.right && y >= g.top && y <= g.bottom) {
            graph = i;
            return true;
        }
    }
    return false;
}

size_t HorizontalColumn(const PublishedGraph& graph) { return graph.kind == GraphKind::Curves ? 0 : 1; }

namespace {

// A curve's value at h between the latest two samples that enclose it, among the samples from
// `first` on (and the one before it); NaN when none do.
double CurveValueFrom(const PublishedGraph& graph, size_t column, double h, size_t first)
{
    const std::vector<std::vector<double>>& rows = graph.rows;
    // Row `first` is still paired with the row before it, so the segment joining old and new
    // samples is not missed: with first 5 and 7 rows, the pairs are 5-6 and 4-5.
    for (size_t i = rows.size(); i-- > first;) {
        const double b = At(rows[i], 0), vb = At(rows[i], column);
        if (!std::isfinite(b) || !std::isfinite(vb)) continue;
        // An exact hit needs no neighbour, so even a single sample can answer.
        if (b == h) return vb;
        if (i == 0) break;
        const double a = At(rows[i - 1], 0), va = At(rows[i - 1], column);
        // A gap in the samples is not bridged, and equal abscissas would divide by zero.
        if (!std::isfinite(a) || !std::isfinite(va) || a == b) continue;
        // The product is not positive when h lies between a and b, whichever is larger. From (2,
        // 10) to (4, 20), h = 3 gives -1 and the value 15.
        if ((h - a) * (h - b) <= 0.0) return va + (vb - va) * (h - a) / (b - a);
    }
    return None;
}

}  // namespace

double CurveValueAt(const PublishedGraph& graph, size_t column, double h)
{
    return CurveValueFrom(graph, column, h, 0);
}

void ExtendReadout(const PublishedGraph& graph, int x, int y, size_t seenRows,
                   std::vector<ReadValue>& values)
{
    if (graph.kind == GraphKind::Curves && !values.empty()) {
        const double h = values[0].value;
        for (size_t i = 1; i < values.size(); ++i) {
            const double newer = CurveValueFrom(graph, values[i].column, h, seenRows);
            // NaN means only that no new segment encloses h, so the older value stands.
            if (!std::isnan(newer)) values[i].value = newer;
        }
        return;
    }
    if (graph.kind == GraphKind::Figure && values.size() == 3 && seenRows > 0) {
        // The nearest sample so far against the samples added since; the earlier keeps a tie.
        const PictureScale& up = graph.columns[VerticalColumn].scale;
        const auto distance = [&](double across, double vertical) {
            const double dx = graph.horizontal.PixelOf(across) - x;
            const double dy = up.PixelOf(vertical) - y;
            return dx * dx + dy * dy;
        };
        double best = distance(values[1].value, values[2].value);
        // An old reading without a position must lose to any new sample that has one.
        if (std::isnan(best)) best = std::numeric_limits<double>::infinity();
        for (size_t i = seenRows; i < graph.rows.size(); ++i) {
            const std::vector<double>& row = graph.rows[i];
            const double d = distance(At(row, 1), At(row, VerticalColumn));
            if (d < best) {
                best = d;
                values = {{0, At(row, 0)}, {1, At(row, 1)}, {VerticalColumn, At(row, VerticalColumn)}};
            }
        }
        return;
    }
    // Particles come here because new rows can bring a later t, which replaces the whole reading.
    values = ReadoutAt(graph, x, y);
}

std::vector<ReadValue> ReadoutAt(const PublishedGraph& graph, int x, int y)
{
    switch (graph.kind) {
    case GraphKind::Curves: return CurvesAt(graph, x);
    case GraphKind::Figure: return FigureAt(graph, x, y);
    case GraphKind::Particles: return ParticleAt(graph, x);
    }
    return {};
}

Measured MeasureBetween(const PublishedGraph& graph, int x0, int y0, int x1, int y1)
{
    size_t column = VerticalColumn;
    if (graph.kind == GraphKind::Curves) {
        // The curve drawn nearest the press, or the first curve where none is drawn there.
        column = 0;
        double best = std::numeric_limits<double>::infinity();
        const double h = graph.horizontal.ValueAt(x0);
        for (size_t c = 1; c < graph.columns.size(); ++c) {
            if (!IsCurve(graph, c)) continue;
            if (column == 0) column = c;
            const double drawn = graph.columns[c].scale.PixelOf(CurveValueAt(graph, c, h));
            // A curve with no value at h gives NaN and cannot win. For y0 = 100 and curves drawn
            // at 90 and 104, the second is taken, 4 pixels away.
            if (std::fabs(drawn - y0) < best) best = std::fabs(drawn - y0), column = c;
        }
    }
    const double across = graph.horizontal.ValueAt(x1) - graph.horizontal.ValueAt(x0);
    // Column 0 tells the caller that there is no vertical quantity.
    if (column == 0 || column >= graph.columns.size()) return {0, across, None};
    const PictureScale& up = graph.columns[column].scale;
    // The difference is between the two points on the scale, end minus start, not between samples
    // of the curve.
    return {column, across, up.ValueAt(y1) - up.ValueAt(y0)};
}
