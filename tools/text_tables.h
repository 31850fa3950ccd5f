// SPDX-License-Identifier: GPL-3.0-or-later
// The text tables' compiler: reads the program's texts of each language (data/texts/*.txt,
// UTF-8, one `Id = text` a line) into the program's bytes in the Kamenický code page, and
// refuses, naming file and line, a line it cannot read, a character the code page lacks, an
// id given twice, and any difference between the ids of the languages. The first table (the
// Slovak one) names the ids and their order. The ids that begin with "Window" are the desktop
// window's own texts (its title and messages): they go into a table of the hosts, kept as
// UTF-8 for the window system and the terminal. Header only: the build tool and its test both
// use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace textc {

// One source table: its name for messages and its UTF-8 text.
struct SourceTable {
    std::string name;
    std::string text;
};

// One text of a table.
struct Entry {
    std::string id;
    std::string bytes;  // in the code page
    std::string utf8;   // as written
    int line = 0;
};

struct Result {
    std::vector<std::string> ids;                 // in the order of the first table
    std::vector<std::vector<std::string>> texts;  // by table, then by id; empty on errors
    std::vector<std::vector<std::string>> utf8;   // the same as written
    std::vector<std::string> errors;              // "file:line: message"
};

// Whether `id` names one of the desktop window's texts rather than the program's.
inline bool IsWindowTextId(std::string_view id) { return id.substr(0, 6) == "Window"; }

// Whether `id` can name a text in C++: a capital letter, then letters and digits.
inline bool IsTextId(std::string_view id)
{
    if (id.empty() || id[0] < 'A' || id[0] > 'Z') return false;
    for (char c : id) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// A text without the blanks at its two ends.
inline std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The entries of one table; what it cannot read goes to `errors`.
inline std::vector<Entry> ReadTable(const SourceTable& table, std::vector<std::string>& errors)
{
    std::vector<Entry> entries;
    int lineNumber = 0;
    size_t at = 0;
    const std::string_view text = table.text;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = table.name + ":" + std::to_string(lineNumber) + ": ";
        if (Trimmed(line).empty() || Trimmed(line)[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            errors.push_back(where + "expected `Id = text`");
            continue;
        }
        Entry entry;
        entry.id = std::string(Trimmed(line.substr(0, equals)));
        entry.line = lineNumber;
        if (!IsTextId(entry.id)) {
            errors.push_back(where + "'" + entry.id +
                             "' is no id (a capital letter, then letters and digits)");
            continue;
        }
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (value.empty()) {
            errors.push_back(where + entry.id + " has no text");
            continue;
        }
        bool readable = true;
        for (size_t i = 0; i < value.size() && readable;) {
            const char32_t c = DecodeUtf8(value, i);
            const std::vector<uint8_t> codes =
                c == BrokenUtf8 || c < 0x20 ? std::vector<uint8_t>{} : KamenickyCodesOf(c);
            if (codes.empty()) {
                errors.push_back(where + entry.id +
                                 (c == BrokenUtf8 ? ": the text is not UTF-8"
                                                  : ": '" + EncodeUtf8(c) +
                                                        "' is not in the program's code page"));
                readable = false;
            }
            for (uint8_t code : codes) entry.bytes.push_back(static_cast<char>(code));
        }
        if (!readable) continue;
        entry.utf8 = std::string(value);
        bool seen = false;
        for (const Entry& earlier : entries) seen = seen || earlier.id == entry.id;
        if (seen) {
            errors.push_back(where + entry.id + " is given twice");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Reads every table; each must have exactly the ids of the first.
inline Result CompileTables(const std::vector<SourceTable>& tables)
{
    Result result;
    std::vector<std::vector<Entry>> read;
    for (const SourceTable& table : tables) read.push_back(ReadTable(table, result.errors));
    if (read.empty()) return result;
    for (const Entry& entry : read[0]) result.ids.push_back(entry.id);
    if (result.ids.empty()) result.errors.push_back(tables[0].name + ": no texts");

    for (size_t t = 0; t < tables.size(); ++t) {
        std::vector<std::string> texts(result.ids.size()), utf8(result.ids.size());
        std::vector<bool> found(result.ids.size(), false);
        for (const Entry& entry : read[t]) {
            size_t index = 0;
            while (index < result.ids.size() && result.ids[index] != entry.id) ++index;
            if (index == result.ids.size()) {
                result.errors.push_back(tables[t].name + ":" + std::to_string(entry.line) + ": " +
                                        entry.id + " is not a text of " + tables[0].name);
                continue;
            }
            texts[index] = entry.bytes;
            utf8[index] = entry.utf8;
            found[index] = true;
        }
        for (size_t i = 0; i < result.ids.size(); ++i) {
            if (!found[i])
                result.errors.push_back(tables[t].name + ": " + result.ids[i] + " is missing");
        }
        result.texts.push_back(std::move(texts));
        result.utf8.push_back(std::move(utf8));
    }
    if (!result.errors.empty()) {
        result.texts.clear();
        result.utf8.clear();
    }
    return result;
}

// A text as a C++ string literal; every byte outside printable ASCII, and the quote and the
// backslash, as a three-digit octal escape, which never runs on into the next character.
inline std::string CppLiteral(const std::string& bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            const char digits[] = {'\\', static_cast<char>('0' + (b >> 6)),
                                   static_cast<char>('0' + ((b >> 3) & 7)),
                                   static_cast<char>('0' + (b & 7)), 0};
            out += digits;
        }
    }
    return out + "\"";
}

}  // namespace textc
