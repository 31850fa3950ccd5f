// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a help page laid out from a text in memory, as the help compiler lays out a
// topic's own text: the window's rules (help_page_test.cpp draws them from the file), and what
// the layout records for the compiler's checks beyond what the window keeps.
#include "help/help_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "help/help_codes.h"

namespace {

// Lays out the page of `text` that begins at `start` in the standard 400 x 200 window.
HelpPageLayout LayOut(const std::string& text, int32_t start, int16_t& lineHeight)
{
    HelpSource source;
    source.text = text;
    return LayOutHelpPage(source, start, lineHeight, 400, 200);
}

}  // namespace

// The page layout follows the window's rules: the wrap at w - 20, the page start after a
// word held over (one byte earlier when a link is open), and the line-height command.
TEST(HelpLayout, LaysOutATextInMemoryAsTheWindowDoes)
{
    // A line of 44 characters ends at x 372 and stays; a longer one wraps its last word.
    // Thirteen lines of 12 pixels fit; the word that does not fit on the last line is held
    // over and starts the next page.
    std::string eight;
    for (int i = 0; i < 8; i++) eight += "aaaa ";
    std::string page44 = "\n", page46 = "\n", page45 = "\n";
    for (int i = 0; i < 13; i++) {
        page44 += eight + "aaaa\r\n";
        page45 += eight + "aaaa \r\n";
        page46 += eight + "bbbbbb\r\n";
    }
    int16_t lh = 12;
    EXPECT_EQ(LayOut(page44 + "%", 0, lh).lastByte, '%');
    lh = 12;
    HelpPageLayout layout = LayOut(page46 + "%", 0, lh);
    EXPECT_EQ(layout.lastByte, '\r');
    EXPECT_EQ(layout.heldWord, "bbbbbb");
    // each line takes two lines of the window: line 7 ends the page, at its last word
    EXPECT_EQ(layout.nextStart, int32_t(1 + 6 * 48 + 40));
    // A word that reaches x 380 on the last line is held over too.
    lh = 12;
    layout = LayOut(page45 + "%", 0, lh);
    EXPECT_EQ(layout.heldWord, "aaaa ");
    EXPECT_EQ(layout.nextStart, int32_t(1 + 6 * 47 + 40));

    // A link open when the page ends: the next page starts at the link's own mark.
    std::string linked = "\n";
    for (int i = 0; i < 13; i++) linked += "riadok\r\n";
    size_t mark = linked.size();
    linked += "\x02odkaz\x02\r\n%";
    lh = 12;
    EXPECT_EQ(LayOut(linked, 0, lh).nextStart, int32_t(mark));

    // The command after a control byte: "3" in its fourth byte after "@" is 16 pixels.
    std::string command = "\n\r\n@abc3de" + std::string("x\r\n%");
    lh = 8;
    LayOut(command, 0, lh);
    EXPECT_EQ(lh, 16);

    // Past the end of the text the layout reads the end mark.
    lh = 12;
    layout = LayOut("\nslovo", 0, lh);
    EXPECT_EQ(layout.lastByte, HelpEndMark);
    ASSERT_EQ(layout.words.size(), 1u);
    EXPECT_EQ(layout.words[0].bytes, "slovo");
}

// Links beyond the window's fifteen are still counted, the first of them and a link closed on
// the target before it are found by offset, and a word that wraps or is held over inside a
// span is marked where it starts.
TEST(HelpLayout, RecordsWhatTheCompilerChecks)
{
    std::string text = "\n";
    for (int i = 1; i <= 16; ++i) text += "\x02l" + std::to_string(i) + "\x02\r\n";
    const int32_t sixteenth = int32_t(text.size()) - 3;  // its closing mark
    text += "\x02l16\x02\r\n%";
    const int32_t repeated = int32_t(text.size()) - 4;
    int16_t lh = 8;
    HelpPageLayout layout = LayOut(text, 0, lh);
    EXPECT_EQ(layout.linkCount, MaxHelpLinks);
    EXPECT_EQ(layout.links[MaxHelpLinks].target, "l15");
    EXPECT_EQ(layout.closedLinks, 16);
    EXPECT_EQ(layout.overflowAt, sixteenth);
    EXPECT_EQ(layout.repeatedAt, repeated);
    EXPECT_EQ(layout.repeatedTarget, "l16");

    // A link that a line break cuts is two links, for the window and for the count.
    layout = LayOut("\n\x02jeden\r\ndva\x02%", 0, lh);
    EXPECT_EQ(layout.linkCount, 2);
    EXPECT_EQ(layout.closedLinks, 2);
    EXPECT_EQ(layout.links[1].target, "jeden");
    EXPECT_EQ(layout.links[2].target, "dva");

    // Words of 40 pixels from x 20: the ninth would end at the limit, x 380, and wraps.
    std::string line = "\n";
    for (int i = 0; i < 10; ++i) line += "abcd ";
    layout = LayOut(line + "%", 0, lh);
    ASSERT_EQ(layout.words.size(), 10u);
    EXPECT_FALSE(layout.words[7].wrapped);
    EXPECT_TRUE(layout.words[8].wrapped);
    EXPECT_EQ(layout.words[8].start, 1 + 8 * 5);
    EXPECT_EQ(layout.words[8].x, 20);
    EXPECT_EQ(layout.words[8].y, 25 + 8);
    EXPECT_FALSE(layout.words[9].wrapped);

    // A highlighted word held over at the end of a full page.
    std::string full = "\n";
    for (int i = 0; i < 19; ++i) full += "l\r\n";
    const int32_t held = int32_t(full.size()) + 1 + 8 * 5;
    full += "\x04" + line.substr(1) + "\x04%";
    layout = LayOut(full, 0, lh);
    EXPECT_EQ(layout.heldWord, "abcd ");
    EXPECT_EQ(layout.heldStart, held);
    EXPECT_TRUE(layout.heldInsideSpan);
}
