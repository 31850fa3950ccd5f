// SPDX-License-Identifier: GPL-3.0-or-later
// The code page module: strict UTF-8 decoding and the Kamenický table.
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char32_t B = BrokenUtf8;

// Every value DecodeUtf8 gives for a text, decoding it to its end.
std::vector<char32_t> DecodeAll(std::string_view text)
{
    std::vector<char32_t> values;
    size_t at = 0;
    while (at < text.size()) {
        const size_t before = at;
        values.push_back(DecodeUtf8(text, at));
        if (at <= before) {
            ADD_FAILURE() << "decoding stands still at byte " << before;
            break;
        }
    }
    return values;
}

}  // namespace

// Only the shortest form of a scalar value decodes; every other byte is broken on its own, so
// decoding goes on with the byte after it.
TEST(CodePage, DecodesOnlyWellFormedUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> values;
    };
    const Case cases[] = {
        {"ASCII", "Az", {U'A', U'z'}},
        {"two bytes", "\xC3\xA1\xC4\x8D", {U'á', U'č'}},
        {"three bytes", "\xE2\x88\xA5", {U'∥'}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"smallest of each length",
         std::string("\x00\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10),
         {0, 0x80, 0x800, 0x10000}},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        {"largest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"overlong A", "\xC1\x81", {B, B}},
        {"overlong NUL", "\xC0\x80", {B, B}},
        {"overlong in three bytes", "\xE0\x81\x81", {B, B, B}},
        {"overlong in four bytes", "\xF0\x80\x81\x81", {B, B, B, B}},
        {"first surrogate", "\xED\xA0\x80", {B, B, B}},
        {"last surrogate", "\xED\xBF\xBF", {B, B, B}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {B, B, B, B}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", {B, B, B, B, B}},
        {"stray continuation bytes",
         "a\x80\xBF"
         "b",
         {U'a', B, B, U'b'}},
        {"bytes UTF-8 never uses", "\xFE\xFF", {B, B}},
        {"cut off at the end", "\xE2\x88", {B, B}},
        {"cut off by a lead byte",
         "\xC3"
         "A",
         {B, U'A'}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.values) << c.name;

    size_t badAt = 99;
    EXPECT_TRUE(IsUtf8("Čaj \xE2\x88\xA5", badAt));
    EXPECT_EQ(badAt, 99u);
    EXPECT_FALSE(IsUtf8("ok \xED\xA0\x80", badAt));
    EXPECT_EQ(badAt, 3u);
}

// Every code that has a character comes back from it; the signs take their two codes; UTF-8
// written by EncodeUtf8 decodes to the same character.
TEST(CodePage, TableRoundTrips)
{
    int characters = 0;
    for (int code = 0; code < 256; ++code) {
        const char32_t c = UnicodeFromKamenicky(uint8_t(code));
        if (c == 0) continue;
        ++characters;
        EXPECT_EQ(KamenickyFromUnicode(c), code) << code;
        const std::string utf8 = EncodeUtf8(c);
        size_t at = 0;
        EXPECT_EQ(DecodeUtf8(utf8, at), c) << code;
        EXPECT_EQ(at, utf8.size()) << code;
    }
    // 95 printable ASCII codes and 128 upper codes but the four halves of the two signs
    EXPECT_EQ(characters, 95 + 124);
    EXPECT_EQ(UnicodeFromKamenicky(0x0D), 0u);
    EXPECT_EQ(UnicodeFromKamenicky(0x80), U'Č');
    EXPECT_EQ(UnicodeFromKamenicky(0xE7), U'λ');
    EXPECT_EQ(KamenickyCodesOf(ParallelSign), (std::vector<uint8_t>{0xBA, 0xB9}));
    EXPECT_EQ(KamenickyCodesOf(PerpendicularSign), (std::vector<uint8_t>{0xC8, 0xBC}));
    EXPECT_EQ(KamenickyCodesOf(U'μ'), std::vector<uint8_t>{0xE6});  // Greek mu: micro sign
    EXPECT_TRUE(KamenickyCodesOf(U'€').empty());
    EXPECT_TRUE(KamenickyCodesOf(0).empty());
    EXPECT_TRUE(KamenickyCodesOf(U'\t').empty());
    EXPECT_EQ(Utf8FromKamenicky("\x80\xBA\xB9\xC8\xBC\x01"), "Č∥⊥?");
    EXPECT_TRUE(IsKamenickyLetter(0xAB));
    EXPECT_FALSE(IsKamenickyLetter(0xAC));
}
