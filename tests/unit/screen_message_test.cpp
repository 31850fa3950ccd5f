// SPDX-License-Identifier: GPL-3.0-or-later
// The window's messages: lines in the program's code page broken to the box, and the box
// painted over a picture without touching the rest of it.
#include "platform/hosts/screen_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"

namespace {

TEST(MessageLines, TextBecomesCodePageLinesThatFitTheBox)
{
    EXPECT_TRUE(MessageLines("").empty());
    EXPECT_EQ(MessageLines("30 snímok za sekundu"),
              (std::vector<std::string>{"30 sn\xA1mok za sekundu"}));
    EXPECT_EQ(MessageLines("Myš je zachytená\nCtrl-F10 ju uvoľní"),
              (std::vector<std::string>{"My\xA8 je zachyten\xA0", "Ctrl-F10 ju uvo\x8Cn\xA1"}));
    // Characters the code page lacks are left out.
    EXPECT_EQ(MessageLines("a→b"), (std::vector<std::string>{"ab"}));

    // A long sentence breaks at blanks; no word is lost or cut.
    std::string sentence;
    for (int i = 0; i < 30; i++)
        sentence += (i ? " " : "") + std::string("slovo") + char('a' + i % 26);
    std::vector<std::string> lines = MessageLines(sentence);
    ASSERT_EQ(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), size_t(MessageColumns));
        EXPECT_NE(line.front(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, sentence);

    // A path longer than a line is cut where it must, after a word that fits.
    std::string path = "/home/ucitel/" + std::string(100, 'x') + "/kmity-001.png";
    lines = MessageLines("Obrázok: " + path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Obr\xA0zok:");
    EXPECT_EQ(lines[1].size(), size_t(MessageColumns));
    EXPECT_EQ(lines[1] + lines[2], path);
}

// A picture of one colour, painted with a message.
struct Picture {
    std::vector<uint8_t> rgb = std::vector<uint8_t>(ScreenWidth * ScreenHeight * 3, 0x55);
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &rgb[(size_t(y) * ScreenWidth + x) * 3];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

// The rows of the first letter of a painted message, read back from the picture.
std::vector<uint8_t> FirstLetterRows(const Picture& picture)
{
    std::vector<uint8_t> rows;
    for (int row = 0; row < 8; row++) {
        uint8_t bits = 0;
        for (int col = 0; col < 8; col++)
            if (picture.At(8 + col, 8 + row) == 0xFFFFFF) bits |= uint8_t(0x80 >> col);
        rows.push_back(bits);
    }
    return rows;
}

TEST(PaintMessage, ADarkBoxWithTheLettersAndNothingElse)
{
    Picture picture;
    PaintMessage(picture.rgb.data(), {"AB", "C"});
    // The box: 4 pixels in from the corner, 4 inside its edge, lines 10 pixels apart.
    const int left = 4, top = 4, right = 4 + 8 + 16 - 1, bottom = 4 + 8 + 18 - 1;
    for (int y = 0; y < 40; y++) {
        for (int x = 0; x < 40; x++) {
            uint32_t c = picture.At(x, y);
            bool inside = x >= left && x <= right && y >= top && y <= bottom;
            bool edge = inside && (x == left || x == right || y == top || y == bottom);
            if (!inside)
                EXPECT_EQ(c, 0x555555u) << x << "," << y;
            else if (edge)
                EXPECT_EQ(c, 0xAAAAAAu) << x << "," << y;
            else
                EXPECT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
        }
    }
    const uint8_t* a = BitmapGlyph('A');
    EXPECT_EQ(FirstLetterRows(picture), std::vector<uint8_t>(a, a + 8));
    EXPECT_EQ(picture.At(639, 349), 0x555555u);

    Picture untouched;
    PaintMessage(untouched.rgb.data(), {});
    EXPECT_EQ(untouched.rgb, Picture().rgb);
}

TEST(PaintMessage, AccentedLettersUseTheProgramsGlyphsOnceInstalled)
{
    // Before the program installs its glyphs, á is drawn as a.
    SetUpperGlyphs(nullptr);
    Picture plain, accented;
    PaintMessage(plain.rgb.data(), {"a"});
    PaintMessage(accented.rgb.data(), {"\xA0"});
    EXPECT_EQ(accented.rgb, plain.rgb);

    static uint8_t table[1024] = {};
    const uint8_t mark[8] = {0x18, 0x30, 0x00, 0x3C, 0x06, 0x3E, 0x66, 0x3E};
    std::copy(mark, mark + 8, table + 8 * (0xA0 - 128));
    SetUpperGlyphs(table);
    Picture installed;
    PaintMessage(installed.rgb.data(), {"\xA0"});
    EXPECT_EQ(FirstLetterRows(installed), std::vector<uint8_t>(mark, mark + 8));
    SetUpperGlyphs(nullptr);
}

}  // namespace
