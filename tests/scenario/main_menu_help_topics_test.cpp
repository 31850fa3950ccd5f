// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-F1 in the main menu, item by item, in each language: the help window opens on the
// topic that explains the highlighted demonstration, and shows its title. The program is
// driven as a user drives it (Down to the item, Ctrl-F1) and the open window is read, so
// the test holds wherever the program keeps its items' topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_codes.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "platform/code_page.h"
#include "platform/language.h"
#include "shell/program_state.h"
#include "tests/support/program_here.h"

namespace {

// A menu item, the topic that explains it, and that topic's title in each language.
struct ItemTopic {
    const char* item;
    int topic;
    const char* titles[LanguageCount];  // Slovak, Czech, English
};

// Each demonstration opens the help where the help introduces what it shows; the end of the
// program, the help's first topic about the program itself.
const ItemTopic ItemTopics[] = {
    {"Kmity", 2, {"Kmity", "Kmity", "Oscillations"}},
    {"Nútené kmity", 15, {"Nútené kmity", "Nucené kmity", "Forced oscillations"}},
    {"Skladanie ‖ kmitov",
     18,
     {"Skladanie kmitov", "Skládání kmitů", "Adding oscillations"}},
    {"Skladanie ⊥ kmitov", 21, {"Kolmé kmity", "Kolmé kmity", "Perpendicular oscillations"}},
    {"Vlny", 22, {"Vlnenie", "Vlnění", "Waves"}},
    {"Stojaté vlny", 29, {"Stojaté vlnenie", "Stojaté vlnění", "Standing waves"}},
    {"Koniec programu", 1, {"O programe", "O programu", "About the program"}},
};

// A title as the help file holds it: Kamenický codes, the spaces hard (up to where decoding
// would stand still, which the code page's own test reports).
std::string HelpTitleBytes(const std::string& utf8)
{
    std::string bytes;
    for (size_t at = 0, before = 1; at < utf8.size() && at != before;) {
        before = at;
        const char32_t c = DecodeUtf8(utf8, at);
        bytes.push_back(static_cast<char>(c == U' ' ? HelpHardSpace : KamenickyFromUnicode(c)));
    }
    return bytes;
}

class MainMenuHelpTopics : public ::testing::TestWithParam<Language> {};

TEST_P(MainMenuHelpTopics, CtrlF1OpensTheTopicOfTheHighlightedItem)
{
    SetLanguage(GetParam());
    ScratchFolder folder;
    for (size_t item = 0; item < std::size(ItemTopics); ++item) {
        const ItemTopic& expected = ItemTopics[item];
        std::string script = "wait 2\n";
        for (size_t k = 0; k < item; ++k) script += "key Down\n";
        script += "wait 1\nkey Ctrl-F1\nwait 2\nkey Esc\nwait 2\n";
        // The topic and title on view at each poll while the window is open.
        std::vector<int> shownTopics;
        std::string shownTitle;
        ResetProgramState();
        const int exitCode = RunProgramHere(folder, script, [&] {
            if (HelpDialog.under == nullptr) return;
            if (shownTopics.empty() || shownTopics.back() != HelpDialog.shown.topic)
                shownTopics.push_back(HelpDialog.shown.topic);
            shownTitle = HelpTopicEntry(HelpDialog.shown.topic).title;
        });
        EXPECT_EQ(exitCode, 0) << expected.item;
        EXPECT_EQ(shownTopics, std::vector<int>{expected.topic}) << expected.item;
        EXPECT_EQ(shownTitle, HelpTitleBytes(expected.titles[static_cast<int>(GetParam())]))
            << expected.item;
    }
    ResetProgramState();
    SetLanguage(Language::Slovak);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuHelpTopics,
                         ::testing::Values(Language::Slovak, Language::Czech, Language::English),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             return std::string(LanguageCode(param.param));
                         });

}  // namespace
