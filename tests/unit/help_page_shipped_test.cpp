// SPDX-License-Identifier: GPL-3.0-or-later
// The help file that ships with the program, paged through in the help window: every link
// leads to a topic, no page needs more links than the window records, no topic runs past the
// last page the window holds, and no word is lost at the end of a topic. Its texts also keep
// clear of what the window's fonts cannot show apart.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/builtin_fonts.h"
#include "help/help_codes.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/virtual_clock_host.h"

namespace {

// What a reader would trip over on one page.
std::vector<std::string> Problems;

bool NamesATopic(const std::string& target)
{
    for (int i = 1; i <= HelpIndex.count; ++i)
        if (HelpIndex.topics[i].title == target) return true;
    return false;
}

// Looks at the page on view.
void CheckPage()
{
    const HelpPageState& shown = HelpDialog.shown;
    const std::string where =
        "topic " + std::to_string(shown.topic) + " page " + std::to_string(shown.page) + ": ";
    for (int k = 1; k <= shown.linkCount; ++k)
        if (!NamesATopic(shown.links[k].target))
            Problems.push_back(where + "link to no topic: " + shown.links[k].target);
    if (shown.linkCount >= MaxHelpLinks)
        Problems.push_back(where + "as many links as the window records; more may be lost");
    const bool ends = shown.lastByte == HelpTitleMark || shown.lastByte == HelpEndMark;
    if (!ends && shown.page == MaxHelpPages)
        Problems.push_back(where + "the topic goes on past the last page");
    if (ends && shown.page < MaxHelpPages) {
        // The file stands just after the byte that ended the page.
        const int32_t end = static_cast<int32_t>(FilePosition(HelpFile)) - 1;
        if (end > shown.pageStarts[shown.page + 1])
            Problems.push_back(where + "the last word does not fit and is never shown");
    }
}

// Pages on with PgDn at each fresh page and closes with Esc once PgDn changes nothing.
class PagingHost : public VirtualClockHost {
public:
    int lastTopic = -1, lastPage = -1, polls = 0;
    void Poll() override
    {
        if (++polls > 100000) throw HostClosed{};
        if (KeyboardPending() > 0) return;
        const HelpPageState& shown = HelpDialog.shown;
        if (shown.topic == lastTopic && shown.page == lastPage) {
            KeyboardPushCharacter(EscKey);
            return;
        }
        lastTopic = shown.topic;
        lastPage = shown.page;
        CheckPage();
        KeyboardPushExtended(ScanCode::PgDn);
    }
};

}  // namespace

TEST(ShippedHelp, EveryPageOfEveryTopicReadsWhole)
{
    const std::filesystem::path dir = KMITY_DATA_DIR;
    if (!std::filesystem::exists(dir / "help.hlp")) GTEST_SKIP() << "no help file built yet";
    std::filesystem::current_path(dir);
    LoadHelpIndex();
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    PagingHost host;
    SetHost(&host);
    for (int16_t topic = 1; topic <= HelpIndex.count; ++topic) {
        host.lastTopic = host.lastPage = -1;
        SetActivePage(0);
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        SetTextStyle(DefaultFont, 0, 1);
        int16_t shown = topic;
        ShowHelpDialog(120, 70, 400, 200, 9, 0, shown);
        EXPECT_EQ(shown, topic);
    }
    SetHost(nullptr);
    for (const std::string& problem : Problems) ADD_FAILURE() << problem;
}

// A subscript is drawn in the small font at half its height, where only digits stay legible
// (a letter there is a blot), and in the 8 x 8 font the letter l looks like the digit 1, so
// "2l" reads "21": no subscript holds anything but digits, and no symbol is a lone l.
TEST(ShippedHelp, SubscriptsAreDigitsAndNoSymbolIsALoneL)
{
    const std::filesystem::path file = std::filesystem::path(KMITY_DATA_DIR) / "help.hlp";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no help file built yet";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr char SubscriptMark = 22, TitleMark = '%';
    std::string subscript;
    int topic = 0;
    bool inTitle = false, inSubscript = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == TitleMark) {
            if (!inTitle) ++topic;
            inTitle = !inTitle;
            continue;
        }
        if (inTitle) continue;
        if (c == SubscriptMark) {
            if (inSubscript) {
                for (char d : subscript)
                    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(d)))
                        << "topic " << topic << ": subscript \"" << subscript << "\"";
            }
            subscript.clear();
            inSubscript = !inSubscript;
            continue;
        }
        if (inSubscript) subscript += static_cast<char>(c);
        // Letters are ASCII letters and the code page's letters above 127 (not the hard space
        // 255 nor the 8-pixel step 141).
        auto isLetter = [&](size_t k) {
            const unsigned char b = static_cast<unsigned char>(bytes[k]);
            return std::isalpha(b) || (b >= 128 && b != 255 && b != 141);
        };
        if (c == 'l' && (i == 0 || !isLetter(i - 1)) && (i + 1 == bytes.size() || !isLetter(i + 1)))
            ADD_FAILURE() << "topic " << topic << ": a lone l at byte " << i;
    }
}
