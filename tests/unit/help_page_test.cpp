// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one help page: word wrap, pages that end full or at the topic's end, the start of
// the next page, links, styles and the line-height command. The window is the standard one
// (400 x 200 at 120, 70); the text area runs from x 20 to 380 and down to baseline 177.
#include <gtest/gtest.h>

#include <set>

#include "core/builtin_fonts.h"
#include "help/help_codes.h"
#include "help/help_index.h"
#include "help/help_page.h"
#include "help_fixture.h"
#include "platform/graphics.h"

namespace {

constexpr int16_t W = 400, H = 200;
constexpr int Left = 120, Top = 70, Window = 9;

class HelpPage : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterBGIdriver(BuiltInDisplayDriver());
        InitGraph(VgaDriver, VgaMode640x350, "");
        ASSERT_EQ(RegisterBGIfont(TriplexFontData, TriplexFontSize), TriplexFont);
        ASSERT_EQ(RegisterBGIfont(SmallFontData, SmallFontSize), SmallFont);
        SetViewPort(Left, Top, Left + W, Top + H, true);
    }

    // Loads a file whose topic 1 has `text` (followed by a second topic) and draws page
    // `page` of topic 1 with the page starts and line height kept from earlier pages.
    HelpPageState& Render(const std::string& text, int16_t page = 1)
    {
        if (page == 1) {
            LoadHelpBytes(HelpTopicBytes("Test", text) + HelpTopicBytes("Next", "x") + "\x1a");
            state = HelpPageState{};
            state.topic = 1;
            state.pageStarts[1] = HelpIndex.topics[1].start;
        }
        state.page = page;
        RenderHelpPage(state, W, H, Window);
        return state;
    }

    // The file offset of the first `needle` in topic 1's text.
    int32_t OffsetOf(const std::string& text, const std::string& needle)
    {
        return HelpIndex.topics[1].start + 1 + static_cast<int32_t>(text.find(needle));
    }

    // Colours on the visible page inside a box of the window (inclusive).
    std::set<int> ColoursIn(int x1, int y1, int x2, int y2)
    {
        std::set<int> colours;
        const uint8_t* pixels = PagePixels(GetActivePage());
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                colours.insert(pixels[(Top + y) * ScreenWidth + Left + x]);
        return colours;
    }

    HelpPageState state;
};

// `count` words of three letters and a space: 32 pixels each.
std::string Filler(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s += "aaa ";
    return s;
}

// 19 line breaks: the pen is on the last line of the text area.
std::string ToLastLine()
{
    std::string s;
    for (int i = 0; i < 19; ++i) s += "l\r\n";
    return s;
}

}  // namespace

TEST_F(HelpPage, WrapsWordsThatReachTheRightLimit)
{
    // Ten fillers leave the pen at x 340: a word of 40 pixels would end exactly at 380.
    struct Case {
        const char* word;
        int16_t x, y;
    };
    const Case cases[] = {
        {"abcd", 340, 25},                        // ends at 372
        {"abcd", 340, 25},    {"abcde", 20, 33},  // ends at 380: wrapped
        {"abcd ", 20, 33},                        // the trailing space counts
        {"abcdefgh", 20, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Render(Filler(10) + "\x02" + c.word + "\x02 end");
        ASSERT_EQ(state.linkCount, 1);
        EXPECT_EQ(state.links[1].x, c.x);
        EXPECT_EQ(state.links[1].y, c.y);
    }
}

TEST_F(HelpPage, WordThatNoLongerFitsStartsTheNextPage)
{
    const std::string text = ToLastLine() + Filler(10) + "abcde \x02next\x02 tail";
    Render(text);
    EXPECT_EQ(state.lastByte, 2);  // the byte after the held-over word
    EXPECT_EQ(state.pageStarts[2], OffsetOf(text, "abcde"));
    EXPECT_EQ(state.linkCount, 0);  // the link lies beyond the held-over word

    Render(text, 2);
    ASSERT_EQ(state.linkCount, 1);
    EXPECT_EQ(state.links[1].x, 20 + 48);
    EXPECT_EQ(state.links[1].y, 25);
}

TEST_F(HelpPage, HeldOverWordInsideALinkRestartsAtTheLinkByte)
{
    const std::string text = ToLastLine() + Filler(10) +
                             "\x02"
                             "abcdef\x02 tail";
    Render(text);
    EXPECT_EQ(state.pageStarts[2], OffsetOf(text,
                                            "\x02"
                                            "abcdef"));
    EXPECT_EQ(state.linkCount, 0);  // still open at the end of the page

    Render(text, 2);
    ASSERT_EQ(state.linkCount, 1);
    EXPECT_EQ(state.links[1].target, "abcdef");
    EXPECT_EQ(state.links[1].x, 20);
    EXPECT_EQ(state.links[1].y, 25);
    EXPECT_EQ(state.links[1].width, 48);
}

TEST_F(HelpPage, LastWordOfATopicCanBeHeldOverAtItsEnd)
{
    const std::string text = ToLastLine() + Filler(10) + "abcdef";
    Render(text);
    EXPECT_EQ(state.lastByte, '%');
    EXPECT_EQ(state.pageStarts[2], OffsetOf(text, "abcdef"));
}

TEST_F(HelpPage, WordEndingAtTheRightLimitOnTheLastLineIsHeldOver)
{
    // Wrapped, it would stand below the text area over the buttons.
    const std::string text = ToLastLine() + Filler(10) + "abcde tail";
    Render(text);
    EXPECT_EQ(state.pageStarts[2], OffsetOf(text, "abcde"));
    EXPECT_EQ(ColoursIn(20, 178, 70, 190), std::set<int>{0});
}

TEST_F(HelpPage, TopicEndsAtTheNextHeaderOrTheEndMark)
{
    Render("short text");
    EXPECT_EQ(state.lastByte, '%');
    // The "%" of the next header is not drawn: right of "text" the area stays empty.
    EXPECT_EQ(ColoursIn(100, 15, 379, 30), std::set<int>{Window});
    EXPECT_NE(ColoursIn(20, 15, 99, 30), std::set<int>{Window});

    LoadHelpBytes(HelpTopicBytes("Only", "end of file\x1a"));
    state = HelpPageState{};
    state.topic = 1;
    state.pageStarts[1] = HelpIndex.topics[1].start;
    RenderHelpPage(state, W, H, Window);
    EXPECT_EQ(state.lastByte, HelpEndMark);
}

TEST_F(HelpPage, LineHeightCommandFollowsAControlByte)
{
    struct Case {
        char digit;
        int16_t lineHeight;
    };
    const Case cases[] = {{'3', 16}, {'4', 12}, {'6', 8}, {'5', 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        Render(std::string("a\r\n@xyz") + c.digit +
               "ab\x02"
               "b\x02\r\n\x02"
               "c\x02");
        EXPECT_EQ(state.lineHeight, c.lineHeight);
        ASSERT_EQ(state.linkCount, 2);
        // The command is not drawn: the link right after it starts the line.
        EXPECT_EQ(state.links[1].x, 20);
        EXPECT_EQ(state.links[1].y, 33);
        EXPECT_EQ(state.links[2].y, 33 + c.lineHeight);
    }
    // Inside a word "@" is an ordinary character.
    Render(
        "a@xyz3ab\x02"
        "b\x02");
    EXPECT_EQ(state.lineHeight, 8);
    EXPECT_EQ(state.links[1].x, 20 + 8 * 8);
}

TEST_F(HelpPage, LineHeightIsKeptForLaterPages)
{
    const std::string text = "\r\n@xyz3ab" + ToLastLine() + "more";
    Render(text);
    EXPECT_EQ(state.lineHeight, 16);
    Render(text, 2);
    EXPECT_EQ(state.lineHeight, 16);
}

TEST_F(HelpPage, StyleBytesMoveTheBaselineAndChangeTheFont)
{
    struct Case {
        char style;
        int16_t y;
        int font, multX, divX, multY, divY;
    };
    const Case cases[] = {
        {'\x0F', 23, TriplexFont, 1, 1, 2, 7}, {'\x10', 23, TriplexFont, 1, 2, 4, 7},
        {'\x14', 19, SmallFont, 8, 6, 1, 2},   {'\x16', 27, SmallFont, 8, 6, 1, 2},
        {'\x1D', 23, TriplexFont, 1, 1, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        Render(std::string(1, c.style) +
               "\x02"
               "Wide\x02" +
               c.style +
               "\x02"
               "x\x02");
        ASSERT_EQ(state.linkCount, 2);
        EXPECT_EQ(state.links[1].y, c.y);
        EXPECT_EQ(state.links[2].y, 25);  // back on the line once the style is off
        SetTextStyle(c.font, 0, 1);
        SetUserCharSize(c.multX, c.divX, c.multY, c.divY);
        EXPECT_EQ(state.links[1].width, TextWidth("Wide"));
        EXPECT_NE(state.links[1].width, 32);  // not the 8 x 8 font
        SetTextStyle(DefaultFont, 0, 1);
        EXPECT_EQ(state.links[2].x, 20 + state.links[1].width);
        EXPECT_EQ(state.links[2].width, 8);
    }
}

TEST_F(HelpPage, ColoursAndUnderline)
{
    Render("\x04hhhh\x04 \x02llll\x02 nnnn \x13uuuu\x13");
    // Words of 4 letters and a space: highlight at 20, link at 60, plain at 100, underlined
    // at 140; glyph rows lie above the baseline 25.
    EXPECT_EQ(ColoursIn(20, 18, 51, 25), (std::set<int>{Window, 13}));
    EXPECT_EQ(ColoursIn(60, 18, 91, 25), (std::set<int>{Window, 10}));
    EXPECT_EQ(ColoursIn(100, 18, 131, 25), (std::set<int>{Window, 15}));
    EXPECT_EQ(ColoursIn(140, 26, 172, 26), std::set<int>{15});  // the underline
    EXPECT_EQ(ColoursIn(100, 26, 131, 26), std::set<int>{Window});
}

TEST_F(HelpPage, ControlBytesAreNeverDrawn)
{
    // 141 steps 8 pixels on; a tab or a line feed does nothing but end the word.
    Render(
        "a\x8D\x02"
        "b\x02 c\t\x02"
        "d\x02 e\n\x01\x02"
        "f\x02");
    ASSERT_EQ(state.linkCount, 3);
    EXPECT_EQ(state.links[1].x, 36);
    EXPECT_EQ(state.links[2].x, 60);
    EXPECT_EQ(state.links[3].x, 84);
}

TEST_F(HelpPage, LinkTargetIsTheLastWordAndItsWidthTheWholeLink)
{
    Render(
        "see \x02"
        "free waves\x02 now");
    ASSERT_EQ(state.linkCount, 1);
    EXPECT_EQ(state.links[1].target, "waves");
    EXPECT_EQ(state.links[1].x, 52);
    EXPECT_EQ(state.links[1].width, 80);

    // Cut by a wrap, a link keeps only its part on the new line.
    Render(Filler(10) +
           "\x02"
           "abc defgh\x02");
    ASSERT_EQ(state.linkCount, 1);
    EXPECT_EQ(state.links[1].x, 20);
    EXPECT_EQ(state.links[1].y, 33);
    EXPECT_EQ(state.links[1].width, 40);
    EXPECT_EQ(state.links[1].target, "defgh");

    // A line break inside a link ends one link and starts the next.
    Render(
        "\x02"
        "ab\r\ncd\x02");
    ASSERT_EQ(state.linkCount, 2);
    EXPECT_EQ(state.links[1].target, "ab");
    EXPECT_EQ(state.links[1].width, 16);
    EXPECT_EQ(state.links[2].target, "cd");
    EXPECT_EQ(state.links[2].x, 20);
    EXPECT_EQ(state.links[2].y, 33);
}

TEST_F(HelpPage, LinkClosedTwiceIsCountedOnce)
{
    Render(
        "\x02"
        "abc\x02\x02\x02 \x02"
        "def\x02");
    ASSERT_EQ(state.linkCount, 2);
    EXPECT_EQ(state.links[1].target, "abc");
    EXPECT_EQ(state.links[2].target, "def");
    EXPECT_EQ(state.links[2].x, 20 + 24 + 8);
}

TEST_F(HelpPage, LinksBeyondTheFifteenthAreNotRecorded)
{
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text +=
            "\x02"
            "t" +
            std::to_string(i) + "\x02 ";
    Render(text);
    EXPECT_EQ(state.linkCount, MaxHelpLinks);
    EXPECT_EQ(state.links[15].target, "t15");
    // Drawn anew, the table holds this page's links only.
    Render(
        "\x02"
        "one\x02");
    EXPECT_EQ(state.linkCount, 1);
    EXPECT_EQ(state.links[2].target, "");
}

TEST_F(HelpPage, HeadingIsTheTopicTitleBetweenDoubleLines)
{
    Render("x");
    EXPECT_EQ(state.heading, "Test");
    // Title of 4 characters centred at 200: the lines stop 8 pixels short of it.
    EXPECT_EQ(ColoursIn(50, 4, 176, 4), std::set<int>{15});
    EXPECT_EQ(ColoursIn(50, 6, 176, 6), std::set<int>{15});
    EXPECT_EQ(ColoursIn(177, 4, 183, 6), std::set<int>{Window});
    EXPECT_EQ(ColoursIn(224, 4, 350, 4), std::set<int>{15});
    EXPECT_NE(ColoursIn(184, 2, 215, 10).count(13), 0u);
}

TEST_F(HelpPage, FifteenthPageRecordsNoFurtherStart)
{
    Render("text");
    state.pageStarts[15] = state.pageStarts[1];
    state.page = 15;
    RenderHelpPage(state, W, H, Window);
    // Drawn as usual; there is no entry for a 16th page to write.
    EXPECT_EQ(state.lastByte, '%');
    EXPECT_EQ(state.lineHeight, 8);
}
