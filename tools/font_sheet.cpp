// SPDX-License-Identifier: GPL-3.0-or-later
// The font sheet: one PNG for a person to check the program's lettering. It shows every
// glyph of every font (the 8 x 8 set, the user font, triplex and small), the texts of the
// screens laid out as the screens lay them out (menu, key bar, parameter rows with their
// scale labels over the slider positions they name, titles, legends, the help window's
// corners and buttons, the title boxes), the help window's text styles with Slovak and Czech
// lines, a Slovak pangram in every font, with the user font also in its font 0 fallback, and
// the Czech letters and a Czech pangram in every font.
//
// Usage: font_sheet OUT.png [--scale N] [--page P] [--crop X Y W H]
// Run where CS08.CHR lies. N = 2 by default; --page writes only page P (from 1); --crop
// writes only that rectangle of what is written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/builtin_fonts.h"
#include "core/upper_glyphs.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "platform/png_shot.h"
#include "screens/section_frame.h"

namespace {

// The section palette of the demonstration screens.
const uint8_t SheetPalette[16] = {0x00, 0x38, 0x23, 0x07, 0x18, 0x19, 0x0B, 0x35,
                                  0x03, 0x07, 0x38, 0x3C, 0x3E, 0x39, 0x14, 0x3F};

int userFont = 0;      // CS08.CHR
int fallbackFont = 0;  // a user font whose file is missing: drawn in font 0

std::vector<uint8_t> sheet;  // RGB rows of all pages so far
int sheetRows = 0;
int pageNumber = 0;
int onlyPage = 0;  // 0: every page; n: only page n

// Appends the visual page to the sheet.
void TakePage()
{
    ++pageNumber;
    if (onlyPage != 0 && pageNumber != onlyPage) return;
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    sheet.insert(sheet.end(), rgb.begin(), rgb.end());
    sheetRows += ScreenHeight;
}

// Starts a fresh page with a caption at its top.
void NewPage(const char* caption)
{
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    ClearDevice();
    SetColor(14);
    SetLineStyle(SolidLine, 0, NormWidth);
    Line(0, 0, ScreenWidth - 1, 0);
    SetTextStyle(DefaultFont, 0, 1);
    SetTextJustify(LeftText, TopText);
    SetColor(12);
    OutTextXY(4, 3, caption);
}

// Turns a UTF-8 text into the program's code page; a character outside it becomes "?".
std::string K(std::string_view utf8)
{
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        const std::vector<uint8_t> codes = KamenickyCodesOf(DecodeUtf8(utf8, at));
        if (codes.empty()) out += '?';
        for (uint8_t code : codes) out += char(code);
    }
    return out;
}

// The two hexadecimal digits of a code.
std::string Hex(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X", value);
    return buffer;
}

// A page with a grid of glyphs: 16 per row, each in a cell with its code above the rows.
void GlyphGrid(const char* caption, int font, int size, int firstCode, int lastCode, int cellW,
               int cellH, int baseline)
{
    NewPage(caption);
    int left = 28, top = 16;
    for (int col = 0; col < 16; ++col) {
        SetTextStyle(DefaultFont, 0, 1);
        SetTextJustify(CenterText, TopText);
        SetColor(13);
        OutTextXY(left + col * cellW + cellW / 2, top, "x" + Hex(col).substr(1));
    }
    for (int code = firstCode; code <= lastCode; ++code) {
        int index = code - firstCode, row = index / 16, col = index % 16;
        int x = left + col * cellW, y = top + 10 + row * cellH;
        if (col == 0) {
            SetTextStyle(DefaultFont, 0, 1);
            SetTextJustify(LeftText, TopText);
            SetColor(13);
            OutTextXY(2, y + cellH / 2 - 4, Hex(code).substr(0, 1) + "x");
        }
        SetColor(1);
        Rectangle(x, y, x + cellW - 2, y + cellH - 2);
        SetColor(10);
        Line(x + 2, y + baseline + 1, x + cellW - 4, y + baseline + 1);
        SetTextStyle(font, 0, size);
        SetColor(15);
        std::string text(1, char(code));
        if (font == DefaultFont) {
            SetTextJustify(LeftText, TopText);
            OutTextXY(x + 3, y + baseline - 8 * size + 1, text);
        } else {
            SetTextJustify(LeftText, BottomText);
            OutTextXY(x + 3, y + baseline, text);
            // The advance, as a mark under the baseline.
            SetColor(11);
            int w = TextWidth(text);
            if (w > 0) Line(x + 3, y + baseline + 3, x + 3 + w - 1, y + baseline + 3);
        }
    }
    TakePage();
}

// Writes a text in the given style at (x, y), left/top unless told otherwise.
void Text(int font, int size, int color, int x, int y, const std::string& text,
          int horiz = LeftText, int vert = TopText)
{
    SetTextStyle(font, 0, size);
    SetTextJustify(horiz, vert);
    SetColor(color);
    OutTextXY(x, y, text);
}

// The menu panel and the title boxes of the screens.
void MenuAndTitles()
{
    NewPage("Menu panel, title box, banner, ratio box; lines mark where the texts must end");
    const std::string items[7] = {
        "Kmity", K("Nútené kmity"), "Skladanie\xBA\xB9kmitov", "Skladanie\xC8\xBCkmitov",
        "Vlny",  K("Stojaté vlny"), "Koniec programu"};
    for (int pass = 0; pass < 2; ++pass) {
        int font = pass == 0 ? userFont : fallbackFont;
        SetViewPort(20 + 170 * pass, 20, 170 + 170 * pass, 160, true);
        SetFillStyle(SolidFill, 9);
        Bar(0, 0, 150, 140);
        SetFillStyle(SolidFill, 15);
        Bar(2, 2, 148, 25);
        Text(TriplexFont, 1, 10, 48, 3, "MENU");
        SetColor(11);
        Line(95, 26, 105, 26);
        for (int i = 0; i < 7; ++i) {
            SetColor(10);
            Rectangle(2, 38 + 15 * i, 148, 48 + 15 * i);
            Text(font, 1, 15, 10, 40 + 15 * i, items[i]);
        }
        SetFillStyle(SolidFill, 10);
        Bar(3, 15 * 2 + 11 + 28, 147, 15 * 2 + 19 + 28);
        Text(font, 1, 15, 10, 15 * 2 + 16 + 28, items[2], LeftText, CenterText);
    }
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    Text(DefaultFont, 1, 13, 20, 165, "user font");
    Text(DefaultFont, 1, 13, 190, 165, "font 0 fallback");

    // Section title boxes: triplex size 3 centred in the 98 x 75 box.
    const char* words[2] = {"KMITY", "VLNY"};
    for (int i = 0; i < 2; ++i) {
        SetViewPort(360 + 110 * i, 20, 360 + 110 * i + 100, 100, true);
        SetFillStyle(SolidFill, 11);
        Bar(1, 1, 98, 75);
        Text(TriplexFont, 3, 12, 50, 30, words[i], CenterText, CenterText);
    }
    // The banner: triplex size 4 centred in 400 x 40.
    SetViewPort(20, 190, 420, 229, true);
    SetFillStyle(SolidFill, 11);
    Bar(0, 0, 400, 69);
    Text(TriplexFont, 4, 15, 190, 15, "ZELAMORINSKO", CenterText, CenterText);
    // The frequency-ratio box.
    SetViewPort(450, 120, 530, 230, true);
    SetColor(13);
    SetFillStyle(SolidFill, 10);
    Bar(0, 0, 80, 110);
    Rectangle(0, 0, 80, 110);
    SetFillStyle(SolidFill, 0);
    Bar(1, 1, 79, 22);
    Bar(1, 60, 79, 80);
    Text(userFont, 1, 15, 20, 10, "\xEA :\xEA", LeftText, CenterText);
    Text(SmallFont, 3, 15, 28, 13, "1     2", LeftText, CenterText);
    Text(userFont, 1, 15, 20, 70, "\xEB[\x14]", LeftText, CenterText);
    SetViewPort(451, 121, 530, 233, true);
    Text(TriplexFont, 2, 11, 40, 35, "76:75", CenterText, CenterText);
    Text(TriplexFont, 2, 11, 0, 90, " 0.500", LeftText, CenterText);
    // Credit lines: small font size 4 in the 150-pixel panel.
    SetViewPort(20, 240, 170, 310, true);
    SetFillStyle(SolidFill, 11);
    Bar(0, 0, 200, 70);
    Text(DefaultFont, 1, 15, 75, 45, "KMITY A VLNY", CenterText, CenterText);
    Text(SmallFont, 4, 15, 75, 6, K("Mechanické kmity"), CenterText, CenterText);
    Text(SmallFont, 4, 15, 75, 16, K("a vlnenie, názorne"), CenterText, CenterText);
    Text(SmallFont, 4, 15, 75, 26, K("výučbový program"), CenterText, CenterText);
    Text(SmallFont, 4, 15, 75, 62, K("F1: nápoveď, Alt-X: koniec"), CenterText, CenterText);
    TakePage();
}

// The key bar of every section, with its buttons as the frame draws them.
void KeyBars()
{
    NewPage("Key bars of sections 0..6 (captions must fit the 54-pixel button faces)");
    const char* captions[7][10] = {
        {"HELP", "", "", "", "MOUSE", "", "", "", "", "EXIT"},
        {"HELP", "y=y(t)", "v=v(t)", "a=a(t)", "STEP", "GRAF", "NASTAV", "\x9BTART", "", "EXIT"},
        {"HELP", "A=A(\xEA)", "", "", "STEP", "", "NASTAV", "\x9BTART", "ZME\xA5 b", "EXIT"},
        {"HELP", "y1=y(t)", "y2=y(t)", "y=y(t)", "STEP", "GRAF", "NASTAV", "\x9BTART", "ZMENA",
         "EXIT"},
        {"HELP", "y1", "y2", "y", "STEP", "", "NASTAV", "\x9BTART", "ZMENA", "EXIT"},
        {"HELP", "TRANSV", "LONGIT", "", "STEP", "GRAF", "NASTAV", "\x9BTART", "ZMENA", "EXIT"},
        {"HELP", "TRANSV", "LONGIT", "", "STEP", "GRAF", "NASTAV", "\x9BTART", "ZMENA", "EXIT"}};
    for (int s = 0; s < 7; ++s) {
        int font = s == 6 ? fallbackFont : userFont;
        SetViewPort(0, 16 + 33 * s, 639, 16 + 33 * s + 29, true);
        for (int i = 0; i < 10; ++i) {
            const int16_t x = static_cast<int16_t>(63 * i + 2), y = 2, w = 60, h = 24;
            DrawButton(x, y, w, h);
            std::string name = (s == 0 && i == 9) ? "ALT-X" : "F" + std::to_string(i + 1);
            Text(font, 1, 10, 63 * i + 32, 10, name, CenterText, CenterText);
            Text(font, 1, 10, 63 * i + 32, 19, captions[s][i], CenterText, CenterText);
        }
    }
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    Text(DefaultFont, 1, 13, 4, 250, "The last bar is section 6 in the font 0 fallback.");
    TakePage();
}

struct Row {
    const char* symbol;
    const char* subscript;
    const char* unit;
    const char* exponent;
    const char* label;  // built from the tick table
    double scale;
    int zero, position;
};

// Builds a scale label of `length` characters with tick texts at their columns.
std::string Label(int length, std::initializer_list<std::pair<const char*, int>> ticks)
{
    std::string text(size_t(length), ' ');
    for (auto [tick, column] : ticks) text.replace(size_t(column), std::strlen(tick), tick);
    return text;
}

// Parameter rows as the panel draws them, with marks at the slider positions that the tick
// texts name.
void ParameterRows()
{
    NewPage("Parameter rows: red marks stand at the slider positions the tick texts name");
    struct Sample {
        const char *symbol, *subscript, *unit, *exponent;
        std::string label;
        double scale;
        int zero;
        std::vector<double> values;
        int position;
        const char* valueText;
    };
    std::vector<Sample> rows = {
        {"A",
         " ",
         "[m]",
         "",
         Label(87, {{"-0.1", 0}, {"0", 43}, {"0.1", 84}}),
         1750,
         175,
         {-0.1, 0, 0.1},
         175,
         "0.000"},
        {"m",
         " ",
         "[kg]",
         "",
         Label(87, {{"0", 0}, {"0.1", 16}, {"0.2", 34}, {"0.3", 51}, {"0.4", 68}, {"0.5", 84}}),
         700,
         0,
         {0, 0.1, 0.2, 0.3, 0.4, 0.5},
         98,
         "0.140"},
        {"k",
         " ",
         "[N/m]",
         "",
         Label(87, {{"0", 0}, {"10", 21}, {"20", 42}, {"30", 64}, {"40", 85}}),
         8.75,
         0,
         {0, 10, 20, 30, 40},
         175,
         "20.000"},
        {"b",
         " ",
         "[s ]",
         "-1",
         Label(86, {{"0", 0}, {"1", 42}, {"2", 85}}),
         175,
         0,
         {0, 1, 2},
         0,
         "0.000"},
        {"\xEA",
         "1",
         "[s ]",
         "-1",
         Label(87, {{"0", 0}, {"10", 24}, {"20", 49}, {"30", 73}}),
         10,
         0,
         {0, 10, 20, 30},
         150,
         "15.000"},
        {"\xEB", " ", "\x14", "", Label(87, {{"0", 0}, {"2", 81}}), 160, 0, {0, 2}, 0, "0.000"},
        {"\xE7",
         " ",
         "[cm]",
         "",
         Label(87, {{"0", 0}, {"5", 17}, {"10", 34}, {"15", 52}, {"20", 69}, {"25", 85}}),
         14,
         0,
         {0, 5, 10, 15, 20, 25},
         168,
         "12.000"},
        {"A", "2", "[m]", "", Label(87, {{"0", 0}, {"0.1", 84}}), 2000, 0, {0, 0.1}, 70, "0.035"},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        const Sample& s = rows[r];
        int top = 16 + 30 * int(r);  // each row in a band of its own, laid out as row 0
        SetViewPort(100, top, 638, top + 40, true);
        int yc = 10;
        SetFillStyle(SolidFill, 1);
        Bar(2, yc - 7, 535, yc + 12);
        SetColor(11);
        Rectangle(2, yc - 7, 535, yc + 12);
        Text(userFont, 1, 15, 7, 14, s.symbol, CenterText, CenterText);
        Text(SmallFont, 3, 15, 10, 18, s.subscript, LeftText, CenterText);
        Text(SmallFont, 3, 15, 425, 8, s.label, RightText, BottomText);
        Text(userFont, 1, 15, 490, 15, s.unit, LeftText, CenterText);
        Text(SmallFont, 3, 15, 505, 10, s.exponent, LeftText, CenterText);
        SetViewPort(110, top, 638, top + 40, true);
        SetFillStyle(SolidFill, 2);
        Bar(5, yc - 5, 22, yc + 10);
        Bar(378, yc - 5, 395, yc + 10);
        SetColor(11);
        Rectangle(24, yc, 376, yc + 10);
        Text(userFont, 1, 15, 13, yc + 3, "\x11", CenterText, CenterText);
        Text(userFont, 1, 15, 385, yc + 3, "\x10", CenterText, CenterText);
        SetFillStyle(SolidFill, 3);
        Bar(25, yc + 1, 375, yc + 9);
        SetFillStyle(SolidFill, 12);
        Bar(s.zero + 25, yc + 1, s.position + 25, yc + 9);
        SetFillStyle(SolidFill, 0);
        Bar(410, yc, 475, yc + 10);
        Text(userFont, 1, 15, 468, yc + 6, s.valueText, RightText, CenterText);
        SetColor(11);
        for (double v : s.values) {
            int x = 25 + int(s.zero + v * s.scale);
            Line(x, yc + 1, x, yc + 4);
        }
    }
    TakePage();
}

// Titles of the status strip and of the graphs, legends, the help window's corners and buttons.
void TitlesAndWindow()
{
    NewPage(
        "Titles in the 638-pixel strip, graph legends, the help window's corner boxes and buttons");
    const std::string titles[] = {K("N E T L M E N É   K M I T Y"),
                                  K("S K L A D A N I E   R O V N O B E Ž N Ý C H  K M I T O V"),
                                  K("S K L A D A N I E   K O L M Ý C H   K M I T O V"),
                                  K("P R I E Č N E  A  P O Z D Ĺ Ž N E   P O S T U P N É  V L N Y"),
                                  K("P R I E Č N E  A  P O Z D Ĺ Ž N E   S T O J A T É  V L N Y")};
    for (int i = 0; i < 5; ++i) {
        SetViewPort(0, 16 + 26 * i, 639, 16 + 26 * i + 24, true);
        SetFillStyle(SolidFill, 1);
        Bar(0, 0, 638, 23);
        Text(userFont, 1, 15, 330, 13, titles[i], CenterText, CenterText);
    }
    // Graph legends and the forced-oscillation legend head with its raised "-1".
    SetViewPort(0, 150, 639, 260, true);
    const char* legends[] = {"y=y(t)",  "v=v(t)", "a=a(t)",   "y1=y(t)",
                             "y2=y(t)", "A[m]",   "A=A(\xEA)"};
    for (int i = 0; i < 7; ++i)
        Text(userFont, 1, 15 - (i % 3), 10 + 60 * i, 10, legends[i], LeftText, CenterText);
    SetFillStyle(SolidFill, 6);
    Bar(445, 25, 495, 80);
    SetFillStyle(SolidFill, 4);
    Bar(445, 25, 495, 44);
    SetColor(13);
    Rectangle(445, 25, 495, 80);
    Text(userFont, 1, 7, 450, 36, "\xEB[s ]", LeftText, CenterText);
    Text(SmallFont, 3, 7, 473, 31, "-1", LeftText, CenterText);
    Text(userFont, 1, 11, 450, 54, "1.000", LeftText, CenterText);
    Text(userFont, 1, 12, 450, 64, "2.000", LeftText, CenterText);
    // The help window's corners and buttons, in the user font and in font 0.
    for (int pass = 0; pass < 2; ++pass) {
        int font = pass == 0 ? userFont : DefaultFont;
        int w = 300, h = 40;
        SetViewPort(20 + 310 * pass, 270, 20 + 310 * pass + w, 270 + h, true);
        SetFillStyle(SolidFill, 9);
        Bar(0, 0, w, h);
        SetFillStyle(SolidFill, 9);
        Text(font, 1, 15, 31, 6, "\xCD[ ]", CenterText, CenterText);
        SetFillStyle(SolidFill, 12);
        Bar(33, 3, 38, 7);
        Text(font, 1, 15, w - 33, 6, "PgUp", CenterText, CenterText);
        SetFillStyle(SolidFill, 10);
        Bar(w / 2 - 90, h - 23 + 10, w / 2 - 54, h - 13 + 10);
        Bar(w / 2 - 18, h - 23 + 10, w / 2 + 4, h - 13 + 10);
        Bar(w / 2 + 38, h - 23 + 10, w / 2 + 90, h - 13 + 10);
        Text(font, 1, 15, w / 2, h - 17 + 10, "HELP     OK     CANCEL", CenterText, CenterText);
    }
    TakePage();
}

// The help window's text styles: font 0 and the stroked fonts with the user scales.
void HelpStyles()
{
    NewPage("Help text styles: font 0, triplex x1/1 y2/7, x1/2 y4/7, x1/1 y4/7, small x8/6 y1/2");
    const std::string lines[2] = {K("Kmitanie pružiny: ťľäščéňô ĎŤČŠŽĽÁÉ"),
                                  K("Kmitání pružiny: ěřůďťň ĚŘŮĎŤŇ úpěl kůň")};
    struct {
        int font, mx, dx, my, dy;
    } styles[] = {{TriplexFont, 1, 1, 2, 7},
                  {TriplexFont, 1, 2, 4, 7},
                  {TriplexFont, 1, 1, 4, 7},
                  {SmallFont, 8, 6, 1, 2}};
    SetColor(1);
    for (int k = 0; k < 12; ++k) Line(10, 30 + 16 * k, 630, 30 + 16 * k);
    for (int block = 0; block < 2; ++block) {
        const std::string& line = lines[block];
        int y = 30 + 16 * 6 * block;
        Text(DefaultFont, 1, 15, 20, y, line, LeftText, BottomText);
        for (int i = 0; i < 4; ++i) {
            SetTextStyle(styles[i].font, 0, 1);
            SetUserCharSize(styles[i].mx, styles[i].dx, styles[i].my, styles[i].dy);
            SetTextJustify(LeftText, BottomText);
            SetColor(15);
            OutTextXY(20, y + 16 * (i + 1) + (i == 3 ? -6 : -2), line + " x=A sin(\xEA t + \xEB)");
        }
    }
    TakePage();
}

// The whole alphabet and a Slovak pangram.
const std::vector<std::string>& SlovakLines()
{
    static const std::vector<std::string> lines = {
        K("ÄÁČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ ĚŘŮÖÜ"),
        K("äáčďéíĺľňóôŕšťúýž ěřůöü"),
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz",
        "0123456789 .,:;!?-+=()[]/ \xEA \xEB \xE7 \x14 \x10 \x11 \xBA\xB9 \xC8\xBC",
        K("Ó, ďateľ ťuká, kôň žerie čerstvé ovsené zrno a mĺkvy vŕšok čaká pod bórom na päť "
          "ľadových dní."),
    };
    return lines;
}

// The Czech letters, each small one beside its capital, and a Czech pangram in small letters
// and in capitals.
const std::vector<std::string>& CzechLines()
{
    static const std::vector<std::string> lines = {
        K("aá cč dď eéě ií nň oó rř sš tť uúů yý zž"),
        K("AÁ CČ DĎ EÉĚ IÍ NŇ OÓ RŘ SŠ TŤ UÚŮ YÝ ZŽ"),
        K("Příliš žluťoučký kůň úpěl ďábelské ódy."),
        K("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY."),
    };
    return lines;
}

// Lines of text in the given fonts, one block per font.
void Pangrams(const char* caption, const std::vector<std::string>& lines,
              std::initializer_list<std::tuple<int, int, const char*>> fonts)
{
    NewPage(caption);
    int y = 18;
    for (auto [font, size, name] : fonts) {
        Text(DefaultFont, 1, 13, 4, y, name);
        y += 10;
        SetTextStyle(font, 0, size);
        bool bitmap =
            font == DefaultFont || TextWidth("HHHH") == 32 * (font == DefaultFont ? size : 1);
        int h = bitmap ? 9 : TextHeight("H") * 3 / 2 + 2;
        for (const std::string& line : lines) {
            Text(font, size, 15, 12, y + h - 3, line, LeftText, BottomText);
            y += h;
        }
        y += 4;
    }
    TakePage();
}

// Writes the sheet (or a rectangle of it) as a PNG, each pixel as a scale x scale block.
bool WriteSheet(const char* file, int scale, int cropX, int cropY, int cropW, int cropH)
{
    if (cropW <= 0 || cropH <= 0) {
        cropX = cropY = 0;
        cropW = ScreenWidth;
        cropH = sheetRows;
    }
    std::vector<uint8_t> out(size_t(cropW) * scale * size_t(cropH) * scale * 3);
    uint8_t* to = out.data();
    for (int y = 0; y < cropH * scale; ++y)
        for (int x = 0; x < cropW * scale; ++x) {
            const uint8_t* from =
                sheet.data() +
                (size_t(cropY + y / scale) * ScreenWidth + size_t(cropX + x / scale)) * 3;
            *to++ = from[0];
            *to++ = from[1];
            *to++ = from[2];
        }
    return WritePng(file, out.data(), cropW * scale, cropH * scale);
}

}  // namespace

int main(int argc, char** argv)
{
    int scale = 2, crop[4] = {0, 0, 0, 0};
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc)
            onlyPage = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--crop") == 0 && i + 4 < argc)
            for (int k = 0; k < 4; ++k) crop[k] = std::atoi(argv[++i]);
        else
            file = argv[i];
    }
    if (!file || scale < 1 || scale > 8) {
        std::fprintf(stderr,
                     "usage: font_sheet OUT.png [--scale N] [--page P] [--crop X Y W H]  (run "
                     "where CS08.CHR lies)\n");
        return 2;
    }
    SetUpperGlyphs(UpperGlyphTable + 1024);
    if (RegisterBGIdriver(BuiltInDisplayDriver()) < 0 ||
        RegisterBGIfont(TriplexFontData, TriplexFontSize) < 0 ||
        RegisterBGIfont(SmallFontData, SmallFontSize) < 0) {
        std::fprintf(stderr, "font_sheet: a built-in font was refused\n");
        return 1;
    }
    InitGraph(VgaDriver, VgaMode640x350, "");
    SetAllPalette(SheetPalette);
    userFont = InstallUserFont("cs08a.fnt");
    fallbackFont = InstallUserFont("nofont.fnt");
    SetTextStyle(userFont, 0, 1);
    if (TextWidth("HHHH") == 32)
        std::fprintf(stderr, "font_sheet: CS08.CHR not found here; it shows as font 0\n");

    GlyphGrid("Font 0 (8 x 8), codes 00..FF at size 2", DefaultFont, 2, 0, 255, 36, 20, 17);
    GlyphGrid("User font CS08 at size 1, codes 00..FF (blue: advance)", userFont, 1, 0, 255, 36, 20,
              13);
    GlyphGrid("Triplex at size 4, codes 20..9F", TriplexFont, 4, 0x20, 0x9F, 38, 40, 28);
    GlyphGrid("Triplex at size 4, codes A0..FF", TriplexFont, 4, 0xA0, 0xFF, 38, 40, 28);
    GlyphGrid("Small at size 4, codes 00..FF", SmallFont, 4, 0, 255, 36, 20, 13);
    MenuAndTitles();
    KeyBars();
    ParameterRows();
    TitlesAndWindow();
    HelpStyles();
    Pangrams("Alphabet and pangram: the user font, its font 0 fallback, the small font",
             SlovakLines(),
             {{userFont, 1, "user font, size 1"},
              {fallbackFont, 1, "user font missing: font 0 at size 1"},
              {SmallFont, 4, "small, size 4"},
              {SmallFont, 3, "small, size 3"}});
    Pangrams("Alphabet and pangram in triplex", SlovakLines(),
             {{TriplexFont, 1, "triplex, size 1"},
              {TriplexFont, 2, "triplex, size 2"},
              {TriplexFont, 3, "triplex, size 3"}});
    Pangrams("Czech letters and pangram: font 0, the user font, the small font", CzechLines(),
             {{DefaultFont, 1, "font 0 (8 x 8)"},
              {userFont, 1, "user font, size 1"},
              {SmallFont, 4, "small, size 4"},
              {SmallFont, 3, "small, size 3"}});
    Pangrams("Czech letters and pangram in triplex", CzechLines(),
             {{TriplexFont, 1, "triplex, size 1"}, {TriplexFont, 2, "triplex, size 2"}});
    CloseGraph();
    if (crop[2] > 0 && (crop[0] < 0 || crop[1] < 0 || crop[0] + crop[2] > ScreenWidth ||
                        crop[1] + crop[3] > sheetRows)) {
        std::fprintf(stderr, "font_sheet: the crop lies outside the sheet\n");
        return 2;
    }
    if (!WriteSheet(file, scale, crop[0], crop[1], crop[2], crop[3])) {
        std::fprintf(stderr, "font_sheet: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
