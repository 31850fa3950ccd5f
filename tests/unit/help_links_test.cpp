// SPDX-License-Identifier: GPL-3.0-or-later
// Every link of the shipped help, in each language, followed in the help window: Right selects
// it, Enter follows it, and the window then shows the topic the link names. The expected
// topic comes from the help file's own bytes (the topics' "%" headers and the links' marks),
// not from the window's index, so a lookup that misses a topic (the last one, say) shows.
#include <gtest/gtest.h>

#include <deque>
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
#include "platform/language.h"
#include "platform/virtual_clock_host.h"
#include "shell/program_state.h"

namespace {

// A topic of the help file as its bytes give it: the title and its links' texts in order.
struct RawTopic {
    std::string title;
    std::vector<std::string> links;
};

// The topics of a help file, read straight from its bytes (titles cut as the window cuts
// them).
std::vector<RawTopic> ReadRawTopics(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<RawTopic> topics;
    size_t i = 0;
    while (i < bytes.size() && static_cast<uint8_t>(bytes[i]) != HelpEndMark) {
        const uint8_t c = static_cast<uint8_t>(bytes[i]);
        if (c == HelpTitleMark) {
            const size_t end = bytes.find(static_cast<char>(HelpTitleMark), i + 1);
            if (end == std::string::npos) break;
            topics.push_back(
                {bytes.substr(i + 1, std::min<size_t>(end - i - 1, MaxHelpTitle)), {}});
            i = end + 1;
        } else if (c == HelpLinkMark && !topics.empty()) {
            const size_t end = bytes.find(static_cast<char>(HelpLinkMark), i + 1);
            if (end == std::string::npos) break;
            topics.back().links.push_back(bytes.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return topics;
}

// The number (from 1) of the first topic titled `title`, or 0.
int TopicTitled(const std::vector<RawTopic>& topics, const std::string& title)
{
    for (size_t t = 0; t < topics.size(); ++t)
        if (topics[t].title == title) return static_cast<int>(t + 1);
    return 0;
}

// Hands the window its keys one at a time; records the links of each page it shows. A run
// that uses up its keys, or runs too long, closes the window with Esc and then ends.
class KeyListHost : public VirtualClockHost {
public:
    std::deque<std::pair<bool, uint8_t>> keys;  // extended?, code
    std::vector<std::vector<std::string>> pageLinks;
    int polls = 0;
    void Poll() override
    {
        if (++polls > 10000) throw HostClosed{};
        if (KeyboardPending() > 0) return;
        const HelpPageState& shown = HelpDialog.shown;
        if (pageLinks.size() < static_cast<size_t>(shown.page)) {
            pageLinks.emplace_back();
            for (int k = 1; k <= shown.linkCount; ++k)
                pageLinks.back().push_back(shown.links[k].target);
        }
        if (keys.empty()) {
            KeyboardPushCharacter(EscKey);
            return;
        }
        const auto [extended, code] = keys.front();
        keys.pop_front();
        if (extended)
            KeyboardPushExtended(code);
        else
            KeyboardPushCharacter(code);
    }
};

// Opens `topic` in the window, which takes the host's keys; the topic it showed last.
int16_t RunWindow(int16_t topic)
{
    SetActivePage(0);
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    SetTextStyle(DefaultFont, 0, 1);
    ShowHelpDialog(120, 70, 400, 200, 9, 0, topic);
    return topic;
}

class HelpLinks : public ::testing::TestWithParam<Language> {};

TEST_P(HelpLinks, EveryLinkOpensTheTopicItNames)
{
    const std::filesystem::path dir = KMITY_DATA_DIR;
    ResetProgramState();
    SetLanguage(GetParam());
    const std::filesystem::path file = dir / HelpFileName();
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::vector<RawTopic> raw = ReadRawTopics(file);
    ASSERT_FALSE(raw.empty());
    ASSERT_LE(raw.size(), static_cast<size_t>(MaxHelpTopics)) << "topics the index has no room for";

    std::filesystem::current_path(dir);
    LoadHelpIndex();
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    KeyListHost host;
    SetHost(&host);
    std::vector<bool> reached(raw.size() + 1, false);
    int followed = 0;
    for (int16_t topic = 1; topic <= static_cast<int16_t>(raw.size()); ++topic) {
        // The pages of the topic, turned with PgDn until the last one, and their links.
        host = KeyListHost{};
        for (int page = 1; page < MaxHelpPages; ++page) host.keys.push_back({true, ScanCode::PgDn});
        RunWindow(topic);
        const std::vector<std::vector<std::string>> pages = host.pageLinks;
        std::vector<std::string> shownLinks;
        for (const auto& links : pages)
            shownLinks.insert(shownLinks.end(), links.begin(), links.end());
        EXPECT_EQ(shownLinks, raw[topic - 1].links) << "topic " << topic;

        for (size_t page = 1; page <= pages.size(); ++page) {
            for (size_t k = 1; k <= pages[page - 1].size(); ++k) {
                const std::string& target = pages[page - 1][k - 1];
                const int expected = TopicTitled(raw, target);
                EXPECT_NE(expected, 0) << "topic " << topic << " links to no topic: " << target;
                host = KeyListHost{};
                for (size_t p = 1; p < page; ++p) host.keys.push_back({true, ScanCode::PgDn});
                for (size_t r = 0; r < k; ++r) host.keys.push_back({true, ScanCode::Right});
                host.keys.push_back({false, EnterKey});
                const int16_t shown = RunWindow(topic);
                EXPECT_EQ(shown, expected) << "topic " << topic << " page " << page << " link " << k
                                           << " \"" << target << "\"";
                EXPECT_EQ(HelpTopicEntry(shown).title, target);
                if (expected > 0) reached[expected] = true;
                ++followed;
            }
        }
    }
    SetHost(nullptr);
    CloseGraph();
    SetLanguage(Language::Slovak);
    EXPECT_GT(followed, 0);
    // The help links to its last topic, so that end of the index is tried too.
    EXPECT_TRUE(reached[raw.size()]);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpLinks,
                         ::testing::Values(Language::Slovak, Language::Czech, Language::English),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             return std::string(LanguageCode(param.param));
                         });

}  // namespace
