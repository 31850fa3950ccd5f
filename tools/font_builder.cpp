// SPDX-License-Identifier: GPL-3.0-or-later
// The font builder: compiles a stroked font source (data/fonts/*.txt) into the binary
// stroked font format of docs/stroked-font-format.md, either as a .CHR file or as C++
// arrays compiled into the program.
//
// Source format, one statement a line ("#" starts a comment line):
//   name CS08              four upper-case characters
//   top 16                 height of capitals above the baseline
//   descent 4              depth of descenders below it
//   grid 3/5               optional: numbers are pixels at the drawing factor 3/5 (size 1),
//                          so the file stores them in font units (pixels x 5/3); every advance
//                          must then be a whole number of units
//   accentgap 1            optional: space between a letter and an accent placed above it
//   mark caron             starts a named group of strokes (an accent, a shared part)
//   glyph 0x41 NAME...     starts a glyph (code in hexadecimal, then a free name)
//   advance 12             the glyph's advance width
//   stroke 0,0 6,16 12,0   a polyline: move to the first point, draw to the others
//   use 0x41 [dx dy]       copies the strokes of an earlier glyph (and its advance, when the
//   use caron [dx dy]      glyph has none yet) or of a mark, shifted by dx, dy
//   accent caron [dx dy]   adds a mark centred over the strokes so far, standing accentgap
//                          above their top, then shifted by dx, dy
//   refit 0x21 0xAB 1      moves the ink of every glyph defined so far with a code in the
//                          range to the pen (x 0) and gives it the advance "ink width + gap"
// Font units: x to the right of the pen, y up from the baseline. Several source files may
// make up one font; they are read in order, as one text.
//
// Usage: font_builder chr OUT.CHR SOURCE.txt [SOURCE.txt ...]
//        font_builder cpp OUT.cpp SYMBOL SOURCES [SYMBOL SOURCES ...]
//        (SOURCES: file names joined by commas; defines SYMBOLData[] and SYMBOLSize)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Command {
    int op;  // 1 move, 2 draw
    int x, y;
};

struct Strokes {
    int advance = -1;
    std::vector<Command> commands;
};

struct SourceFont {
    std::string name;
    int top = -1;
    int descent = -1;
    int gridMult = 0, gridDiv = 0;  // set by "grid": the drawing factor the pixels are meant for
    int accentGap = 1;
    std::map<int, Strokes> glyphs;
    std::map<std::string, Strokes> marks;
};

// Reports a fault in the source and ends the tool with a failure.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& message)
{
    std::cerr << file << ":" << line << ": " << message << "\n";
    std::exit(1);
}

// Reads one integer statement argument in the range lo..hi.
int ReadNumber(std::istringstream& words, const std::string& file, int line, int lo, int hi)
{
    long value = 0;
    if (!(words >> value) || value < lo || value > hi)
        Fail(file, line, "expected a number " + std::to_string(lo) + ".." + std::to_string(hi));
    return int(value);
}

// Reads an optional offset "dx dy" (both or none).
void ReadOffset(std::istringstream& words, const std::string& file, int line, int& dx, int& dy)
{
    dx = dy = 0;
    std::string rest;
    if (!(words >> rest)) return;
    std::istringstream again(rest);
    if (!(again >> dx) || !(words >> dy)) Fail(file, line, "an offset is two numbers");
}

// Parses a glyph code written as 0xNN; returns -1 when the word is not one.
int ParseCode(const std::string& word)
{
    if (word.rfind("0x", 0) != 0 || word.size() < 3) return -1;
    char* end = nullptr;
    long value = std::strtol(word.c_str() + 2, &end, 16);
    if (*end != 0 || value < 0 || value > 255) return -1;
    return int(value);
}

// Appends strokes shifted by dx, dy.
void Append(Strokes& to, const Strokes& from, int dx, int dy)
{
    for (const Command& c : from.commands) to.commands.push_back({c.op, c.x + dx, c.y + dy});
}

// The ink box of strokes: minimum and maximum x and y.
void InkBox(const Strokes& strokes, int& x0, int& y0, int& x1, int& y1)
{
    x0 = y0 = 1 << 20;
    x1 = y1 = -(1 << 20);
    for (const Command& c : strokes.commands) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
}

// Parses the font sources, in order, into one font.
SourceFont ReadSources(const std::vector<std::string>& files)
{
    SourceFont font;
    Strokes* current = nullptr;
    int currentCode = -1;
    std::string file;
    int line = 0;
    for (const std::string& name : files) {
        file = name;
        line = 0;
        std::ifstream in(file);
        if (!in) Fail(file, 0, "cannot open");
        std::string text;
        while (std::getline(in, text)) {
            ++line;
            std::istringstream words(text);
            std::string word;
            if (!(words >> word) || word[0] == '#') continue;
            if (word == "name") {
                words >> font.name;
                if (font.name.size() != 4) Fail(file, line, "a name has four characters");
                for (char c : font.name)
                    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                        Fail(file, line, "a name is upper-case");
            } else if (word == "top") {
                font.top = ReadNumber(words, file, line, 1, 127);
            } else if (word == "descent") {
                font.descent = ReadNumber(words, file, line, 0, 127);
            } else if (word == "grid") {
                std::string fraction;
                words >> fraction;
                char slash = 0;
                std::istringstream parts(fraction);
                if (!(parts >> font.gridMult >> slash >> font.gridDiv) || slash != '/' ||
                    font.gridMult <= 0 || font.gridDiv <= 0)
                    Fail(file, line, "grid is a fraction such as 3/5");
            } else if (word == "accentgap") {
                font.accentGap = ReadNumber(words, file, line, -20, 20);
            } else if (word == "refit") {
                std::string from, to;
                words >> from >> to;
                int first = ParseCode(from), last = ParseCode(to);
                int gap = ReadNumber(words, file, line, 0, 100);
                if (first < 0 || last < first) Fail(file, line, "refit takes two codes and a gap");
                for (auto& [code, glyph] : font.glyphs) {
                    if (code < first || code > last || glyph.commands.empty()) continue;
                    int x0, y0, x1, y1;
                    InkBox(glyph, x0, y0, x1, y1);
                    int shift = std::max(0, x0);  // no free pixels before the ink
                    for (Command& c : glyph.commands) c.x -= shift;
                    glyph.advance = std::max(0, x1 - shift) + 1 + gap;
                }
                current = nullptr;
            } else if (word == "mark") {
                std::string markName;
                if (!(words >> markName) || ParseCode(markName) >= 0)
                    Fail(file, line, "a mark needs a name");
                if (font.marks.count(markName)) Fail(file, line, "mark given twice");
                current = &font.marks[markName];
                currentCode = -1;
            } else if (word == "glyph") {
                std::string code;
                words >> code;
                int value = ParseCode(code);
                if (value < 0) Fail(file, line, "bad glyph code");
                if (font.glyphs.count(value)) Fail(file, line, "glyph given twice");
                current = &font.glyphs[value];
                currentCode = value;
            } else if (!current) {
                Fail(file, line, "\"" + word + "\" outside a glyph or mark");
            } else if (word == "advance") {
                if (currentCode < 0) Fail(file, line, "a mark has no advance");
                current->advance = ReadNumber(words, file, line, 0, 255);
            } else if (word == "stroke") {
                std::string point;
                int index = 0;
                while (words >> point) {
                    int x = 0, y = 0;
                    char comma = 0;
                    std::istringstream pair(point);
                    if (!(pair >> x >> comma >> y) || comma != ',')
                        Fail(file, line, "bad point \"" + point + "\"");
                    current->commands.push_back({index == 0 ? 1 : 2, x, y});
                    ++index;
                }
                if (index == 0) Fail(file, line, "a stroke needs points");
                if (index == 1)
                    current->commands.push_back(
                        {2, current->commands.back().x, current->commands.back().y});
            } else if (word == "use" || word == "accent") {
                std::string source;
                words >> source;
                int dx = 0, dy = 0;
                ReadOffset(words, file, line, dx, dy);
                int code = ParseCode(source);
                const Strokes* from = nullptr;
                if (code >= 0 && font.glyphs.count(code) && code != currentCode)
                    from = &font.glyphs[code];
                if (code < 0 && font.marks.count(source)) from = &font.marks[source];
                if (!from) Fail(file, line, "nothing called \"" + source + "\" is defined above");
                if (word == "accent") {
                    if (current->commands.empty())
                        Fail(file, line, "an accent needs a letter under it");
                    int bx0, by0, bx1, by1, mx0, my0, mx1, my1;
                    InkBox(*current, bx0, by0, bx1, by1);
                    InkBox(*from, mx0, my0, mx1, my1);
                    // Centre the mark's ink over the letter's ink; halves round to the left.
                    int twice = (bx0 + bx1) - (mx0 + mx1);
                    dx += twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
                    dy += by1 + font.accentGap + 1 - my0;
                } else if (code >= 0 && current->advance < 0) {
                    current->advance = from->advance;
                }
                Strokes copy = *from;
                Append(*current, copy, dx, dy);
            } else {
                Fail(file, line, "unknown statement \"" + word + "\"");
            }
        }
    }
    if (font.name.empty() || font.top < 0 || font.descent < 0)
        Fail(file, line, "name, top and descent are needed");
    if (font.glyphs.empty()) Fail(file, line, "no glyphs");
    for (auto& [code, g] : font.glyphs)
        if (g.advance < 0) Fail(file, line, "glyph " + std::to_string(code) + " has no advance");
    return font;
}

// Converts a number of the source into font units: pixels of a grid font become units,
// rounded away from zero, so that drawing at the grid's factor truncates back to the pixel.
int ToUnits(const SourceFont& font, int value)
{
    if (font.gridMult == 0) return value;
    int magnitude = (std::abs(value) * font.gridDiv + font.gridMult - 1) / font.gridMult;
    return value < 0 ? -magnitude : magnitude;
}

// Converts an advance; on a grid it must come out as a whole number of units.
int AdvanceUnits(const SourceFont& font, int code, int advance, const std::string& file)
{
    if (font.gridMult == 0) return advance;
    if ((advance * font.gridDiv) % font.gridMult != 0)
        Fail(file, 0,
             "glyph " + std::to_string(code) + ": advance " + std::to_string(advance) +
                 " is not a whole number of font units");
    return advance * font.gridDiv / font.gridMult;
}

// Appends a little-endian number of `bytes` bytes.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Lays the font out in the binary format; codes missing inside the range get an empty glyph.
std::vector<uint8_t> Encode(const SourceFont& font, const std::string& file)
{
    int first = font.glyphs.begin()->first;
    int count = font.glyphs.rbegin()->first - first + 1;
    std::vector<uint8_t> strokes;
    std::vector<uint16_t> offsets;
    std::vector<uint8_t> advances;
    for (int code = first; code < first + count; ++code) {
        auto found = font.glyphs.find(code);
        offsets.push_back(uint16_t(strokes.size()));
        if (found != font.glyphs.end()) {
            for (const Command& c : found->second.commands) {
                int x = ToUnits(font, c.x), y = ToUnits(font, c.y);
                if (x < -128 || x > 127 || y < -128 || y > 127)
                    Fail(file, 0,
                         "glyph " + std::to_string(code) + ": a point lies outside -128..127");
                strokes.push_back(uint8_t(c.op));
                strokes.push_back(uint8_t(int8_t(x)));
                strokes.push_back(uint8_t(int8_t(y)));
            }
            int advance = AdvanceUnits(font, code, found->second.advance, file);
            if (advance > 255)
                Fail(file, 0, "glyph " + std::to_string(code) + ": advance past 255 units");
            advances.push_back(uint8_t(advance));
        } else {
            advances.push_back(0);
        }
        strokes.insert(strokes.end(), {0, 0, 0});
        if (strokes.size() > 65535) Fail(file, 0, "the stroke area passes 64 KB");
    }
    int top = ToUnits(font, font.top), descent = ToUnits(font, font.descent);
    if (top > 127 || descent > 127) Fail(file, 0, "top and descent are at most 127 units");
    std::vector<uint8_t> out;
    for (char c : std::string("KSF1") + font.name) out.push_back(uint8_t(c));
    Put(out, uint32_t(first), 1);
    Put(out, uint32_t(count), 1);
    Put(out, uint32_t(top), 1);
    Put(out, uint32_t(descent), 1);
    Put(out, uint32_t(strokes.size()), 4);
    for (uint16_t offset : offsets) Put(out, offset, 2);
    out.insert(out.end(), advances.begin(), advances.end());
    out.insert(out.end(), strokes.begin(), strokes.end());
    return out;
}

// Splits a comma-separated list of file names.
std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(list);
    while (std::getline(in, part, ','))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "chr" && argc >= 4) {
        std::vector<std::string> files(argv + 3, argv + argc);
        std::vector<uint8_t> bytes = Encode(ReadSources(files), files[0]);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) Fail(argv[2], 0, "cannot write");
        return 0;
    }
    if (mode == "cpp" && argc >= 5 && argc % 2 == 1) {
        std::ostringstream out;
        out << "// Generated by tools/font_builder from data/fonts/; edit the sources, not this "
               "file.\n";
        out << "#include \"core/builtin_fonts.h\"\n";
        for (int i = 3; i + 1 < argc; i += 2) {
            std::vector<std::string> files = SplitList(argv[i + 1]);
            if (files.empty()) Fail(argv[2], 0, "no sources for " + std::string(argv[i]));
            std::vector<uint8_t> bytes = Encode(ReadSources(files), files[0]);
            out << "\nconst uint8_t " << argv[i] << "Data[" << bytes.size() << "] = {";
            char buffer[8];
            for (size_t k = 0; k < bytes.size(); ++k) {
                if (k % 16 == 0) out << "\n   ";
                std::snprintf(buffer, sizeof buffer, " 0x%02X,", bytes[k]);
                out << buffer;
            }
            out << "\n};\nconst size_t " << argv[i] << "Size = sizeof " << argv[i] << "Data;\n";
        }
        std::ofstream file(argv[2]);
        file << out.str();
        if (!file) Fail(argv[2], 0, "cannot write");
        return 0;
    }
    std::cerr << "usage: font_builder chr OUT.CHR SOURCE.txt [SOURCE.txt ...]\n"
                 "       font_builder cpp OUT.cpp SYMBOL SOURCE[,SOURCE...] [SYMBOL SOURCES ...]\n";
    return 2;
}
