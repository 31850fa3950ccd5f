// SPDX-License-Identifier: GPL-3.0-or-later
// The metrics the screens' layouts need of the three stroked fonts, checked through TextWidth
// and through the pixels the fonts draw: the triplex words in their boxes, the small font's
// digits, the user font's texts in their buttons, frames and strips, and the texts that must
// keep clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/builtin_fonts.h"
#include "input/section_layout.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "screens_test_setup.h"
#include "shell/title_screen.h"
#include "tests/support/screens_by_number.h"

namespace {

constexpr int Ink = 15;

// An absolute rectangle of drawn pixels.
struct Ink2D {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The extent of the pixels of colour `color` inside an absolute rectangle of the drawn page.
Ink2D InkIn(int x1, int y1, int x2, int y2, int color = Ink)
{
    Ink2D e;
    const uint8_t* pixels = PagePixels(GetActivePage());
    for (int y = std::max(0, y1); y <= std::min(ScreenHeight - 1, y2); ++y)
        for (int x = std::max(0, x1); x <= std::min(ScreenWidth - 1, x2); ++x)
            if (pixels[y * ScreenWidth + x] == color) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// The columns (absolute x) of a rectangle that hold ink, grouped into runs separated by at
// least `gap` empty columns: one group per word or tick text.
std::vector<Ink2D> InkGroups(int x1, int y1, int x2, int y2, int gap)
{
    std::vector<Ink2D> groups;
    int lastInk = INT_MIN;
    for (int x = x1; x <= x2; ++x) {
        Ink2D column = InkIn(x, y1, x, y2);
        if (column.empty()) continue;
        if (groups.empty() || x - lastInk > gap) groups.push_back(column);
        Ink2D& g = groups.back();
        g.right = x;
        g.top = std::min(g.top, column.top);
        g.bottom = std::max(g.bottom, column.bottom);
        lastInk = x;
    }
    return groups;
}

class FontsMetrics : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartScreenGraphics(KMITY_DATA_DIR);
        ClearDevice();
        SetColor(Ink);
    }
    void TearDown() override { StopScreenGraphics(); }

    // Selects a style and writes a text at (x, y) of the viewport with a justification.
    void Write(int font, int size, int x, int y, const std::string& text, int horiz, int vert)
    {
        SetTextStyle(font, 0, size);
        SetTextJustify(horiz, vert);
        SetColor(Ink);
        OutTextXY(x, y, text);
    }
    // The ink of a text written alone in a wide viewport.
    Ink2D InkOf(int font, int size, const std::string& text)
    {
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        ClearDevice();
        Write(font, size, 100, 100, text, LeftText, BottomText);
        return InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    }
};

// The built-in fonts are accepted by the graphics layer under their numbers, and the user
// font's file is read: every other check here would otherwise measure font 0.
TEST_F(FontsMetrics, FontsAreAcceptedAndLoaded)
{
    EXPECT_EQ(RegisterBGIfont(TriplexFontData, TriplexFontSize), TriplexFont);
    EXPECT_EQ(RegisterBGIfont(SmallFontData, SmallFontSize), SmallFont);
    for (int font : {int(TriplexFont), int(SmallFont), int(AppState.userFont)}) {
        SetTextStyle(font, 0, 1);
        EXPECT_NE(TextWidth("HHHH"), 32) << "font " << font;
    }
}

// Triplex: the words of the menu header, the title boxes, the banner and the ratio box.
TEST_F(FontsMetrics, TriplexWordsFitTheirBoxes)
{
    // "MENU" at size 1 from x 48 of the menu panel (400..550) ends between 95 and 105.
    SetViewPort(400, 0, 550, 140, true);
    Write(TriplexFont, 1, 48, 3, "MENU", LeftText, TopText);
    Ink2D menu = InkIn(400, 0, 550, 140);
    EXPECT_GE(menu.right - 400, 95);
    EXPECT_LE(menu.right - 400, 105);
    EXPECT_GE(48 + TextWidth("MENU"), 95);
    EXPECT_LE(48 + TextWidth("MENU"), 105);

    struct Box {
        const char* text;
        int size, cx, cy, left, top, right, bottom;  // centre and box, viewport coordinates
    };
    const Box boxes[] = {
        {"KMITY", 3, 50, 30, 1, 1, 98, 75},
        {"VLNY", 3, 50, 30, 1, 1, 98, 75},
        {"ZELAMORINSKO", 4, 190, 15, 0, 0, 400, 39},
        {"76:75", 2, 40, 35, 1, 0, 78, 112},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.text);
        // Drawn in a viewport much larger than the box, so that nothing is clipped away.
        SetViewPort(100, 100, 639, 349, true);
        ClearDevice();
        SetViewPort(100, 100, 639, 349, true);
        Write(TriplexFont, b.size, b.cx, b.cy, b.text, CenterText, CenterText);
        Ink2D ink = InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.left - 100, b.left);
        EXPECT_LE(ink.right - 100, b.right);
        EXPECT_GE(ink.top - 100, b.top);
        EXPECT_LE(ink.bottom - 100, b.bottom);
        EXPECT_LE(TextWidth(b.text), b.right - b.left + 1);
    }
}

// Triplex with the help window's user scales: a line of capitals, accented small letters and
// descenders stays within the line height of its style.
TEST_F(FontsMetrics, TriplexLinesFitTheHelpLineHeights)
{
    struct Scale {
        int mx, dx, my, dy, lineHeight;
    };
    const Scale scales[] = {{1, 1, 2, 7, 8}, {1, 2, 4, 7, 16}, {1, 1, 4, 7, 16}};
    const std::string text =
        "Kmitanie pru\x91iny gy \xA0\x82\xA1\xA2\xA3\x98";  // pružiny, á é í ó ú ý
    for (const Scale& s : scales) {
        SCOPED_TRACE(testing::Message() << "y " << s.my << "/" << s.dy);
        ClearDevice();
        SetTextStyle(TriplexFont, 0, 1);
        SetUserCharSize(s.mx, s.dx, s.my, s.dy);
        SetTextJustify(LeftText, BottomText);
        OutTextXY(20, 100, text);
        Ink2D ink = InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
        EXPECT_LE(ink.height(), s.lineHeight);
    }
}

// Small font: digits, point, minus and space advance 6 units at factor 1; at size 3 the text
// measures 4.5 per character but each character draws 4 further on.
TEST_F(FontsMetrics, SmallNumbersAdvanceSixUnits)
{
    for (char c : std::string("0123456789.- ")) {
        SCOPED_TRACE(std::string(1, c));
        SetTextStyle(SmallFont, 0, 4);
        EXPECT_EQ(TextWidth(std::string(1, c)), 6);
        SetTextStyle(SmallFont, 0, 3);
        EXPECT_EQ(TextWidth(std::string(2, c)), 9);
    }
    // Drawn pitch at size 3: "8" repeated starts a new copy every 4 pixels.
    std::vector<int> lefts;
    ClearDevice();
    Write(SmallFont, 3, 100, 100, "8888", LeftText, BottomText);
    for (const Ink2D& g : InkGroups(90, 80, 140, 110, 1)) lefts.push_back(g.left);
    ASSERT_EQ(lefts.size(), 4u);
    for (size_t i = 1; i < lefts.size(); ++i) EXPECT_EQ(lefts[i] - lefts[i - 1], 4);
}

// Subscripts and unit exponents at size 3 stay inside the row body (y 3..22 of row 0).
TEST_F(FontsMetrics, SubscriptsAndExponentsStayInTheirRows)
{
    for (const char* text : {"1", "2", "-1"}) {
        SCOPED_TRACE(text);
        ClearDevice();
        SetViewPort(100, 0, 638, 130, true);
        Write(SmallFont, 3, 10, 18, text, LeftText, CenterText);   // subscript
        Write(SmallFont, 3, 505, 10, text, LeftText, CenterText);  // exponent
        Ink2D ink = InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
        EXPECT_GT(ink.top, 3);
        EXPECT_LT(ink.bottom, 22);
    }
}

// The credit lines in the small font at size 4 stay inside the 150-pixel credit panel: no
// letter touches the panel's edges, where the clipping would cut it.
TEST_F(FontsMetrics, CreditLinesFitTheCreditPanel)
{
    SetTextStyle(DefaultFont, 0, 1);
    DrawCreditPanel();
    Ink2D edges = InkIn(0, 0, 0, 70);
    Ink2D right = InkIn(150, 0, 150, 70);
    EXPECT_TRUE(edges.empty());
    EXPECT_TRUE(right.empty());
    for (int y : {6, 16, 26, 45, 62})
        EXPECT_FALSE(InkIn(1, y - 4, 149, y + 4).empty()) << "line at " << y;
}

// User font: every glyph advances a whole number of pixels at size 1, so a text draws exactly
// as wide as TextWidth says, whatever its letters.
TEST_F(FontsMetrics, UserFontAdvancesAreWholePixels)
{
    SetTextStyle(AppState.userFont, 0, 1);
    ASSERT_NE(TextWidth("HHHH"), 32) << "CS08.CHR was not loaded";
    for (int code = 1; code < 256; ++code) {
        std::string one(1, char(code));
        EXPECT_EQ(TextWidth(std::string(7, char(code))), 7 * TextWidth(one)) << "code " << code;
    }
}

// User font: the key names and captions of every section fit their 54-pixel button faces,
// the menu items fit their 146-pixel frames, the status titles fit the 638-pixel strip.
TEST_F(FontsMetrics, UserFontTextsFitTheirFrames)
{
    struct Fit {
        std::string text;
        int left, right;  // the absolute columns it must stay within
        int x;            // where it is written
        int horiz;
    };
    std::vector<Fit> fits;
    for (int section = 0; section <= 6; ++section) {
        FillSectionLayout(static_cast<Section>(section));
        for (int i = 0; i < 10; ++i) {
            int face = 63 * i + 2 + 3;  // the button face: x + 3 .. x + w - 3
            fits.push_back(
                {SectionLayout.keyCaptions[i], face, face + 54, 63 * i + 32, CenterText});
            std::string name = section == 0 && i == 9 ? "ALT-X" : "F" + std::to_string(i + 1);
            fits.push_back({name, face, face + 54, 63 * i + 32, CenterText});
        }
        if (section == 0)
            for (const std::string& item : SectionLayout.menuItems)
                fits.push_back({item, 403, 547, 410, LeftText});
    }
    for (const char* title :
         {"P R I E \x80 N E  A  P O Z D \x8A \x92 N E   P O S T U P N \x90  V L N Y",
          "P R I E \x80 N E  A  P O Z D \x8A \x92 N E   S T O J A T \x90  V L N Y"})
        fits.push_back({title, 0, 638, 330, CenterText});
    for (const Fit& f : fits) {
        if (f.text.empty()) continue;
        SCOPED_TRACE(f.text);
        ClearDevice();
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        Write(AppState.userFont, 1, f.x, 100, f.text, f.horiz, CenterText);
        Ink2D ink = InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.left, f.left);
        EXPECT_LE(ink.right, f.right);
    }
}

// User font: texts that the layouts write next to each other keep clear of each other.
TEST_F(FontsMetrics, UserFontLeavesRoomForTheTextsBesideIt)
{
    // The unit "[s ]" at panel x 490 and its raised "-1" at 505: the exponent stands in the
    // blank, after the "s" and before the "]".
    SetViewPort(100, 0, 638, 130, true);
    Write(AppState.userFont, 1, 490, 15, "[s ]", LeftText, CenterText);
    std::vector<Ink2D> unit = InkGroups(500, 0, 638, 30, 1);
    ASSERT_EQ(unit.size(), 3u);  // "[", "s", "]"
    ClearDevice();
    SetViewPort(100, 0, 638, 130, true);
    Write(SmallFont, 3, 505, 10, "-1", LeftText, CenterText);
    Ink2D exponent = InkIn(500, 0, 638, 30);
    EXPECT_GT(exponent.left, unit[1].right + 1);
    EXPECT_LT(exponent.right, unit[2].left - 1);

    // The help window's "HELP     OK     CANCEL", centred at w/2 = 200, puts each word on its
    // bar (HELP 110..146, OK 182..204, CANCEL 238..290 of the 400-pixel window).
    ClearDevice();
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    Write(AppState.userFont, 1, 200, 183, "HELP     OK     CANCEL", CenterText, CenterText);
    std::vector<Ink2D> words = InkGroups(0, 170, 639, 195, 4);
    ASSERT_EQ(words.size(), 3u);
    const int bars[3][2] = {{110, 146}, {182, 204}, {238, 290}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(words[i].left, bars[i][0]) << "word " << i;
        EXPECT_LE(words[i].right, bars[i][1]) << "word " << i;
    }

    // The ratio box: "ω : ω" at (20, 10) and the subscripts "1     2" at (28, 13) in the small
    // font; each subscript starts 1..4 pixels after its omega.
    ClearDevice();
    SetViewPort(300, 83, 380, 193, true);
    Write(AppState.userFont, 1, 20, 10, "\xEA :\xEA", LeftText, CenterText);
    std::vector<Ink2D> omegas = InkGroups(300, 83, 380, 100, 1);
    ASSERT_EQ(omegas.size(), 3u);  // omega, colon, omega
    ClearDevice();
    SetViewPort(300, 83, 380, 193, true);
    Write(SmallFont, 3, 28, 13, "1     2", LeftText, CenterText);
    std::vector<Ink2D> subscripts = InkGroups(300, 83, 380, 100, 1);
    ASSERT_EQ(subscripts.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        int gap = subscripts[i].left - omegas[i == 0 ? 0 : 2].right - 1;
        EXPECT_GE(gap, 1) << "subscript " << i + 1;
        EXPECT_LE(gap, 4) << "subscript " << i + 1;
    }
}

// Every Slovak and Czech letter of the code page, and every code the program's texts use,
// has a glyph in the user font; the letters also in triplex and small, whose texts are Slovak.
TEST_F(FontsMetrics, EveryLetterAndSignHasAStrokedGlyph)
{
    std::string letters;
    for (int code = 0x80; code <= 0xAB; ++code) letters += char(code);
    for (char c = 'A'; c <= 'Z'; ++c) letters += c;
    for (char c = 'a'; c <= 'z'; ++c) letters += c;
    const std::string signs = "0123456789[]()/=-+.,:\x10\x11\x14\xBA\xB9\xC8\xBC\xE7\xEA\xEB\xCD";
    struct Coverage {
        int font;
        std::string codes;
    };
    const Coverage fonts[] = {
        {AppState.userFont, letters + signs}, {TriplexFont, letters}, {SmallFont, letters}};
    for (const Coverage& f : fonts) {
        for (char c : f.codes) {
            SCOPED_TRACE(testing::Message() << "font " << f.font << " code " << int(uint8_t(c)));
            Ink2D ink = InkOf(f.font, f.font == AppState.userFont ? 1 : 4, std::string(1, c));
            EXPECT_FALSE(ink.empty());
            EXPECT_GT(TextWidth(std::string(1, c)), 0);
        }
    }
}

// Every Czech letter is one code of the code page with a glyph in every font: font 0, the user
// font, triplex and small. Each accented capital stands taller than its small letter, so that a
// reader tells Ů from ů in a title of capitals; left out are Ý, whose small letter's descender
// reaches as far, and, in the fonts drawn from the pixel letters, Ň, whose caron sits down
// between its stems and which stands out by stems a row taller than n's.
TEST_F(FontsMetrics, CzechLettersHaveGlyphsAndTheirCapitalsStandTaller)
{
    const char* const pairs[][2] = {{"á", "Á"}, {"č", "Č"}, {"ď", "Ď"}, {"é", "É"}, {"ě", "Ě"},
                                    {"í", "Í"}, {"ň", "Ň"}, {"ó", "Ó"}, {"ř", "Ř"}, {"š", "Š"},
                                    {"ť", "Ť"}, {"ú", "Ú"}, {"ů", "Ů"}, {"ý", "Ý"}, {"ž", "Ž"}};
    struct Face {
        int font, size;
        bool pixelLetters;  // its letters come from the pixel-grid letters of the stroked fonts
    };
    const Face faces[] = {{DefaultFont, 1, false},
                          {AppState.userFont, 1, true},
                          {TriplexFont, 4, false},
                          {SmallFont, 4, true}};
    // The one code of a letter written in UTF-8; 0 when it has none or several.
    const auto codeOf = [](const char* utf8) {
        size_t at = 0;
        const std::vector<uint8_t> codes = KamenickyCodesOf(DecodeUtf8(utf8, at));
        return codes.size() == 1 && at == std::strlen(utf8) ? char(codes[0]) : char(0);
    };
    for (const Face& face : faces) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(testing::Message() << "font " << face.font << " " << pair[1]);
            const char small = codeOf(pair[0]), capital = codeOf(pair[1]);
            ASSERT_TRUE(IsKamenickyLetter(uint8_t(small)));
            ASSERT_TRUE(IsKamenickyLetter(uint8_t(capital)));
            Ink2D smallInk = InkOf(face.font, face.size, std::string(1, small));
            EXPECT_GT(TextWidth(std::string(1, small)), 0);
            Ink2D capitalInk = InkOf(face.font, face.size, std::string(1, capital));
            EXPECT_GT(TextWidth(std::string(1, capital)), 0);
            ASSERT_FALSE(smallInk.empty());
            ASSERT_FALSE(capitalInk.empty());
            if (std::string(pair[1]) == "Ý" || (face.pixelLetters && std::string(pair[1]) == "Ň"))
                continue;
            EXPECT_GT(capitalInk.height(), smallInk.height());
        }
    }
}

// Without CS08.CHR the user font's texts come out in font 0, where 0xBA 0xB9 still draw the
// parallel sign: two bars 2 pixels wide and 2 apart, in the middle of the pair's 16 columns.
TEST_F(FontsMetrics, ParallelSignShowsInTheFallbackFont)
{
    int missing = InstallUserFont("nofile.fnt");
    Write(missing, 1, 100, 100,
          "a\xBA\xB9"
          "b",
          LeftText, TopText);
    int bars = 0;
    for (int y = 100; y < 108; ++y) {
        std::string row;
        for (int x = 108; x < 124; ++x)
            row += PagePixels(GetActivePage())[y * ScreenWidth + x] == Ink ? '#' : '.';
        if (row == std::string(16, '.')) continue;
        EXPECT_EQ(row, ".....##..##.....") << "row " << y - 100;
        ++bars;
    }
    EXPECT_GE(bars, 6);
}

}  // namespace
