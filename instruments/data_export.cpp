// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs the screen publishes, written as CSV for a spreadsheet.
#include "instruments/data_export.h"

#include <cmath>
#include <cstdio>

#include "platform/code_page.h"

namespace {

// What a spreadsheet takes as the start of a UTF-8 text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The lines end as spreadsheets end them in the CSV files they write.
constexpr std::string_view LineEnd = "\r\n";

// A text as one field: in quotes (its quotes doubled) when it holds the separator, a quote or
// a line break, else as it is.
std::string Field(std::string_view text, CsvStyle style)
{
    if (text.find_first_of(std::string{style.separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A column's name as the header writes it: "symbol [unit]", or the symbol alone.
std::string ColumnName(const Quantity& quantity)
{
    return quantity.unit.empty() ? quantity.symbol : quantity.symbol + " [" + quantity.unit + "]";
}

// Whether a graph has anything to write.
bool HasSamples(const PublishedGraph& graph) { return !graph.columns.empty() && !graph.rows.empty(); }

// One graph's block: its notes, its columns' names, its samples.
void WriteGraph(const PublishedGraph& graph, CsvStyle style, std::string& text)
{
    for (const std::string& note : graph.notes) {
        text += Field(Utf8FromKamenicky(note), style);
        text += LineEnd;
    }
    for (size_t c = 0; c < graph.columns.size(); ++c) {
        if (c) text += style.separator;
        text += Field(ColumnName(graph.columns[c].quantity), style);
    }
    text += LineEnd;
    for (const std::vector<double>& row : graph.rows) {
        // One cell per column: a short row leaves the rest empty, a long one is cut.
        for (size_t c = 0; c < graph.columns.size(); ++c) {
            if (c) text += style.separator;
            if (c < row.size()) text += CsvNumber(row[c], style);
        }
        text += LineEnd;
    }
}

}  // namespace

// The separator and decimal sign that the language's spreadsheets read by default.
CsvStyle CsvStyleOf(Language language)
{
    return language == Language::English ? CsvStyle{',', '.'} : CsvStyle{';', ','};
}

// "%.6g" never groups thousands; the decimal sign it writes (a point, or the locale's if the
// process has set one) becomes the style's.
std::string CsvNumber(double value, CsvStyle style)
{
    if (!std::isfinite(value)) return "";
    if (value == 0.0) return "0";  // no "-0"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string number = buffer;
    for (char& c : number) {
        if (c == 'e')
            c = 'E';
        else if (!(c >= '0' && c <= '9') && c != '-' && c != '+')
            c = style.decimal;
    }
    return number;
}

// The title lines once, then a block for each graph with samples, each after an empty line.
bool WriteGraphsCsv(const std::vector<PublishedGraph>& graphs, std::string_view program,
                    std::string_view screen, Language language, std::string& text)
{
    text.clear();
    bool any = false;
    for (const PublishedGraph& graph : graphs) any = any || HasSamples(graph);
    if (!any) return false;
    const CsvStyle style = CsvStyleOf(language);
    text += ByteOrderMark;
    text += Field(program, style);
    text += LineEnd;
    text += Field(screen, style);
    text += LineEnd;
    for (const PublishedGraph& graph : graphs) {
        if (!HasSamples(graph)) continue;
        text += LineEnd;
        WriteGraph(graph, style, text);
    }
    return true;
}
