// Pieces of the demonstration frame drawn on their own: the raised button and the frequency
// ratio box of the perpendicular composition.
#include <gtest/gtest.h>

#include "tests/support/screens_by_number.h"

#include <string>
#include <vector>

#include "core/app_state.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "screens/frequency_ratio_box.h"
#include "screens/section_frame.h"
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

// The two lines of every key-bar button, the key's name and its caption, keep at least one
// free pixel between their inks: an accent that touches the digit above reads as a blot.
TEST_F(FrameParts, KeyNamesAndCaptionsNeverTouch)
{
    // The faces of the ten buttons hold only their colour 9 and the texts in colour 10.
    auto Ink = [] {
        std::vector<bool> ink(ScreenWidth * ScreenHeight, false);
        for (int i = 0; i < 10; ++i)
            for (int y = 325; y <= 343; ++y)
                for (int x = 63 * i + 5; x <= 63 * i + 59; ++x)
                    ink[y * ScreenWidth + x] = Pixel(0, x, y) == 10;
        return ink;
    };
    SetActivePage(0);
    for (int s = 0; s < SectionCount; ++s) {
        const Section section = static_cast<Section>(s);
        FillSectionLayout(section);
        ClearDevice();
        DrawKeyBar();
        const std::vector<bool> both = Ink();
        for (std::string& caption : SectionLayout.keyCaptions) caption.clear();
        ClearDevice();
        DrawKeyBar();
        const std::vector<bool> names = Ink();
        int captionPixels = 0;
        for (int y = 325; y <= 343; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                if (!both[y * ScreenWidth + x] || names[y * ScreenWidth + x]) continue;
                ++captionPixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        EXPECT_FALSE(names[(y + dy) * ScreenWidth + x + dx])
                            << "section " << s << ": caption pixel (" << x << ", " << y
                            << ") touches the key name";
            }
        }
        EXPECT_GT(captionPixels, 0) << "section " << s;
    }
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
