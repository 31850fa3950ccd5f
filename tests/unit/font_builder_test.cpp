// SPDX-License-Identifier: GPL-3.0-or-later
// The font builder: the bytes it writes for a small source, the conversion of a pixel grid
// into font units, composed accents, and the sources it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The builder lies beside the program binary in the build directory.
const fs::path Builder = fs::path(KMITY_BINARY).parent_path() / "font_builder";

class FontsBuilder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir =
            fs::temp_directory_path() /
            ("fonts_builder_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the builder on the source text; the exit status, and the bytes written.
    int Build(const std::string& source, std::vector<uint8_t>& bytes)
    {
        std::ofstream(dir / "font.txt") << source;
        std::string command = Builder.string() + " chr " + (dir / "out.chr").string() + " " +
                              (dir / "font.txt").string() + " 2> " + (dir / "errors.txt").string();
        int status = std::system(command.c_str());
        std::ifstream in(dir / "out.chr", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status;
    }
};

TEST_F(FontsBuilder, WritesTheDocumentedLayout)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(Build("name TEST\ntop 10\ndescent 3\n"
                    "glyph 0x41 A\nadvance 8\nstroke 0,0 4,10 8,0\n"
                    "glyph 0x43 C\nadvance 5\nstroke 1,-2\n",
                    bytes),
              0);
    const std::vector<uint8_t> expected = {
        'K', 'S', 'F',  '1', 'T', 'E',  'S', 'T', 0x41,
        3,   10,  3,                  // first, count (0x42 is an empty glyph), top, descent
        24,  0,   0,    0,            // stroke bytes
        0,   0,   12,   0,   15,  0,  // offsets
        8,   0,   5,                  // advances
        1,   0,   0,    2,   4,   10,   2,   8,   0,
        0,   0,   0,                                   // A: move, draw, draw, end
        0,   0,   0,                                   // the empty 0x42
        1,   1,   0xFE, 2,   1,   0xFE, 0,   0,   0};  // C: a dot, drawn as a line to its own point
    EXPECT_EQ(bytes, expected);
}

TEST_F(FontsBuilder, GridPixelsBecomeUnitsThatTruncateBack)
{
    // On a 3/5 grid a pixel p is stored as the smallest unit u with trunc(u * 3 / 5) = p.
    std::vector<uint8_t> bytes;
    ASSERT_EQ(Build("name GRID\ngrid 3/5\ntop 6\ndescent 1\n"
                    "glyph 0x41 A\nadvance 6\nstroke 0,0 1,2 3,4 5,6 -1,-1\n",
                    bytes),
              0);
    ASSERT_EQ(bytes.size(), 16u + 3u + 18u);
    EXPECT_EQ(bytes[10], 10);  // top 6 pixels
    EXPECT_EQ(bytes[11], 2);   // descent 1 pixel
    EXPECT_EQ(bytes[18], 10);  // advance 6 pixels
    const int pixels[][2] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {-1, -1}};
    for (int i = 0; i < 5; ++i) {
        int x = int8_t(bytes[19 + 3 * i + 1]), y = int8_t(bytes[19 + 3 * i + 2]);
        EXPECT_EQ(x * 3 / 5, pixels[i][0]) << "point " << i;
        EXPECT_EQ(y * 3 / 5, pixels[i][1]) << "point " << i;
    }
}

TEST_F(FontsBuilder, AccentsAreCentredAboveTheLetter)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(Build("name ACCE\ntop 6\ndescent 1\naccentgap 1\nmark dot\nstroke 0,0 1,0\n"
                    "glyph 0x41 A\nadvance 6\nstroke 0,0 4,4\naccent dot\n"
                    "glyph 0x42 B\nuse 0x41 1 0\n",
                    bytes),
              0);
    // A: its line, then the 2-wide dot centred over x 0..4 (from x 1: a half rounds left),
    // with one unit of gap above y 4.
    const std::vector<uint8_t> a = {1, 0, 0, 2, 4, 4, 1, 1, 6, 2, 2, 6, 0, 0, 0};
    ASSERT_GE(bytes.size(), 16u + 6u + a.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 22, bytes.begin() + 22 + long(a.size())), a);
    EXPECT_EQ(bytes[21], 6);                 // B took A's advance
    EXPECT_EQ(bytes[22 + a.size() + 1], 1);  // and its strokes, one unit to the right
}

TEST_F(FontsBuilder, RefitSetsTheGlyphsDefinedSoFarClose)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(Build("name FIT0\ntop 6\ndescent 1\n"
                    "glyph 0x41 A\nadvance 9\nstroke 2,0 4,6\n"
                    "refit 0x41 0x42 1\n"
                    "glyph 0x42 B\nadvance 9\nstroke 2,0 4,6\n",
                    bytes),
              0);
    ASSERT_EQ(bytes.size(), 16u + 6u + 18u);
    EXPECT_EQ(bytes[20], 4);  // A: 3 units of ink from the pen, then 1 free
    EXPECT_EQ(bytes[22 + 1], 0);
    EXPECT_EQ(bytes[22 + 4], 2);
    EXPECT_EQ(bytes[21], 9);  // B came after the refit
}

TEST_F(FontsBuilder, RefusesFaultySources)
{
    const char* header = "name BAD0\ntop 6\ndescent 1\n";
    const std::string cases[] = {
        "glyph 0x41 A\nadvance 6\nstroke 0,0 1,1\nglyph 0x41 again\nadvance 6\n",  // a code twice
        "glyph 0x41 A\nstroke 0,0 1,1\n",                                          // no advance
        "glyph 0x41 A\nadvance 6\nstroke 0,0 200,1\n",          // outside -128..127
        "glyph 0x41 A\nadvance 6\nwiggle 0,0\n",                // unknown statement
        "glyph 0x41 A\nadvance 6\nuse caron\n",                 // nothing of that name
        "grid 3/5\nglyph 0x41 A\nadvance 4\nstroke 0,0 1,1\n",  // 4 pixels: not whole units
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        std::vector<uint8_t> bytes;
        EXPECT_NE(Build(header + body, bytes), 0);
        std::ifstream errors(dir / "errors.txt");
        std::string message((std::istreambuf_iterator<char>(errors)),
                            std::istreambuf_iterator<char>());
        EXPECT_NE(message.find("font.txt:"), std::string::npos) << message;  // names where
    }
}

}  // namespace
