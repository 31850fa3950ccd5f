// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 8 glyph tables: their size, the exact bits of the program's own signs, and that
// every letter and sign the texts use has a glyph.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/upper_glyphs.h"
#include "platform/adapter_glyphs.h"

namespace {

// The 8 rows of a glyph of the program's table as "#"/"." strings.
std::array<std::string, 8> Rows(const uint8_t* table, int code)
{
    std::array<std::string, 8> rows;
    for (int r = 0; r < 8; ++r)
        for (int x = 0; x < 8; ++x) rows[r] += (table[code * 8 + r] & (0x80 >> x)) ? '#' : '.';
    return rows;
}

// Two glyphs side by side as 16-pixel rows.
std::array<std::string, 8> Pair(int left, int right)
{
    auto a = Rows(UpperGlyphTable, left), b = Rows(UpperGlyphTable, right);
    for (int r = 0; r < 8; ++r) a[r] += b[r];
    return a;
}

bool Blank(const uint8_t* table, int code)
{
    for (int r = 0; r < 8; ++r)
        if (table[code * 8 + r]) return false;
    return true;
}

TEST(FontsGlyphs, TablesHaveTheirSizes)
{
    EXPECT_EQ(sizeof UpperGlyphTable, 2048u);
    EXPECT_EQ(sizeof AdapterGlyphs, 1024u);
}

TEST(FontsGlyphs, ParallelSignIsTwoBarsTwoWideTwoApart)
{
    for (const std::string& row : Pair(0xBA, 0xB9)) {
        if (row == std::string(16, '.')) continue;
        EXPECT_EQ(row, ".....##..##.....");
    }
    int barRows = 0;
    for (const std::string& row : Pair(0xBA, 0xB9)) barRows += row != std::string(16, '.');
    EXPECT_GE(barRows, 6);
}

TEST(FontsGlyphs, PerpendicularSignStandsOnAnEightPixelBase)
{
    auto rows = Pair(0xC8, 0xBC);
    int base = 7;
    while (base > 0 && rows[base] == std::string(16, '.')) --base;
    EXPECT_EQ(rows[base], "....########....");
    int barRows = 0;
    for (int r = 0; r < base; ++r) {
        if (rows[r] == std::string(16, '.')) continue;
        EXPECT_EQ(rows[r], ".......##.......") << "row " << r;
        ++barRows;
    }
    EXPECT_GE(barRows, 5);
}

TEST(FontsGlyphs, EveryLetterAndSignOfTheTextsHasAGlyph)
{
    for (int code = 0x80; code <= 0xAB; ++code)
        EXPECT_FALSE(Blank(UpperGlyphTable, code)) << std::hex << code;
    for (int code : {0xBA, 0xB9, 0xC8, 0xBC, 0xCD, 0xE7, 0xEA, 0xEB})
        EXPECT_FALSE(Blank(UpperGlyphTable, code)) << std::hex << code;
    for (int code = 0x21; code <= 0x7E; ++code)
        EXPECT_FALSE(Blank(AdapterGlyphs, code)) << std::hex << code;
    for (int code : {0x10, 0x11, 0x14})
        EXPECT_FALSE(Blank(AdapterGlyphs, code)) << std::hex << code;
    EXPECT_TRUE(Blank(AdapterGlyphs, ' '));
}

// Rows from the first to the last one holding a pixel.
int Height(int code)
{
    int top = 0, bottom = 7;
    while (top < 8 && !UpperGlyphTable[code * 8 + top]) ++top;
    while (bottom > top && !UpperGlyphTable[code * 8 + bottom]) --bottom;
    return bottom - top + 1;
}

TEST(FontsGlyphs, AccentedCapitalsStandTallerThanTheirSmallLetters)
{
    // Capital and small letter of each pair. L and Y with an accent are left out: the small
    // l's ascender and the small y's descender already reach as far as their capitals.
    const int pairs[][2] = {{0x80, 0x87}, {0x85, 0x83}, {0x86, 0x9F}, {0x89, 0x88}, {0x8A, 0x8D},
                            {0x8B, 0xA1}, {0x8E, 0x84}, {0x8F, 0xA0}, {0x90, 0x82}, {0x92, 0x91},
                            {0x95, 0xA2}, {0x97, 0xA3}, {0x99, 0x94}, {0x9A, 0x81}, {0x9B, 0xA8},
                            {0x9E, 0xA9}, {0xA5, 0xA4}, {0xA6, 0x96}, {0xA7, 0x93}, {0xAB, 0xAA}};
    for (const auto& pair : pairs)
        EXPECT_GT(Height(pair[0]), Height(pair[1])) << std::hex << pair[0] << " / " << pair[1];
    // Every accented capital leaves the right column free so that letters do not touch.
    for (int code : {0x80, 0x85, 0x86, 0x89, 0x8A, 0x8B, 0x8E, 0x8F, 0x90, 0x92, 0x95,
                     0x97, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0xA5, 0xA6, 0xA7, 0xAB})
        for (int r = 0; r < 8; ++r)
            EXPECT_FALSE(UpperGlyphTable[code * 8 + r] & 1) << std::hex << code;
}

TEST(FontsGlyphs, AdapterHalfMatchesTheSource)
{
    // The adapter's set is the lower half of the same source as the program's table.
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(AdapterGlyphs[i], UpperGlyphTable[i]) << i;
}

TEST(FontsGlyphs, SlidersArrowsPointOutwards)
{
    // 0x10 points right (wide at the left), 0x11 points left: mirror images.
    auto right = Rows(AdapterGlyphs, 0x10), left = Rows(AdapterGlyphs, 0x11);
    EXPECT_EQ(right[0][0], '#');
    for (int r = 0; r < 8; ++r) {
        std::string mirrored(right[r].rbegin(), right[r].rend());
        EXPECT_EQ(left[r], mirrored.substr(1) + mirrored[0]) << "row " << r;
    }
}

}  // namespace
