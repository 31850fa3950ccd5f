// The font builder: compiles a stroked font source (data/fonts/*.txt) into the binary
// stroked font format of docs/stroked-font-format.md, either as a .CHR file or as C++
// arrays compiled into the program.
//
// Source format, one statement a line ("#" starts a comment line):
//   name CS08              four upper-case characters
//   top 16                 height of capitals above the baseline
//   descent 4              depth of descenders below it
//   glyph 0x41 NAME...     starts a glyph (code in hexadecimal, then a free name)
//   advance 12             the glyph's advance width
//   stroke 0,0 6,16 12,0   a polyline: move to the first point, draw to the others
// Font units: x to the right of the pen, y up from the baseline.
//
// Usage: font_builder chr SOURCE.txt OUT.CHR
//        font_builder cpp OUT.cpp SYMBOL SOURCE.txt [SYMBOL SOURCE.txt ...]
//        (defines SYMBOLData[] and SYMBOLSize for each font)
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

struct SourceGlyph {
    int advance = -1;
    std::vector<uint8_t> commands;  // 3 bytes each, without the end command
};

struct SourceFont {
    std::string name;
    int top = -1;
    int descent = -1;
    std::map<int, SourceGlyph> glyphs;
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

// Parses a font source.
SourceFont ReadSource(const std::string& file)
{
    std::ifstream in(file);
    if (!in) Fail(file, 0, "cannot open");
    SourceFont font;
    SourceGlyph* glyph = nullptr;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::istringstream words(text);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "name") {
            words >> font.name;
            if (font.name.size() != 4) Fail(file, line, "a name has four characters");
            for (char c : font.name)
                if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) Fail(file, line, "a name is upper-case");
        } else if (word == "top") {
            font.top = ReadNumber(words, file, line, 1, 127);
        } else if (word == "descent") {
            font.descent = ReadNumber(words, file, line, 0, 127);
        } else if (word == "glyph") {
            std::string code;
            words >> code;
            char* end = nullptr;
            long value = std::strtol(code.c_str(), &end, 16);
            if (code.rfind("0x", 0) != 0 || *end != 0 || value < 0 || value > 255) Fail(file, line, "bad glyph code");
            if (font.glyphs.count(int(value))) Fail(file, line, "glyph given twice");
            glyph = &font.glyphs[int(value)];
        } else if (word == "advance") {
            if (!glyph) Fail(file, line, "advance outside a glyph");
            glyph->advance = ReadNumber(words, file, line, 0, 255);
        } else if (word == "stroke") {
            if (!glyph) Fail(file, line, "stroke outside a glyph");
            std::string point;
            int index = 0;
            while (words >> point) {
                int x = 0, y = 0;
                char comma = 0;
                std::istringstream pair(point);
                if (!(pair >> x >> comma >> y) || comma != ',' || x < -128 || x > 127 || y < -128 || y > 127)
                    Fail(file, line, "bad point \"" + point + "\"");
                glyph->commands.push_back(index == 0 ? 1 : 2);
                glyph->commands.push_back(uint8_t(int8_t(x)));
                glyph->commands.push_back(uint8_t(int8_t(y)));
                ++index;
            }
            if (index == 0) Fail(file, line, "a stroke needs points");
            if (index == 1) {  // a dot: draw to the same point
                glyph->commands.push_back(2);
                glyph->commands.push_back(glyph->commands[glyph->commands.size() - 3]);
                glyph->commands.push_back(glyph->commands[glyph->commands.size() - 3]);
            }
        } else {
            Fail(file, line, "unknown statement \"" + word + "\"");
        }
    }
    if (font.name.empty() || font.top < 0 || font.descent < 0) Fail(file, line, "name, top and descent are needed");
    if (font.glyphs.empty()) Fail(file, line, "no glyphs");
    for (auto& [code, g] : font.glyphs)
        if (g.advance < 0) Fail(file, line, "glyph " + std::to_string(code) + " has no advance");
    return font;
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
            strokes.insert(strokes.end(), found->second.commands.begin(), found->second.commands.end());
            advances.push_back(uint8_t(found->second.advance));
        } else {
            advances.push_back(0);
        }
        strokes.insert(strokes.end(), {0, 0, 0});
        if (strokes.size() > 65535) Fail(file, 0, "the stroke area passes 64 KB");
    }
    std::vector<uint8_t> out;
    for (char c : std::string("KSF1") + font.name) out.push_back(uint8_t(c));
    Put(out, uint32_t(first), 1);
    Put(out, uint32_t(count), 1);
    Put(out, uint32_t(font.top), 1);
    Put(out, uint32_t(font.descent), 1);
    Put(out, uint32_t(strokes.size()), 4);
    for (uint16_t offset : offsets) Put(out, offset, 2);
    out.insert(out.end(), advances.begin(), advances.end());
    out.insert(out.end(), strokes.begin(), strokes.end());
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "chr" && argc == 4) {
        std::vector<uint8_t> bytes = Encode(ReadSource(argv[2]), argv[2]);
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) Fail(argv[3], 0, "cannot write");
        return 0;
    }
    if (mode == "cpp" && argc >= 5 && argc % 2 == 1) {
        std::ofstream out(argv[2]);
        out << "// Generated by tools/font_builder from data/fonts/; edit the sources, not this file.\n";
        out << "#include \"shell/builtin_fonts.h\"\n";
        for (int i = 3; i + 1 < argc; i += 2) {
            std::vector<uint8_t> bytes = Encode(ReadSource(argv[i + 1]), argv[i + 1]);
            out << "\n// " << argv[i + 1] << "\nconst uint8_t " << argv[i] << "Data[" << bytes.size() << "] = {";
            char buffer[8];
            for (size_t k = 0; k < bytes.size(); ++k) {
                if (k % 16 == 0) out << "\n   ";
                std::snprintf(buffer, sizeof buffer, " 0x%02X,", bytes[k]);
                out << buffer;
            }
            out << "\n};\nconst size_t " << argv[i] << "Size = sizeof " << argv[i] << "Data;\n";
        }
        if (!out) Fail(argv[2], 0, "cannot write");
        return 0;
    }
    std::cerr << "usage: font_builder chr SOURCE.txt OUT.CHR\n"
                 "       font_builder cpp OUT.cpp SYMBOL SOURCE.txt [SYMBOL SOURCE.txt ...]\n";
    return 2;
}
