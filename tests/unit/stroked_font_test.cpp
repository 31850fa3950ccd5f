// SPDX-License-Identifier: GPL-3.0-or-later
// Stroked fonts: reading and refusing font data, numbering, scaling, justification,
// TextWidth against the drawn width, and user fonts read from their file or falling back.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/file_source.h"
#include "tests/support/memory_files.h"
#include "tests/unit/graphics_test_support.h"

namespace {

// One glyph of a test font: its code, advance and commands (opcode, x, y).
struct TestGlyph {
    uint8_t code;
    uint8_t advance;
    std::vector<std::initializer_list<int>> commands;
};

// Builds font data: the glyphs must be given in code order with no gaps.
std::vector<uint8_t> BuildFont(const char* name, int top, int descent,
                               const std::vector<TestGlyph>& glyphs)
{
    std::vector<uint8_t> strokes;
    std::vector<uint16_t> offsets;
    for (const TestGlyph& g : glyphs) {
        offsets.push_back(static_cast<uint16_t>(strokes.size()));
        for (auto command : g.commands)
            for (int byte : command) strokes.push_back(static_cast<uint8_t>(byte));
        for (int i = 0; i < 3; ++i) strokes.push_back(0);
    }
    std::vector<uint8_t> data;
    auto put = [&data](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i) data.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    for (const char* magic = "KSF1"; *magic; ++magic) put(static_cast<uint8_t>(*magic), 1);
    for (int i = 0; i < 4; ++i) put(static_cast<uint8_t>(name[i]), 1);
    put(glyphs.front().code, 1);
    put(static_cast<unsigned>(glyphs.size()), 1);
    put(static_cast<unsigned>(top), 1);
    put(static_cast<unsigned>(descent), 1);
    put(static_cast<unsigned>(strokes.size()), 4);
    for (uint16_t o : offsets) put(o, 2);
    for (const TestGlyph& g : glyphs) put(g.advance, 1);
    for (uint8_t b : strokes) put(b, 1);
    return data;
}

// The test face: "0" a box 4 wide and 10 high, "1" a single dot at the pen, "2" a vertical
// stroke from the descender to the top; space-like "3" draws nothing. Advances: 6.
std::vector<uint8_t> TestFont(const char* name)
{
    return BuildFont(name, 10, 2,
                     {{'0', 6, {{1, 0, 0}, {2, 4, 0}, {2, 4, 10}, {2, 0, 10}, {2, 0, 0}}},
                      {'1', 6, {{1, 0, 0}, {2, 0, 0}}},
                      {'2', 6, {{1, 0, static_cast<uint8_t>(-2)}, {2, 0, 10}}},
                      {'3', 6, {}}});
}

using GraphicsStrokedFont = GraphicsTest;

TEST(GraphicsStrokedFontData, FontsAreNumberedByTheirNames)
{
    static const std::vector<uint8_t> triplex = TestFont("TRPX");
    static const std::vector<uint8_t> small = TestFont("SMLL");
    static const std::vector<uint8_t> other = TestFont("OTHR");
    EXPECT_EQ(RegisterBGIfont(triplex.data(), triplex.size()), TriplexFont);
    EXPECT_EQ(RegisterBGIfont(small.data(), small.size()), SmallFont);
    int number = RegisterBGIfont(other.data(), other.size());
    EXPECT_GT(number, SmallFont);
    EXPECT_EQ(InstallUserFont("othrwise.fnt"), number);
    EXPECT_EQ(RegisterBGIfont(other.data(), other.size()), number);
}

TEST(GraphicsStrokedFontData, MalformedDataIsRefused)
{
    const std::vector<uint8_t> good = TestFont("GOOD");
    ASSERT_GT(RegisterBGIfont(good.data(), good.size()), 0);
    const size_t strokesAt = 16 + 3 * 4;
    struct Case {
        const char* what;
        size_t at;  // byte to change, or past the end to append
        int value;  // new value; -1 cuts the data at `at`
    } cases[] = {
        {"magic", 3, '2'},
        {"lower-case name", 5, 'o'},
        {"no glyphs", 9, 0},
        {"past code 255", 8, 254},
        {"top 0", 10, 0},
        {"top 128", 10, 128},
        {"descent 128", 11, 128},
        {"stroke size too large", 12, 200},
        {"trailing byte", good.size(), 0},
        {"cut short", good.size() - 1, -1},
        {"header only", 15, -1},
        {"offset without room", 16 + 2, static_cast<int>(good.size() - strokesAt - 2)},
        {"unknown command", strokesAt, 3},
        {"no end command", good.size() - 3, 1},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.value < 0)
            bad.resize(c.at);
        else if (c.at >= bad.size())
            bad.push_back(static_cast<uint8_t>(c.value));
        else
            bad[c.at] = static_cast<uint8_t>(c.value);
        EXPECT_LT(RegisterBGIfont(bad.data(), bad.size()), 0) << c.what;
    }
}

TEST_F(GraphicsStrokedFont, GlyphsAreDrawnUpFromTheBaselineAtTheSizesScale)
{
    static const std::vector<uint8_t> font = TestFont("TRPX");
    ASSERT_EQ(RegisterBGIfont(font.data(), font.size()), TriplexFont);
    SetTextJustify(LeftText, BottomText);
    struct Case {
        int size;
        int right, top;  // of the box "0" drawn with its pen at (100, 50)
    } cases[] = {{4, 104, 40}, {1, 102, 44}, {7, 108, 30}, {10, 116, 10}};
    for (const Case& c : cases) {
        ClearDevice();
        SetTextStyle(TriplexFont, 0, c.size);
        OutTextXY(100, 50, "0");
        Extent e = PageExtent();
        EXPECT_EQ(e.left, 100) << c.size;
        EXPECT_EQ(e.bottom, 50) << c.size;
        EXPECT_EQ(e.right, c.right) << c.size;
        EXPECT_EQ(e.top, c.top) << c.size;
    }
    // A user scale replaces the size's factor, until the next style is set.
    ClearDevice();
    SetTextStyle(TriplexFont, 0, 4);
    SetUserCharSize(1, 2, 3, 2);
    EXPECT_EQ(TextWidth("00"), 6);
    EXPECT_EQ(TextHeight("0"), 15);
    OutTextXY(100, 50, "2");
    EXPECT_EQ(PageExtent(), Box(100, 35, 100, 53, 19));
    SetTextStyle(TriplexFont, 0, 4);
    EXPECT_EQ(TextHeight("0"), 10);
}

TEST_F(GraphicsStrokedFont, JustificationUsesTextWidthAndTheCapitalsAndBaseline)
{
    static const std::vector<uint8_t> font = TestFont("SMLL");
    ASSERT_EQ(RegisterBGIfont(font.data(), font.size()), SmallFont);
    SetTextStyle(SmallFont, 0, 4);
    // "03": the box, then a glyph that only advances; TextWidth 12, TextHeight 10.
    struct Case {
        int horiz, vert, left, baseline;
    } cases[] = {
        {LeftText, BottomText, 200, 100},  {CenterText, BottomText, 194, 100},
        {RightText, BottomText, 188, 100}, {LeftText, CenterText, 200, 105},
        {LeftText, TopText, 200, 110},     {RightText, TopText, 188, 110},
    };
    for (const Case& c : cases) {
        ClearDevice();
        SetTextJustify(c.horiz, c.vert);
        OutTextXY(200, 100, "03");
        EXPECT_EQ(PageExtent(), Box(c.left, c.baseline - 10, c.left + 4, c.baseline, 28))
            << c.horiz << "/" << c.vert;
    }
}

TEST_F(GraphicsStrokedFont, TextWidthIsTruncatedOnceWhileDrawingTruncatesEveryAdvance)
{
    static const std::vector<uint8_t> font = TestFont("SMLL");
    ASSERT_EQ(RegisterBGIfont(font.data(), font.size()), SmallFont);
    SetTextStyle(SmallFont, 0, 3);  // 3/4: an advance of 6 is 4.5 pixels
    const std::string label(87, '1');
    EXPECT_EQ(TextWidth(label), 391);
    SetTextJustify(RightText, BottomText);
    OutTextXY(425, 100, label);
    // The first dot stands at 425 - 391; each next one 4 pixels on.
    Extent e = PageExtent();
    EXPECT_EQ(e.left, 425 - 391);
    EXPECT_EQ(e.right, 425 - 391 + 86 * 4);
    EXPECT_EQ(e.count, 87);
    // Codes outside the font are neither drawn nor measured.
    EXPECT_EQ(TextWidth("1A1"), TextWidth("11"));
}

// User fonts read from files held in memory: the font's reader goes through the file source.
class GraphicsUserFont : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        SetFileSource(&files);
        SetUpperGlyphs(upper);
        upper[0] = 0xFF;  // code 0x80: one full row
    }
    void TearDown() override
    {
        SetUpperGlyphs(nullptr);
        SetFileSource(nullptr);
        GraphicsTest::TearDown();
    }
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        files.Put(name, bytes.data(), bytes.size());
    }
    MemoryFileSource files;
    uint8_t upper[1024] = {};
};

TEST_F(GraphicsUserFont, ReadFromItsFileWhenFirstSelected)
{
    int number = InstallUserFont("ufnt_a.fnt");
    EXPECT_EQ(InstallUserFont("UFNT.other"), number);
    WriteFile("UFNT.CHR", TestFont("UFNT"));  // written after installing: read on selection
    SetTextStyle(number, 0, 4);
    files.Remove("UFNT.CHR");  // already read
    EXPECT_EQ(TextWidth("00"), 12);
    OutTextXY(10, 10, "0");
    EXPECT_EQ(PageExtent(), Box(10, 10, 14, 20, 28));
}

TEST_F(GraphicsUserFont, MissingOrGarbledFileFallsBackToFontZeroAtSizeOne)
{
    std::vector<uint8_t> garbled = TestFont("GRBL");
    garbled[20] = 0xEE;
    WriteFile("GRBL.CHR", garbled);
    std::vector<uint8_t> truncated = TestFont("TRNC");
    truncated.resize(20);
    WriteFile("TRNC.CHR", truncated);
    for (const char* name : {"miss.fnt", "grbl.fnt", "trnc.fnt"}) {
        ClearDevice();
        int number = InstallUserFont(name);
        ASSERT_GT(number, SmallFont) << name;
        SetTextStyle(number, 0, 3);
        EXPECT_EQ(TextWidth("\x80\x80"), 16) << name;
        EXPECT_EQ(TextHeight("\x80"), 8) << name;
        SetTextJustify(LeftText, TopText);
        OutTextXY(10, 10, "\x80\x80");
        EXPECT_EQ(PageExtent(), Box(10, 10, 25, 10, 16)) << name;
    }
}

}  // namespace
