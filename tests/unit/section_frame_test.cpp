// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of the demonstration frame drawn on their own: the raised button and the frequency
// ratio box of the perpendicular composition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "screens/frequency_ratio_box.h"
#include "screens/section_frame.h"
#include "tests/support/screens_by_number.h"
#include "tests/unit/screens_test_setup.h"

namespace {

int Pixel(int page, int x, int y) { return PagePixels(page)[y * ScreenWidth + x]; }

std::vector<uint8_t> Region(int page, int x1, int y1, int x2, int y2)
{
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.push_back(static_cast<uint8_t>(Pixel(page, x, y)));
    return out;
}

class FrameParts : public ::testing::Test {
protected:
    void SetUp() override { StartScreenGraphics(KMITY_DATA_DIR); }
    void TearDown() override { StopScreenGraphics(); }
};

struct ButtonPixel {
    int x, y, colour;
    const char* what;
};

// Button (10, 10, 60, 24): outer rectangle x 10..70, y 10..34.
TEST_F(FrameParts, ButtonRimFaceAndShadow)
{
    SetActivePage(0);
    SetViewPort(0, 0, 639, 349, true);
    DrawButton(10, 10, 60, 24);
    const ButtonPixel cases[] = {
        {10, 10, 15, "top-left corner"},
        {40, 12, 15, "top rim"},
        {12, 20, 15, "left rim"},
        {13, 13, 9, "face top-left"},
        {67, 31, 9, "face bottom-right"},
        {40, 32, 10, "bottom shadow"},
        {68, 20, 10, "right shadow"},
        {70, 34, 10, "outer corner"},
        {12, 32, 10, "inner shadow start"},
        {11, 32, 15, "cut left of it"},
        {11, 33, 10, "middle shadow start"},
        {10, 33, 15, "cut left of it"},
        {10, 34, 10, "outer shadow start"},
        {68, 12, 10, "right inner top"},
        {68, 11, 15, "cut above it"},
        {69, 11, 10, "right middle top"},
        {69, 10, 15, "cut above it"},
        {70, 10, 10, "right outer top"},
        {9, 20, 0, "left of the button"},
        {71, 20, 0, "right of the button"},
        {40, 35, 0, "below the button"},
        {40, 9, 0, "above the button"},
    };
    for (const ButtonPixel& c : cases) EXPECT_EQ(Pixel(0, c.x, c.y), c.colour) << c.what;
    EXPECT_EQ(GetColor(), 10);
    EXPECT_EQ(GetFillSettings().color, 9);
}

// The key bar as drawn on page 0: for each button's face, the lowest row of the key name's ink
// and the highest row of the caption's (-1 where there is none), from left to right.
struct ButtonLines {
    int left;  // the face's leftmost column
    int nameBottom = -1, captionTop = -1;
};

// The pixels of the key bar's viewport on page 0.
std::vector<uint8_t> BarPixels(const ViewPortSettings& bar)
{
    return Region(0, bar.x1, bar.y1, bar.x2, bar.y2);
}

// The text pixels of a drawn key bar: the groups of colour 10 (8-connected) that border on the
// face colour 9 alone. The shadows and the pressed buttons' rims border on white and black.
std::vector<bool> TextInk(const std::vector<uint8_t>& pixels, int width, int height)
{
    std::vector<bool> ink(pixels.size(), false), seen(pixels.size(), false);
    for (size_t start = 0; start < pixels.size(); ++start) {
        if (pixels[start] != 10 || seen[start]) continue;
        std::vector<size_t> group{start}, todo{start};
        seen[start] = true;
        bool onFace = true;
        while (!todo.empty()) {
            const int at = static_cast<int>(todo.back());
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx, y = at / width + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height) {
                        onFace = false;
                        continue;
                    }
                    const size_t next = static_cast<size_t>(y * width + x);
                    if (pixels[next] == 10 && !seen[next]) {
                        seen[next] = true;
                        group.push_back(next);
                        todo.push_back(next);
                    } else if (pixels[next] != 10 && pixels[next] != 9) {
                        onFace = false;
                    }
                }
            }
        }
        if (onFace)
            for (size_t p : group) ink[p] = true;
    }
    return ink;
}

// Draws the key bar of `section` in `mode` twice, with its captions and without them, and
// measures each face: its region is the colour 9 and the text ink that stand 4-connected.
std::vector<ButtonLines> MeasureKeyBar(Section /*filled by the caller*/, RunMode mode)
{
    SetActivePage(0);
    const auto draw = [&] {
        ClearDevice();
        DrawKeyBar();
        ShowRunMode(mode);
        SetActivePage(0);
    };
    draw();
    const ViewPortSettings bar = GetViewSettings();
    const int width = bar.x2 - bar.x1 + 1, height = bar.y2 - bar.y1 + 1;
    const std::vector<uint8_t> both = BarPixels(bar);
    std::string kept[KeyCaptionCount];
    for (int i = 0; i < KeyCaptionCount; ++i) kept[i] = SectionLayout.keyCaptions[i];
    for (std::string& caption : SectionLayout.keyCaptions) caption.clear();
    draw();
    const std::vector<uint8_t> names = BarPixels(bar);
    for (int i = 0; i < KeyCaptionCount; ++i) SectionLayout.keyCaptions[i] = kept[i];

    const std::vector<bool> ink = TextInk(both, width, height);
    const std::vector<bool> nameInk = TextInk(names, width, height);
    std::vector<int> face(both.size(), -1);
    std::vector<ButtonLines> buttons;
    for (size_t start = 0; start < both.size(); ++start) {
        if (face[start] >= 0 || (both[start] != 9 && !ink[start])) continue;
        const int label = static_cast<int>(buttons.size());
        ButtonLines lines{static_cast<int>(start) % width + bar.x1};
        std::vector<size_t> todo{start};
        face[start] = label;
        while (!todo.empty()) {
            const size_t at = todo.back();
            todo.pop_back();
            const int x = static_cast<int>(at) % width, y = static_cast<int>(at) / width;
            lines.left = std::min(lines.left, x + bar.x1);
            if (nameInk[at]) lines.nameBottom = std::max(lines.nameBottom, y + bar.y1);
            if (both[at] != names[at] && (lines.captionTop < 0 || y + bar.y1 < lines.captionTop))
                lines.captionTop = y + bar.y1;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : steps) {
                const int nx = x + step[0], ny = y + step[1];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const size_t next = static_cast<size_t>(ny * width + nx);
                if (face[next] < 0 && (both[next] == 9 || ink[next])) {
                    face[next] = label;
                    todo.push_back(next);
                }
            }
        }
        buttons.push_back(lines);
    }
    return buttons;
}

// What is wrong with a measured key bar: a face without a key name, or a caption whose highest
// ink comes closer than one free row below the name's lowest; "" when nothing.
std::string CrowdedLines(const std::vector<ButtonLines>& buttons)
{
    std::string faults;
    for (const ButtonLines& b : buttons) {
        const std::string at = "button at x " + std::to_string(b.left) + ": ";
        if (b.nameBottom < 0) faults += at + "no key name; ";
        if (b.captionTop >= 0 && b.captionTop - b.nameBottom < 2)
            faults += at + "name down to row " + std::to_string(b.nameBottom) +
                      ", caption from row " + std::to_string(b.captionTop) + "; ";
    }
    return faults;
}

// On every key bar, raised and with a run's mode pressed, in every language, a free pixel row
// parts each button's key name from its caption, accents included: an accent that touches the
// name above reads as a blot.
TEST_F(FrameParts, KeyNamesAndCaptionsKeepAFreeRowBetweenThem)
{
    const Language languages[] = {Language::Slovak, Language::Czech, Language::English};
    for (Language language : languages) {
        SetLanguage(language);
        for (int s = 0; s < SectionCount; ++s) {
            const Section section = static_cast<Section>(s);
            FillSectionLayout(section);
            std::vector<RunMode> modes{RunMode::None};
            if (section != Section::MainMenu)
                modes = {RunMode::None, RunMode::Steps, RunMode::Continuous};
            for (RunMode mode : modes) {
                const std::vector<ButtonLines> buttons = MeasureKeyBar(section, mode);
                const std::string where = std::string(LanguageCode(language)) + " section " +
                                          std::to_string(s) + " mode " +
                                          std::to_string(static_cast<int>(mode));
                ASSERT_EQ(buttons.size(), 10u) << where;
                int captions = 0;
                for (const ButtonLines& b : buttons) captions += b.captionTop >= 0;
                EXPECT_GE(captions, 3) << where;
                EXPECT_EQ(CrowdedLines(buttons), "") << where;
            }
        }
    }
    SetLanguage(Language::Slovak);
}

// A caption whose ink reaches up to the name's lowest row is caught: the ring of Ů stands two
// rows above the other accents.
TEST_F(FrameParts, ACaptionUpAgainstTheKeyNameIsCaught)
{
    FillSectionLayout(Section::FreeOscillations);
    SectionLayout.keyCaptions[2] = "KMIT\xA6";
    const std::vector<ButtonLines> buttons =
        MeasureKeyBar(Section::FreeOscillations, RunMode::None);
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_NE(CrowdedLines({buttons[2]}), "");
    EXPECT_EQ(CrowdedLines({buttons[1]}), "");
}

struct RatioCase {
    int16_t first, second;
    const char* text;
};

TEST_F(FrameParts, FrequencyRatioTexts)
{
    struct Case {
        int16_t p0, p1;
        const char* text;
    };
    const Case cases[] = {
        {150, 150, "1:1"}, {152, 150, "76:75"}, {150, 100, "3:2"},
        {100, 0, "1:0"},   {192, 168, "8:7"},   {0, 150, "0:1"},
        {0, 0, "0:0"},     {2, 350, "1:175"},   {346, 348, "173:174"},
    };
    FillSectionLayout(Section::PerpendicularComposition);
    for (const Case& c : cases) {
        SectionLayout.rows[0].position = c.p0;
        SectionLayout.rows[1].position = c.p1;
        EXPECT_EQ(FrequencyRatioText(), c.text) << c.p0 << ":" << c.p1;
        EXPECT_GE(RatioDivisor(), 1);
    }
}

class RatioBox : public FrameParts, public ::testing::WithParamInterface<RatioCase> {};

// The ratio drawn in the box must be the one a reference drawing of the expected text gives,
// in the same font, colour and place.
TEST_P(RatioBox, ShowsTheReducedRatio)
{
    const RatioCase& c = GetParam();
    FillSectionLayout(Section::PerpendicularComposition);
    SectionLayout.rows[0].position = c.first;
    SectionLayout.rows[1].position = c.second;

    SetActivePage(0);
    DrawFrequencyRatioBox();
    SetActivePage(1);
    SetViewPort(300, 83, 380, 193, true);
    SetFillStyle(SolidFill, 10);
    Bar(0, 0, 80, 110);
    SetViewPort(301, 84, 380, 196, true);
    SetTextStyle(TriplexFont, 0, 2);
    SetColor(11);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(40, 35, c.text);

    // Between the two black strips: screen y 106..142.
    const std::vector<uint8_t> drawn = Region(0, 301, 106, 379, 142);
    EXPECT_EQ(drawn, Region(1, 301, 106, 379, 142)) << c.first << ":" << c.second;
    int lit = 0;
    for (uint8_t p : drawn) lit += p == 11;
    EXPECT_GT(lit, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatioBox,
                         ::testing::Values(RatioCase{150, 150, "1:1"}, RatioCase{192, 168, "8:7"},
                                           RatioCase{152, 150, "76:75"}, RatioCase{150, 100, "3:2"},
                                           RatioCase{100, 0, "1:0"}, RatioCase{0, 100, "0:1"},
                                           RatioCase{0, 0, "0:0"}));

TEST_F(FrameParts, RatioBoxLayout)
{
    FillSectionLayout(Section::PerpendicularComposition);
    SetActivePage(0);
    DrawFrequencyRatioBox();
    // Outline in colour 13 round x 300..380, y 83..193; two black strips for the headings.
    for (int x : {300, 340, 380}) {
        EXPECT_EQ(Pixel(0, x, 83), 13) << x;
        EXPECT_EQ(Pixel(0, x, 193), 13) << x;
    }
    EXPECT_EQ(Pixel(0, 300, 140), 13);
    EXPECT_EQ(Pixel(0, 380, 140), 13);
    EXPECT_EQ(Pixel(0, 301, 84), 0);
    EXPECT_EQ(Pixel(0, 379, 105), 0);
    EXPECT_EQ(Pixel(0, 301, 143), 0);
    EXPECT_EQ(Pixel(0, 379, 163), 0);
    EXPECT_EQ(Pixel(0, 301, 106), 10);
    EXPECT_EQ(Pixel(0, 301, 164), 10);
    EXPECT_EQ(Pixel(0, 379, 192), 10);
    // The headings in white on the black strips, the phase in light red below them.
    auto count = [](const std::vector<uint8_t>& pixels, int colour) {
        int n = 0;
        for (uint8_t p : pixels) n += p == colour;
        return n;
    };
    EXPECT_GT(count(Region(0, 301, 84, 379, 105), 15), 10);
    EXPECT_GT(count(Region(0, 301, 143, 379, 163), 15), 5);
    EXPECT_GT(count(Region(0, 301, 164, 379, 192), 11), 10);
    // Left as the frame expects: user font, centred both ways.
    EXPECT_EQ(GetTextSettings().font, AppState.userFont);
    EXPECT_EQ(GetTextSettings().horiz, CenterText);
    EXPECT_EQ(GetTextSettings().vert, CenterText);
}

}  // namespace
