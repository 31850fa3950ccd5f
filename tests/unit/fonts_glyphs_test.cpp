// The 8 x 8 glyph tables: their size, the exact bits of the program's own signs, and that
// every letter and sign the texts use has a glyph.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/adapter_glyphs.h"
#include "shell/upper_glyphs.h"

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
    for (int code = 0x80; code <= 0xAB; ++code) EXPECT_FALSE(Blank(UpperGlyphTable, code)) << std::hex << code;
    for (int code : {0xBA, 0xB9, 0xC8, 0xBC, 0xCD, 0xE7, 0xEA, 0xEB})
        EXPECT_FALSE(Blank(UpperGlyphTable, code)) << std::hex << code;
    for (int code = 0x21; code <= 0x7E; ++code) EXPECT_FALSE(Blank(AdapterGlyphs, code)) << std::hex << code;
    for (int code : {0x10, 0x11, 0x14}) EXPECT_FALSE(Blank(AdapterGlyphs, code)) << std::hex << code;
    EXPECT_TRUE(Blank(AdapterGlyphs, ' '));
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
