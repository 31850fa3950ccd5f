// SPDX-License-Identifier: GPL-3.0-or-later
// The data export: the graphs the screen publishes as a CSV table for a spreadsheet. UTF-8
// with a byte-order mark (so that a spreadsheet shows the letters), SI units, and the field
// separator and decimal sign of the run's language, as a spreadsheet of that language opens
// a CSV file directly: Slovak and Czech ';' and a decimal comma, English ',' and a point.
//
// The file starts with the program's name and the screen's, one line each. Every graph with
// samples follows as a block of its own after an empty line: the graph's notes
// (a curve's damping and force), one line each; the columns' names, "symbol [unit]"; then one
// line per sample. A sample without a value in a column (NaN) leaves the cell empty.
// Numbers have 6 significant digits and no thousands separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments/published_graphs.h"
#include "platform/language.h"

// How `language` writes a CSV file: its field separator and its decimal sign.
struct CsvStyle {
    char separator;
    char decimal;
};
CsvStyle CsvStyleOf(Language language);

// A number as a cell: 6 significant digits, the style's decimal sign, no thousands
// separator; empty for NaN and infinities.
std::string CsvNumber(double value, CsvStyle style);

// The export of `graphs` (their names and notes in the program's code page) under the title
// lines `program` and `screen` (UTF-8), in `language`. False, and `text` empty, when no graph
// has a sample: there is nothing to export.
bool WriteGraphsCsv(const std::vector<PublishedGraph>& graphs, std::string_view program,
                    std::string_view screen, Language language, std::string& text);
