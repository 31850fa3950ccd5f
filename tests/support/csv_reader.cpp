// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the data export read back field by field.
#include "tests/support/csv_reader.h"

#include <gtest/gtest.h>

// Turns an exported CSV text back into lines of fields, and one field into a number. ReadCsv goes
// through the text once, adding to the last field of the last line, with a flag for being inside
// quotes. The EXPECT checks record a failure and let the reading go on.
std::vector<std::vector<std::string>> ReadCsv(std::string text, char separator)
{
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(text.substr(0, 3), bom);
    text.erase(0, 3);
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // This test comes before the closing quote's: inside quotes, a""b gives a"b, and the
            // second quote is skipped.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"')
                lines.back().back() += text[++at];
            else if (c == '"')
                quoted = false;
            else
                lines.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            lines.back().emplace_back();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
            lines.emplace_back(1);
        } else {
            EXPECT_NE(c, '\n') << "a line ends without CR";
            lines.back().back() += c;
        }
    }
    // The final CR LF has already opened a line with one empty field, which is dropped here: "a;b"
    // CR LF leaves {a, b}.
    EXPECT_EQ(lines.back(), std::vector<std::string>(1)) << "the last line is not ended";
    lines.pop_back();
    return lines;
}

double CellValue(std::string cell, char decimal)
{
    for (char& c : cell) {
        EXPECT_NE(c, decimal == ',' ? '.' : ',') << cell << ": the other decimal sign";
        if (c == decimal) c = '.';
    }
    // stod stops at the first character it cannot use, so "1.5x" gives used = 3 against a size of
    // 4. It throws when there is no number at all.
    size_t used = 0;
    const double value = std::stod(cell, &used);
    EXPECT_EQ(used, cell.size()) << cell;
    return value;
}
