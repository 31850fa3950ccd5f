// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every language fits where the program draws it: each is measured with the
// program's own text widths, in the font and size of its screen, against its button, strip
// or box, placed as the program places it (centred on a point or starting at one).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "shell/title_screen.h"
#include "tests/unit/screens_test_setup.h"

namespace {

constexpr int UserFont = -1;  // the program's user font, installed at start-up

// Where a text is drawn, in the coordinates of its viewport: the font, the anchor and the
// columns it must stay within (both inclusive).
struct Place {
    const char* where;
    int font;
    int size;
    bool centred;  // centred on x (as CenterText places it), else starting at x
    int x;
    int left, right;
};

// The credit panel: viewport 0..150, its left column under the screen's rim.
constexpr Place CreditTitleLine{"credit panel, 8 x 8 font", DefaultFont, 1, true, 75, 1, 150};
constexpr Place CreditLine{"credit panel, small font", SmallFont, 4, true, 75, 1, 150};
// The MENU panel: viewport 400..550; the heading on the white bar 2..148, the items inside
// their frames 2..148 from x 10.
constexpr Place MenuHeading{"MENU heading", TriplexFont, 1, false, 48, 2, 148};
constexpr Place MenuItem{"menu item frame", UserFont, 1, false, 10, 10, 147};
// The title box 1..98 of a demonstration.
constexpr Place TitleBox{"title box", TriplexFont, 3, true, 50, 1, 98};
// The strips at the bottom (screen coordinates): under the graph right of the left column,
// and across the whole screen on the screens without that column.
constexpr Place GraphStrip{"graph strip", UserFont, 1, true, 370, 100, 638};
constexpr Place PerpendicularStrip{"strip", UserFont, 1, true, 321, 1, 638};
constexpr Place WaveStrip{"wave strip", UserFont, 1, true, 330, 1, 638};
// A key's caption on the face of its button (the first button's; they are all alike).
// The slowdown caption in the title box, with room for its factor (" 10x", 23 pixels).
constexpr Place SlowdownCaption{"title box beside a factor", UserFont, 1, true, 50, 13, 86};
constexpr Place KeyFace{"key button face", UserFont, 1, true, 32, 5, 59};

struct Fit {
    TextId id;
    Place place;
};

const Fit Fits[] = {
    {TextId::CreditTitle, CreditTitleLine},
    {TextId::CreditWhat, CreditLine},
    {TextId::CreditSubject, CreditLine},
    {TextId::CreditSchools, CreditLine},
    {TextId::MenuTitle, MenuHeading},
    {TextId::MenuFreeOscillations, MenuItem},
    {TextId::MenuForcedOscillations, MenuItem},
    {TextId::MenuParallelComposition, MenuItem},
    {TextId::MenuPerpendicularComposition, MenuItem},
    {TextId::MenuProgressiveWaves, MenuItem},
    {TextId::MenuStandingWaves, MenuItem},
    {TextId::MenuEnd, MenuItem},
    {TextId::FamilyOscillations, TitleBox},
    {TextId::FamilyWaves, TitleBox},
    {TextId::StripUndamped, GraphStrip},
    {TextId::StripDamped, GraphStrip},
    {TextId::StripParallel, GraphStrip},
    {TextId::StripPerpendicular, PerpendicularStrip},
    {TextId::StripProgressiveWaves, WaveStrip},
    {TextId::StripStandingWaves, WaveStrip},
    {TextId::KeyHelp, KeyFace},
    {TextId::KeyMouse, KeyFace},
    {TextId::KeyExit, KeyFace},
    {TextId::KeyStep, KeyFace},
    {TextId::KeyGraph, KeyFace},
    {TextId::KeySet, KeyFace},
    {TextId::KeyStart, KeyFace},
    {TextId::KeyChangeDamping, KeyFace},
    {TextId::KeyChange, KeyFace},
    {TextId::KeyTransverse, KeyFace},
    {TextId::KeyLongitudinal, KeyFace},
    {TextId::SlowedBy, SlowdownCaption},
};

// Texts measured by a test of their own below, and those that are never drawn.
const TextId MeasuredApart[] = {TextId::CreditVersion, TextId::HelpButtons};
const TextId NotDrawn[] = {TextId::FontsRefused};  // the text screen's line

const Language Languages[] = {Language::Slovak, Language::Czech, Language::English};

std::string Name(TextId id) { return TextIdNames[static_cast<int>(id)]; }

void UseFont(int font, int size)
{
    SetTextStyle(font == UserFont ? AppState.userFont : font, 0, size);
}

// The first and last column `text` covers at `place`.
std::pair<int, int> Columns(const Place& place, const std::string& text)
{
    UseFont(place.font, place.size);
    const int width = TextWidth(text);
    const int left = place.centred ? place.x - width / 2 : place.x;
    return {left, left + width - 1};
}

// A message when `text` does not fit its place, else "".
std::string Misfit(const Place& place, const std::string& text)
{
    const auto [left, right] = Columns(place, text);
    if (left >= place.left && right <= place.right) return "";
    return "'" + Utf8FromKamenicky(text) + "' covers columns " + std::to_string(left) + ".." +
           std::to_string(right) + ", the " + place.where + " only " + std::to_string(place.left) +
           ".." + std::to_string(place.right);
}

class TextsFit : public ::testing::Test {
protected:
    void SetUp() override { StartScreenGraphics(KMITY_DATA_DIR); }
    void TearDown() override
    {
        StopScreenGraphics();
        SetLanguage(Language::Slovak);
    }
};

TEST_F(TextsFit, EveryTextIsMeasuredOrNeverDrawn)
{
    std::set<int> covered;
    for (const Fit& fit : Fits) covered.insert(static_cast<int>(fit.id));
    for (TextId id : MeasuredApart) covered.insert(static_cast<int>(id));
    for (TextId id : NotDrawn) covered.insert(static_cast<int>(id));
    for (int i = 0; i < TextIdCount; ++i)
        EXPECT_TRUE(covered.count(i)) << TextIdNames[i] << " is measured nowhere";
}

TEST_F(TextsFit, CaptionsTitlesAndLabelsFitTheirPlaces)
{
    for (Language language : Languages) {
        for (const Fit& fit : Fits) {
            const std::string misfit = Misfit(fit.place, TextIn(language, fit.id));
            EXPECT_EQ(misfit, "") << LanguageCode(language) << " " << Name(fit.id);
        }
    }
}

TEST_F(TextsFit, VersionLineFitsTheCreditPanel)
{
    for (Language language : Languages) {
        SetLanguage(language);
        EXPECT_EQ(Misfit(CreditLine, VersionCreditLine()), "") << LanguageCode(language);
    }
}

// The help window's buttons are one line whose blanks put each word over its bar. The
// window takes the font it finds: the user font when it first opens, the 8 x 8 font that
// its pages leave behind afterwards; each word must stay on its bar in both.
TEST_F(TextsFit, HelpWindowButtonsStayOnTheirBars)
{
    // The bars' columns from the window's middle: HELP, OK, CANCEL.
    const std::pair<int, int> Bars[] = {{-90, -54}, {-18, 4}, {38, 90}};
    for (Language language : Languages) {
        const std::string line = TextIn(language, TextId::HelpButtons);
        // The words and where each starts in the line.
        std::vector<std::pair<size_t, std::string>> words;
        for (size_t at = 0; at < line.size();) {
            const size_t start = line.find_first_not_of(' ', at);
            if (start == std::string::npos) break;
            const size_t end = std::min(line.find(' ', start), line.size());
            words.push_back({start, line.substr(start, end - start)});
            at = end;
        }
        ASSERT_EQ(words.size(), std::size(Bars)) << LanguageCode(language) << ": '" << line << "'";
        for (int font : {UserFont, static_cast<int>(DefaultFont)}) {
            UseFont(font, 1);
            const int lineLeft = -TextWidth(line) / 2;
            for (size_t k = 0; k < words.size(); ++k) {
                const int left = lineLeft + TextWidth(line.substr(0, words[k].first));
                const int right = left + TextWidth(words[k].second) - 1;
                EXPECT_TRUE(left >= Bars[k].first && right <= Bars[k].second)
                    << LanguageCode(language) << " '" << Utf8FromKamenicky(words[k].second)
                    << "' in font " << font << " covers " << left << ".." << right << " of its bar "
                    << Bars[k].first << ".." << Bars[k].second;
            }
        }
    }
}

// A text a little wider than its place is caught, so the measure is not idle.
TEST_F(TextsFit, TooWideATextIsCaught)
{
    EXPECT_NE(Misfit(KeyFace, "NASTAVENIE"), "");
    EXPECT_NE(Misfit(MenuItem,
                     "Skladanie rovnobe\x92n\x9D"
                     "ch kmitov"),
              "");
    EXPECT_EQ(Misfit(KeyFace, "NASTAV"), "");
}

}  // namespace
