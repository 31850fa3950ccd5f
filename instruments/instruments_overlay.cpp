// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' overlay and the pointer's presses on the graphs.
#include "instruments/instruments_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/app_state.h"
#include "core/mouse.h"
#include "core/texts.h"
#include "input/command_input.h"
#include "instruments/graph_readout.h"
#include "instruments/instruments_state.h"
#include "instruments/model_clock.h"
#include "instruments/scale_ticks.h"
#include "instruments/value_text.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/program_options.h"

namespace {

// The overlay's colours (section palette): scales and boxes in white on black, the
// measurement in yellow.
constexpr int AxisColour = 15, BoxColour = 0, BoxRim = 15, MeasureColour = 14;
// Ticks of a scale with labels stand at least this far apart beside the labels' own width.
constexpr int LabelGap = 8;
// The box stands this far right of (or left of) and below (or above) the point it tells of.
constexpr int BoxOffset = 10;
// The key bar's top row: the boxes stand above it where they can.
constexpr int KeyBarTop = 320;
// A press and release within this many pixels is a click, not a measurement.
constexpr int ClickSlack = 1;

PointerRecord& Pointer() { return InstrumentsState.pointer; }
OverlayRecord& Overlay() { return InstrumentsState.overlay; }

// --- Drawing on the overlay, with the rectangle it covers -----------------------------------

// The layer being drawn collects what it covers here, and the scales what they drew.
OverlayRect* covered = nullptr;
std::vector<OverlayItem>* recorded = nullptr;

void Unite(OverlayRect& d, int left, int top, int right, int bottom)
{
    if (d.left > d.right) {
        d = {left, top, right, bottom};
        return;
    }
    d.left = std::min(d.left, left);
    d.top = std::min(d.top, top);
    d.right = std::max(d.right, right);
    d.bottom = std::max(d.bottom, bottom);
}

void Cover(int left, int top, int right, int bottom) { Unite(*covered, left, top, right, bottom); }

void DrawLine(int x1, int y1, int x2, int y2, int colour)
{
    Cover(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (recorded) recorded->push_back({x1, y1, x2, y2, colour, {}});
    SetColor(colour);
    Line(x1, y1, x2, y2);
}

int LineHeight() { return TextHeight("0") + 2; }

// A text with its left edge at x and its top at y.
void DrawText(int x, int y, const std::string& text, int colour)
{
    // Strokes may stand a pixel or two beyond the text's box.
    const int right = x + TextWidth(text) + 2, bottom = y + LineHeight() + 2;
    Cover(x - 2, y - 2, right, bottom);
    if (recorded) recorded->push_back({x, y, right, bottom, colour, text});
    SetColor(colour);
    SetTextJustify(LeftText, TopText);
    OutTextXY(x, y, text);
}

// --- How a column is written ----------------------------------------------------------------

struct ColumnStyle {
    std::string name;  // Kamenický
    DisplayUnit unit;
    int decimals = 0;
};

// The scale a column's values stand on, and the pixels it spans on the graph; false for a
// column on no scale (the time of a figure or of particles).
bool ScaleOfColumn(const PublishedGraph& graph, size_t column, const PictureScale*& scale,
                   int& from, int& to)
{
    if (column == HorizontalColumn(graph)) {
        scale = &graph.horizontal;
        from = graph.left, to = graph.right;
        return true;
    }
    if (column >= graph.columns.size()) return false;
    if (graph.kind != GraphKind::Curves && column != 2) return false;
    scale = &graph.columns[column].scale;
    from = graph.top, to = graph.bottom;
    return true;
}

ColumnStyle StyleOf(const PublishedGraph& graph, size_t column)
{
    ColumnStyle style;
    const GraphColumn& c = graph.columns[column];
    style.name = c.caption.empty() ? KamenickyText(c.quantity.symbol) : c.caption;
    const PictureScale* scale = nullptr;
    int from = 0, to = 0;
    if (ScaleOfColumn(graph, column, scale, from, to)) {
        const double magnitude =
            std::max(std::fabs(scale->ValueAt(from)), std::fabs(scale->ValueAt(to)));
        style.unit = DisplayUnitFor(c.quantity.unit, magnitude);
        style.decimals = DecimalsFor(1.0 / std::fabs(scale->pixelsPerUnit) / style.unit.factor);
    } else {
        style.unit = DisplayUnitFor(c.quantity.unit, 1.0);
        style.decimals = DecimalsFor(ModelFrameSeconds());
    }
    return style;
}

std::string ValueLine(const ColumnStyle& style, double value, const char* prefix = "")
{
    std::string line = prefix + style.name + " = ";
    if (!std::isfinite(value)) return line + "-";
    return line + NumberText(value / style.unit.factor, style.decimals) + " " + style.unit.text;
}

std::string UnitCaption(const ColumnStyle& style) { return style.name + " [" + style.unit.text + "]"; }

// --- Scales ---------------------------------------------------------------------------------

std::string TickLabel(const ColumnStyle& style, double value, double step)
{
    return NumberText(value / style.unit.factor, DecimalsFor(step / style.unit.factor));
}

// The horizontal scale along the row y of the graph, labels below it where they fit, else
// above.
void DrawHorizontalScale(const PublishedGraph& graph, int y)
{
    const ColumnStyle style = StyleOf(graph, HorizontalColumn(graph));
    const int height = LineHeight();
    const bool below = y + 4 + height <= graph.bottom;
    // Ticks far enough apart for the widest label.
    ScaleTicks ticks = TicksOf(graph.horizontal, graph.left, graph.right, 30);
    for (int pass = 0; pass < 2 && !ticks.ticks.empty(); ++pass) {
        int widest = 0;
        for (const Tick& t : ticks.ticks)
            widest = std::max(widest, TextWidth(TickLabel(style, t.value, ticks.step)));
        const double spacing = ticks.step * std::fabs(graph.horizontal.pixelsPerUnit);
        if (spacing >= widest + LabelGap) break;
        ticks = TicksOf(graph.horizontal, graph.left, graph.right, widest + LabelGap);
    }
    const std::string caption = UnitCaption(style);
    const int captionLeft = graph.right - 2 - TextWidth(caption);
    for (const Tick& t : ticks.ticks) {
        DrawLine(t.pixel, y - 2, t.pixel, y + 2, AxisColour);
        const std::string label = TickLabel(style, t.value, ticks.step);
        const int left = t.pixel - TextWidth(label) / 2;
        if (left < graph.left + 1 || left + TextWidth(label) > graph.right - 1) continue;
        DrawText(left, below ? y + 4 : y - 3 - height, label, AxisColour);
    }
    // The caption stays inside the graph: over the line, or over the labels above it.
    DrawText(captionLeft, below ? y - 3 - height : y - 5 - 2 * height, caption, AxisColour);
}

// The vertical scale of the columns `shared` (one scale, one unit) on an axis line at x: its
// ticks and labels right of the line, or left of it on the graph's right side; gives the
// width it took.
int DrawVerticalScale(const PublishedGraph& graph, const std::vector<size_t>& shared, int x,
                      int colour, bool rightSide = false)
{
    const ColumnStyle style = StyleOf(graph, shared[0]);
    const PictureScale& scale = graph.columns[shared[0]].scale;
    const int height = LineHeight();
    std::string names;
    // The symbols name the scale (a column's caption may be long: it is for the boxes).
    for (size_t column : shared)
        names += (names.empty() ? "" : ",") + KamenickyText(graph.columns[column].quantity.symbol);
    const std::string caption = names + " [" + style.unit.text + "]";
    const int top = graph.top + height + 2;
    const ScaleTicks ticks = TicksOf(scale, top + height / 2, graph.bottom - height / 2, 2 * height + 4);
    const int side = rightSide ? -1 : 1;
    int width = TextWidth(caption);
    DrawText(rightSide ? x - width : x, graph.top + 1, caption, colour);
    // The axis line makes the ticks read as ticks, not as minus signs before the labels.
    DrawLine(x, top, x, graph.bottom - 1, colour);
    for (const Tick& t : ticks.ticks) {
        DrawLine(x, t.pixel, x + 3 * side, t.pixel, colour);
        if (t.value == 0.0) continue;  // the horizontal scale passes there
        const std::string label = TickLabel(style, t.value, ticks.step);
        const int labelWidth = TextWidth(label);
        DrawText(rightSide ? x - 6 - labelWidth : x + 6, t.pixel - height / 2, label, colour);
        width = std::max(width, 6 + labelWidth);
    }
    return width;
}

// Whether two columns stand on the same scale in the same unit.
bool SameScale(const GraphColumn& a, const GraphColumn& b)
{
    return a.quantity.unit == b.quantity.unit && a.scale.origin == b.scale.origin &&
           a.scale.pixelsPerUnit == b.scale.pixelsPerUnit;
}

// The row of the picture where `scale` has its zero, if it lies inside top..bottom.
int ZeroRow(const PictureScale& scale, int top, int bottom, int otherwise)
{
    const double pixel = scale.PixelOf(0.0);
    if (!(pixel >= top && pixel <= bottom)) return otherwise;
    return static_cast<int>(std::lround(pixel));
}

void DrawScales(const PublishedGraph& graph)
{
    if (graph.columns.empty()) return;
    if (graph.kind == GraphKind::Curves) {
        std::vector<size_t> curves;
        for (size_t c = 1; c < graph.columns.size(); ++c)
            if (graph.columns[c].colour >= 0) curves.push_back(c);
        const int zero = curves.empty() ? graph.bottom - 1
                                        : ZeroRow(graph.columns[curves[0]].scale, graph.top,
                                                  graph.bottom, graph.bottom - 1);
        DrawHorizontalScale(graph, zero);
        // Curves on one scale share it: it is drawn once, in the axes' colour.
        std::vector<std::vector<size_t>> scales;
        for (size_t c : curves) {
            auto same = std::find_if(scales.begin(), scales.end(), [&](const auto& group) {
                return SameScale(graph.columns[group[0]], graph.columns[c]);
            });
            if (same == scales.end())
                scales.push_back({c});
            else
                same->push_back(c);
        }
        // The first scale stands at the graph's left edge, the others at its right edge, so
        // that none stands across the curves' middle.
        int right = graph.right - 3;
        for (size_t i = 0; i < scales.size(); ++i) {
            const std::vector<size_t>& group = scales[i];
            const int colour = group.size() > 1 ? AxisColour : graph.columns[group[0]].colour;
            if (i == 0)
                DrawVerticalScale(graph, group, graph.left + 3, colour);
            else
                right -= DrawVerticalScale(graph, group, right, colour, true) + LabelGap;
        }
        return;
    }
    if (graph.columns.size() <= 2) return;
    const GraphColumn& vertical = graph.columns[2];
    if (graph.kind == GraphKind::Figure) {
        DrawHorizontalScale(graph, ZeroRow(vertical.scale, graph.top, graph.bottom, graph.bottom - 1));
        const double zero = graph.horizontal.PixelOf(0.0);
        const int x = zero >= graph.left && zero <= graph.right - 40
                          ? static_cast<int>(std::lround(zero))
                          : graph.left + 3;
        DrawVerticalScale(graph, {2}, x, vertical.colour >= 0 ? vertical.colour : AxisColour);
        return;
    }
    DrawHorizontalScale(graph, graph.bottom - 1);
    if (vertical.colour < 0) return;
    if (!graph.alongRow) {
        DrawVerticalScale(graph, {2}, graph.left + 3, vertical.colour);
        return;
    }
    // Along the row the displacement has the row's scale, or says how much smaller it is drawn.
    const double ratio = vertical.scale.pixelsPerUnit / graph.horizontal.pixelsPerUnit;
    std::string caption = StyleOf(graph, 2).name + " [" + StyleOf(graph, 1).unit.text + "]";
    if (std::fabs(ratio - 1.0) > 0.005) caption += " x" + NumberText(ratio, 2);
    DrawText(graph.left + 3, graph.top + 1, caption, vertical.colour);
}

// --- Boxes, the marker, the measurement, the caption -------------------------------------------

struct BoxLine {
    std::string text;
    int colour;
};

// A box of lines beside the point (x, y): right of and below it where it fits on the picture
// above the key bar, else left of or above it, never over the point itself.
void DrawBox(int x, int y, const std::vector<BoxLine>& lines)
{
    if (lines.empty()) return;
    const int height = LineHeight();
    int width = 0;
    for (const BoxLine& line : lines) width = std::max(width, TextWidth(line.text));
    const int w = width + 6, h = static_cast<int>(lines.size()) * height + 4;
    int left = x + BoxOffset, top = y + BoxOffset;
    if (left + w > ScreenWidth - 1) left = x - BoxOffset - w;
    // Above the key bar, whose captions it would hide.
    if (top + h > KeyBarTop - 1) top = y - BoxOffset - h;
    left = std::max(left, 0);
    top = std::max(top, 0);
    Cover(left, top, left + w, top + h);
    SetFillStyle(SolidFill, BoxColour);
    Bar(left, top, left + w, top + h);
    SetColor(BoxRim);
    Rectangle(left, top, left + w, top + h);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(left + 3, top + 2 + static_cast<int>(i) * height, lines[i].text, lines[i].colour);
}

int ColumnColour(const PublishedGraph& graph, size_t column)
{
    const int colour = graph.columns[column].colour;
    return colour >= 0 && column != HorizontalColumn(graph) ? colour : AxisColour;
}

// The values at (x, y) of graph `index`, worked out again only from the samples added since
// they were last asked for at the same point.
const std::vector<ReadValue>& CachedReadout(ReadoutCache& cache, size_t index, int x, int y)
{
    const PublishedGraph& graph = PublishedGraphs()[index];
    const size_t rows = graph.rows.size();
    // Where the samples stand on the picture decides which one is nearest the point.
    const PictureScale vertical = graph.columns.size() > 2 ? graph.columns[2].scale : PictureScale{};
    const auto same = [](const PictureScale& a, const PictureScale& b) {
        return a.origin == b.origin && a.pixelsPerUnit == b.pixelsPerUnit;
    };
    if (cache.valid && cache.graph == index && cache.x == x && cache.y == y && cache.rows <= rows &&
        same(cache.horizontal, graph.horizontal) && same(cache.vertical, vertical)) {
        if (cache.rows < rows) ExtendReadout(graph, x, y, cache.rows, cache.values);
    } else {
        cache.values = ReadoutAt(graph, x, y);
    }
    cache.valid = true;
    cache.graph = index;
    cache.x = x;
    cache.y = y;
    cache.rows = rows;
    cache.horizontal = graph.horizontal;
    cache.vertical = vertical;
    return cache.values;
}

std::vector<BoxLine> ReadoutLines(ReadoutCache& cache, size_t index, int x, int y)
{
    const PublishedGraph& graph = PublishedGraphs()[index];
    std::vector<BoxLine> lines;
    for (const ReadValue& v : CachedReadout(cache, index, x, y))
        lines.push_back({ValueLine(StyleOf(graph, v.column), v.value), ColumnColour(graph, v.column)});
    return lines;
}

// What the pointer's layer shows: the slowdown caption, the marker with its box, the
// measurement with its box and the box of values under the pointer, worked out before
// anything is drawn so that the layer is drawn again only when one of them changes.
struct MarksView {
    std::string caption;
    bool marker = false;
    GraphPoint markerAt;
    std::vector<BoxLine> markerLines;
    bool measuring = false;
    GraphPoint from;
    int toX = 0, toY = 0;
    std::vector<BoxLine> measureLines;
    bool readout = false;
    int x = 0, y = 0;
    std::vector<BoxLine> readoutLines;
};

bool CaptionShown()
{
    return !Overlay().editing && ModelTimeRunning() && Slowdown() > 1 && AppState.sectionCode != 0;
}

bool PointerOnGraph(size_t& graph)
{
    const PointerRecord& p = Pointer();
    return p.x >= 0 && GraphAt(p.x, p.y, graph);
}

// The differences are written "d": the fonts have no delta sign.
std::vector<BoxLine> MeasureLines(const PublishedGraph& graph, const PointerRecord& p)
{
    const Measured m = MeasureBetween(graph, p.measureFrom.x, p.measureFrom.y, p.measureToX, p.measureToY);
    std::vector<BoxLine> lines{
        {ValueLine(StyleOf(graph, HorizontalColumn(graph)), m.horizontal, "d"), MeasureColour}};
    if (m.column != 0) lines.push_back({ValueLine(StyleOf(graph, m.column), m.vertical, "d"), MeasureColour});
    return lines;
}

MarksView ViewOfMarks()
{
    MarksView view;
    const std::vector<PublishedGraph>& graphs = PublishedGraphs();
    const PointerRecord& p = Pointer();
    if (CaptionShown())
        view.caption = std::string(Text(TextId::SlowedBy)) + " " + std::to_string(Slowdown()) + "x";
    if (p.marker && p.markerAt.graph < graphs.size()) {
        view.marker = true;
        view.markerAt = p.markerAt;
        view.markerLines = ReadoutLines(Overlay().markerValues, p.markerAt.graph, p.markerAt.x, p.markerAt.y);
    }
    if (p.measuring && p.measureFrom.graph < graphs.size()) {
        view.measuring = true;
        view.from = p.measureFrom;
        view.toX = p.measureToX, view.toY = p.measureToY;
        view.measureLines = MeasureLines(graphs[p.measureFrom.graph], p);
    }
    // At the measurement's end its own box tells what is there.
    size_t graph = 0;
    const bool atMeasureEnd = p.measuring && p.x == p.measureToX && p.y == p.measureToY;
    if (PointerOnGraph(graph) && !atMeasureEnd) {
        view.readout = true;
        view.x = p.x, view.y = p.y;
        view.readoutLines = ReadoutLines(Overlay().pointerValues, graph, p.x, p.y);
    }
    return view;
}

// Everything a view is drawn from, as one text to compare.
std::string KeyOf(const MarksView& view)
{
    std::string key = view.caption;
    const auto add = [&key](int a, int b, const std::vector<BoxLine>& lines) {
        key += '\n' + std::to_string(a) + ',' + std::to_string(b);
        for (const BoxLine& line : lines) key += '|' + line.text;
    };
    if (view.marker) add(view.markerAt.x, view.markerAt.y, view.markerLines);
    if (view.measuring) {
        add(view.from.x, view.from.y, {});
        add(view.toX, view.toY, view.measureLines);
    }
    if (view.readout) add(view.x, view.y, view.readoutLines);
    return key;
}

// In the title box, under the family word: it covers no graph and no panel.
void DrawSlowdownCaption(const std::string& caption)
{
    const int left = 50 - TextWidth(caption) / 2;
    DrawText(std::max(left, 2), 58, caption, 12);
}

void DrawMarks(const MarksView& view)
{
    if (!view.caption.empty()) DrawSlowdownCaption(view.caption);
    if (view.marker) {
        const GraphPoint& at = view.markerAt;
        DrawLine(at.x - 4, at.y, at.x + 4, at.y, AxisColour);
        DrawLine(at.x, at.y - 4, at.x, at.y + 4, AxisColour);
        DrawBox(at.x, at.y, view.markerLines);
    }
    if (view.measuring) {
        DrawLine(view.from.x, view.from.y, view.toX, view.toY, MeasureColour);
        DrawLine(view.from.x - 2, view.from.y, view.from.x + 2, view.from.y, MeasureColour);
        DrawLine(view.toX - 2, view.toY, view.toX + 2, view.toY, MeasureColour);
        DrawBox(view.toX, view.toY, view.measureLines);
    }
    if (view.readout) DrawBox(view.x, view.y, view.readoutLines);
}

// What the scales are drawn from: the language and every graph's place and scales.
std::vector<double> ScalesFrom()
{
    std::vector<double> from;
    from.push_back(static_cast<double>(CurrentLanguage()));
    for (const PublishedGraph& g : PublishedGraphs()) {
        from.insert(from.end(), {static_cast<double>(g.kind), double(g.left), double(g.top),
                                 double(g.right), double(g.bottom), g.horizontal.origin,
                                 g.horizontal.pixelsPerUnit});
        for (const GraphColumn& c : g.columns)
            from.insert(from.end(), {double(c.colour), c.scale.origin, c.scale.pixelsPerUnit});
    }
    return from;
}

void ClearRect(OverlayRect& rect)
{
    if (rect.left <= rect.right && GraphicsInitialised())
        ClearOverlay(rect.left, rect.top, rect.right, rect.bottom);
    rect = {};
}

std::vector<NamedValue> Named(const PublishedGraph& graph, const std::vector<ReadValue>& values,
                              const char* prefix)
{
    std::vector<NamedValue> named;
    for (const ReadValue& v : values) named.push_back({prefix + graph.columns[v.column].quantity.symbol, v.value});
    return named;
}

}  // namespace

// Under --classic (which a script may ask for after the start) the observer leaves every poll
// as it is.
void InstallInstruments()
{
    SetPollObserver({InstrumentsSeePointer, InstrumentsAfterPoll, DrawInstruments});
}

void ClearInstruments()
{
    InstrumentsState.modelTime = 0.0;
    InstrumentsState.slowdown = 1;
    ClearPublishedGraphs();
}

void ForgetPointerMarks()
{
    PointerRecord& p = Pointer();
    p.pressOnGraph = false;
    p.marker = false;
    p.measuring = false;
}

bool InstrumentsSeePointer(int16_t x, int16_t y, uint16_t buttons)
{
    if (ClassicMode()) return false;
    PointerRecord& p = Pointer();
    p.x = x, p.y = y;
    const bool down = (buttons & MouseLeftButton) != 0;
    const bool held = p.held;
    p.held = down;
    if (down && !held) {
        size_t graph = 0;
        p.pressOnGraph = GraphAt(x, y, graph);
        if (p.pressOnGraph) {
            p.press = {x, y, graph};
            p.measuring = false;
        }
        return p.pressOnGraph;
    }
    if (!p.pressOnGraph || p.press.graph >= PublishedGraphs().size()) return false;
    if (down) {
        if (!p.measuring && std::abs(x - p.press.x) <= ClickSlack && std::abs(y - p.press.y) <= ClickSlack)
            return true;
        // The measurement ends on the graph it began on.
        const PublishedGraph& graph = PublishedGraphs()[p.press.graph];
        p.measuring = true;
        p.measureFrom = p.press;
        p.measureToX = static_cast<int16_t>(std::clamp<int>(x, graph.left, graph.right));
        p.measureToY = static_cast<int16_t>(std::clamp<int>(y, graph.top, graph.bottom));
        return true;
    }
    // Released: without a move the press was a click, and pins the marker there.
    if (!p.measuring) {
        p.marker = true;
        p.markerAt = p.press;
    }
    p.pressOnGraph = false;
    return true;
}

void InstrumentsAfterPoll(uint8_t command, bool extended, bool editing)
{
    if (ClassicMode()) return;
    Overlay().editing = editing;
    if (extended && (command == ScanCode::F6 || command == ScanCode::F7)) {
        Pointer().marker = false;
        Pointer().measuring = false;
    }
    DrawInstruments();
}

void EraseOverlay()
{
    ClearRect(Overlay().scalesDirty);
    ClearRect(Overlay().marksDirty);
    Overlay().scaleItems.clear();
    Overlay().pointerValues.valid = false;
    Overlay().markerValues.valid = false;
    Overlay().scalesFrom.clear();
    Overlay().marksFrom.clear();
}

// The scales are drawn again when a graph's scales change; the marks when what they show
// changes, after clearing the old ones and mending the scales where they stood.
void DrawInstruments()
{
    if (ClassicMode() || !GraphicsInitialised()) return;
    OverlayRecord& overlay = Overlay();
    std::vector<double> scalesFrom = ScalesFrom();
    const bool scalesChanged = scalesFrom != overlay.scalesFrom || overlay.scalesFrom.empty();
    const MarksView marks = ViewOfMarks();
    std::string marksFrom = KeyOf(marks);
    if (!scalesChanged && marksFrom == overlay.marksFrom) return;

    const DrawingSettings settings = GetDrawingSettings();
    SetActivePage(OverlayPage);
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    SetTextStyle(AppState.userFont, 0, 1);
    SetLineStyle(SolidLine, 0, NormWidth);
    if (scalesChanged) {
        EraseOverlay();
        covered = &overlay.scalesDirty;
        recorded = &overlay.scaleItems;
        for (const PublishedGraph& graph : PublishedGraphs()) DrawScales(graph);
        recorded = nullptr;
        overlay.scalesFrom = std::move(scalesFrom);
    } else {
        const OverlayRect w = overlay.marksDirty;
        ClearRect(overlay.marksDirty);
        for (const OverlayItem& item : overlay.scaleItems) {
            if (std::max(item.x1, item.x2) < w.left - 2 || std::min(item.x1, item.x2) > w.right + 2 ||
                std::max(item.y1, item.y2) < w.top - 2 || std::min(item.y1, item.y2) > w.bottom + 2)
                continue;
            SetColor(item.colour);
            if (item.text.empty()) {
                Line(item.x1, item.y1, item.x2, item.y2);
            } else {
                SetTextJustify(LeftText, TopText);
                OutTextXY(item.x1, item.y1, item.text);
            }
        }
    }
    covered = &overlay.marksDirty;
    DrawMarks(marks);
    covered = nullptr;
    overlay.marksFrom = std::move(marksFrom);
    SetDrawingSettings(settings);
}

bool PointerReadout(std::vector<NamedValue>& values)
{
    values.clear();
    size_t graph = 0;
    if (ClassicMode() || !PointerOnGraph(graph)) return false;
    const PublishedGraph& g = PublishedGraphs()[graph];
    values = Named(g, CachedReadout(Overlay().pointerValues, graph, Pointer().x, Pointer().y), "");
    return true;
}

bool CurrentMeasurement(std::vector<NamedValue>& values)
{
    values.clear();
    const PointerRecord& p = Pointer();
    if (ClassicMode() || !p.measuring || p.measureFrom.graph >= PublishedGraphs().size()) return false;
    const PublishedGraph& g = PublishedGraphs()[p.measureFrom.graph];
    const Measured m = MeasureBetween(g, p.measureFrom.x, p.measureFrom.y, p.measureToX, p.measureToY);
    values.push_back({"d" + g.columns[HorizontalColumn(g)].quantity.symbol, m.horizontal});
    if (m.column != 0) values.push_back({"d" + g.columns[m.column].quantity.symbol, m.vertical});
    return true;
}
