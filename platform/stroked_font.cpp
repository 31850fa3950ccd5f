// SPDX-License-Identifier: GPL-3.0-or-later
// Stroked fonts: the reader of the font format of docs/stroked-font-format.md, the table of
// registered and user-installed fonts, and the drawing and measuring of their texts.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics_internal.h"
#include "platform/platform_state.h"
#include "platform/stroked_font_slots.h"

namespace {

// Font numbers 1, 2, ... are slots 0, 1, ...; 1 and 2 are kept for triplex and small.
std::vector<FontSlot>& FontSlots() { return PlatformState.fontSlots; }

constexpr size_t HeaderBytes = 16;

// Reads a little-endian number of `bytes` bytes.
uint32_t ReadLittle(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Whether a glyph's commands, from `offset`, end inside the stroke area with valid opcodes.
bool GlyphValid(const uint8_t* strokes, size_t strokeBytes, size_t offset)
{
    for (size_t pos = offset;; pos += 3) {
        if (pos + 3 > strokeBytes) return false;
        uint8_t op = strokes[pos];
        if (op == 0) return true;
        if (op != 1 && op != 2) return false;
    }
}

// Reads a font from its bytes; false when any field is out of range.
bool ParseStrokedFont(const uint8_t* data, size_t size, StrokedFont& font)
{
    if (!data || size < HeaderBytes || std::memcmp(data, "KSF1", 4) != 0) return false;
    for (int i = 0; i < 4; ++i) {
        uint8_t c = data[4 + i];
        if (c < 0x21 || c > 0x7E || std::islower(c)) return false;
        font.name[i] = static_cast<char>(c);
    }
    font.name[4] = 0;
    font.first = data[8];
    font.count = data[9];
    font.top = data[10];
    font.descent = data[11];
    const uint64_t strokeBytes = ReadLittle(data + 12, 4);
    if (font.count < 1 || font.first + font.count > 256) return false;
    if (font.top < 1 || font.top > 127 || font.descent > 127) return false;
    if (HeaderBytes + 3 * static_cast<uint64_t>(font.count) + strokeBytes != size) return false;
    font.offsets = data + HeaderBytes;
    font.advances = font.offsets + 2 * font.count;
    font.strokes = font.advances + font.count;
    font.strokeBytes = static_cast<size_t>(strokeBytes);
    for (int i = 0; i < font.count; ++i)
        if (!GlyphValid(font.strokes, font.strokeBytes, ReadLittle(font.offsets + 2 * i, 2)))
            return false;
    return true;
}

// The index of a glyph in the font, or -1 when the code has none.
int GlyphIndex(const StrokedFont& font, uint8_t code)
{
    int index = code - font.first;
    return index >= 0 && index < font.count ? index : -1;
}

// The slot of the font with a four-character name, or -1.
int FindSlot(const char* name)
{
    std::vector<FontSlot>& slots = FontSlots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (std::strncmp(slots[i].name, name, 4) == 0 && slots[i].name[0])
            return static_cast<int>(i);
    return -1;
}

// Reads a user font's file from the file source, once; a missing or unreadable file leaves
// the font unusable.
void LoadFromFile(FontSlot& slot)
{
    slot.loadTried = true;
    auto font = std::make_unique<StrokedFont>();
    if (!FileReadWhole(std::string(slot.name) + ".CHR", font->owned)) return;
    if (!ParseStrokedFont(font->owned.data(), font->owned.size(), *font)) return;
    slot.font = std::move(font);
}

}  // namespace

// Back to the two empty slots kept for triplex and small.
void ResetStrokedFonts() { FontSlots() = std::vector<FontSlot>(2); }

// Registers a font held in memory; triplex (TRPX) and small (SMLL) get 1 and 2, a font named
// like an installed user font takes that font's number, any other a new number.
int RegisterBGIfont(const uint8_t* data, size_t size)
{
    auto font = std::make_unique<StrokedFont>();
    if (!ParseStrokedFont(data, size, *font)) return -13;
    std::vector<FontSlot>& slots = FontSlots();
    int index;
    if (std::strcmp(font->name, "TRPX") == 0)
        index = 0;
    else if (std::strcmp(font->name, "SMLL") == 0)
        index = 1;
    else
        index = FindSlot(font->name);
    if (index < 0) {
        slots.emplace_back();
        index = static_cast<int>(slots.size()) - 1;
    }
    FontSlot& slot = slots[index];
    std::memcpy(slot.name, font->name, 5);
    slot.fromFile = false;
    slot.loadTried = true;
    slot.font = std::move(font);
    return index + 1;
}

// Names a user font by the first four characters of `name`, upper-cased; its file is read
// when the font is first selected. The same name gives the same number again.
int InstallUserFont(std::string_view name)
{
    char key[5] = {};
    for (size_t i = 0; i < 4 && i < name.size(); ++i)
        key[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    if (!key[0]) return -11;
    int index = FindSlot(key);
    if (index >= 0) return index + 1;
    std::vector<FontSlot>& slots = FontSlots();
    slots.emplace_back();
    std::memcpy(slots.back().name, key, 5);
    slots.back().fromFile = true;
    return static_cast<int>(slots.size());
}

// The usable font of a number, reading a user font's file the first time.
const StrokedFont* UsableStrokedFont(int font)
{
    std::vector<FontSlot>& slots = FontSlots();
    if (font < 1 || font > static_cast<int>(slots.size())) return nullptr;
    FontSlot& slot = slots[font - 1];
    if (slot.fromFile && !slot.loadTried) LoadFromFile(slot);
    return slot.font.get();
}

// The exact scaled sum of the advances, truncated once.
int StrokedTextWidth(const StrokedFont& font, std::string_view text, int multX, int divX)
{
    int64_t sum = 0;
    for (char c : text) {
        int index = GlyphIndex(font, static_cast<uint8_t>(c));
        if (index >= 0) sum += font.advances[index];
    }
    return static_cast<int>(sum * multX / divX);
}

// The height of the capitals, scaled and truncated.
int StrokedTextHeight(const StrokedFont& font, int multY, int divY)
{
    return static_cast<int>(static_cast<int64_t>(font.top) * multY / divY);
}

// Draws a text with the pen starting at absolute (penX, baseline); each glyph moves the pen
// by its truncated scaled advance.
void DrawStrokedText(const StrokedFont& font, int penX, int baseline, std::string_view text,
                     int multX, int divX, int multY, int divY, int color)
{
    for (char c : text) {
        int index = GlyphIndex(font, static_cast<uint8_t>(c));
        if (index < 0) continue;
        int x = penX, y = baseline;
        for (size_t pos = ReadLittle(font.offsets + 2 * index, 2); font.strokes[pos] != 0;
             pos += 3) {
            int gx = static_cast<int8_t>(font.strokes[pos + 1]);
            int gy = static_cast<int8_t>(font.strokes[pos + 2]);
            int nx = penX + gx * multX / divX;
            int ny = baseline - gy * multY / divY;
            if (font.strokes[pos] == 2) DrawThinLine(x, y, nx, ny, color);
            x = nx;
            y = ny;
        }
        penX += font.advances[index] * multX / divX;
    }
}
