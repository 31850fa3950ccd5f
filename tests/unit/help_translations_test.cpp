// SPDX-License-Identifier: GPL-3.0-or-later
// The help in other languages: each folder under data/help/ (data/help/cs/, ...) holds the
// topics of data/help/ written in its own language. Each compiles without a refusal, and each
// topic's links lead, in the same order, to the same topic numbers as the Slovak topic's
// links, so that the topics the screens open, the mouse-speed chooser and every cross
// reference mean the same in every language. And every language's lines are set as its
// typesetting asks: no line parts an option or a formula, and in Slovak and Czech none ends
// with a one-letter word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_codes.h"
#include "help/help_layout.h"
#include "platform/language.h"
#include "tools/help_compile.h"

namespace fs = std::filesystem;

namespace {

// The topics of one folder, compiled as the build compiles them: data/help/ is Slovak, the
// folders under it are named by their language's code.
helpc::Result CompileFolder(const fs::path& dir)
{
    Language language = Language::Slovak;
    LanguageFromCode(dir.filename().string(), language);
    std::vector<helpc::SourceFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().filename().string(), text.str()});
    }
    return helpc::CompileHelp(files, language);
}

// The folders of the other languages, in the order of their names.
std::vector<fs::path> LanguageFolders(const fs::path& help)
{
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(help))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// For each topic, the numbers of the topics its links lead to, in the order of its text, as
// one line ("2, 12, 5"); 0 stands for a link to no title.
std::vector<std::string> LinkedTopicNumbers(const helpc::Result& result)
{
    std::map<std::string, int> numberOfTitle;
    for (const helpc::CompiledTopic& topic : result.topics)
        numberOfTitle[topic.title] = topic.number;
    std::vector<std::string> linked;
    for (const helpc::CompiledTopic& topic : result.topics) {
        std::string numbers;
        for (const std::string& target : topic.links) {
            auto found = numberOfTitle.find(target);
            if (!numbers.empty()) numbers += ", ";
            numbers += std::to_string(found == numberOfTitle.end() ? 0 : found->second);
        }
        linked.push_back(numbers);
    }
    return linked;
}

std::string AllErrors(const helpc::Result& result)
{
    std::string all;
    for (const std::string& e : result.errors) all += e + "\n";
    return all;
}

// What is wrong with a line that the window ends by a wrap or by the end of its page, and
// with the line after it ("" when nothing): one-letter words are looked for when
// `oneLetterWords`.
std::string LineEndFault(const std::string& text, const std::vector<const HelpWord*>& line,
                         const HelpWord* next, bool oneLetterWords)
{
    std::string bytes;
    for (const HelpWord* word : line) bytes += word->bytes;
    const std::string shown = helpc::HelpToUtf8(bytes);
    std::string end = bytes;
    while (!end.empty() && (end.back() == ' ' || uint8_t(end.back()) == HelpHardSpace))
        end.pop_back();
    const size_t blank = end.find_last_of(std::string(" ") + char(HelpHardSpace));
    const std::string last = blank == std::string::npos ? end : end.substr(blank + 1);
    if (oneLetterWords && helpc::detail::IsOneLetterWord(last))
        return "\"" + shown + "\" ends with a one-letter word";
    if (last.size() == 1 && helpc::detail::IsFormulaSign(uint8_t(last[0])))
        return "\"" + shown + "\" ends with a formula's sign";
    if (!line.empty()) {
        const HelpWord& w = *line.back();
        const int32_t at = w.start + int32_t(w.bytes.size()) - 1;
        if (!w.bytes.empty() && w.bytes.back() == '-' && helpc::detail::HyphenHolds(text, at))
            return "\"" + shown + "\" parts a minus sign or an option's dashes from what follows";
    }
    if (next && !next->bytes.empty() && helpc::detail::IsFormulaSign(uint8_t(next->bytes[0]))) {
        const uint8_t after = uint8_t(text[size_t(next->start) + 1]);
        if (after == ' ' || after == HelpHardSpace || after == HelpLineBreak)
            return "the line after \"" + shown + "\" begins with a formula's sign";
    }
    return "";
}

// Every fault of the line ends of a compiled help, one "topic page: fault" a line; and the
// number of lines that show "--mouse captured" whole.
std::string LineEndFaults(const helpc::Result& result, bool oneLetterWords, int& wholeOptions)
{
    std::string faults;
    for (const helpc::CompiledTopic& topic : result.topics) {
        const size_t from = size_t(topic.start);
        const size_t to = std::min(result.bytes.find('%', from), result.bytes.size() - 1);
        const std::string text = result.bytes.substr(from, to - from + 1);
        int16_t lineHeight = helpc::DefaultLineHeight;
        int32_t start = 0;
        for (int page = 1; page <= MaxHelpPages; page++) {
            const HelpPageLayout layout = helpc::detail::CheckPage(text, start, lineHeight).layout;
            const std::string where =
                std::to_string(topic.number) + " page " + std::to_string(page) + ": ";
            std::vector<const HelpWord*> line;
            auto endLine = [&](const HelpWord* next, bool soft) {
                std::string bytes;
                for (const HelpWord* word : line) bytes += word->bytes;
                if (helpc::HelpToUtf8(bytes).find("--mouse captured") != std::string::npos)
                    wholeOptions++;
                const std::string fault =
                    soft ? LineEndFault(text, line, next, oneLetterWords) : std::string();
                if (!fault.empty()) faults += where + fault + "\n";
                line.clear();
            };
            for (const HelpWord& word : layout.words) {
                const bool newLine = !line.empty() && (word.wrapped || word.x <= line.back()->x);
                if (newLine) endLine(&word, word.wrapped);
                line.push_back(&word);
            }
            const bool ends = layout.lastByte == HelpTitleMark || layout.lastByte == HelpEndMark;
            // The held-over word goes on the page's last line unless a line of the text
            // begins with it.
            int32_t before = layout.heldStart;
            while (before > 0 && IsHelpMark(uint8_t(text[size_t(before) - 1])) &&
                   uint8_t(text[size_t(before) - 1]) != HelpLineFeed)
                before--;
            const bool soft = !ends && !layout.heldWord.empty() && before > 0 &&
                              uint8_t(text[size_t(before) - 1]) != HelpLineFeed;
            endLine(nullptr, soft);
            if (ends) break;
            start = layout.nextStart;
        }
    }
    return faults;
}

}  // namespace

TEST(HelpTranslations, EveryLanguageCompilesAndLinksAsTheSlovakHelp)
{
    const fs::path help = fs::path(KMITY_SOURCE_DIR) / "data" / "help";
    const helpc::Result slovak = CompileFolder(help);
    ASSERT_EQ(AllErrors(slovak), "");
    const std::vector<std::string> expected = LinkedTopicNumbers(slovak);
    const std::vector<fs::path> languages = LanguageFolders(help);
    if (languages.empty()) GTEST_SKIP() << "no other language under " << help;
    for (const fs::path& dir : languages) {
        SCOPED_TRACE("data/help/" + dir.filename().string());
        const helpc::Result translated = CompileFolder(dir);
        EXPECT_EQ(AllErrors(translated), "");
        ASSERT_EQ(translated.topics.size(), slovak.topics.size());
        const std::vector<std::string> linked = LinkedTopicNumbers(translated);
        for (size_t t = 0; t < linked.size(); t++) {
            EXPECT_EQ(linked[t], expected[t])
                << translated.topics[t].file << " links elsewhere than " << slovak.topics[t].file;
        }
        // The mouse-speed chooser shows its twelve links on one page.
        EXPECT_EQ(translated.topics[38].pages, 1) << translated.topics[38].file;
    }
}

// No line of any language parts an option or a formula, and no Slovak or Czech line ends with
// a one-letter word; each shows "--mouse captured" whole on its twelve mouse-speed topics.
TEST(HelpTranslations, EveryLanguageSetsItsLinesWell)
{
    const fs::path help = fs::path(KMITY_SOURCE_DIR) / "data" / "help";
    std::vector<fs::path> folders = LanguageFolders(help);
    folders.insert(folders.begin(), help);
    for (const fs::path& dir : folders) {
        const std::string code = dir == help ? "sk" : dir.filename().string();
        SCOPED_TRACE("help of " + code);
        const helpc::Result result = CompileFolder(dir);
        ASSERT_EQ(AllErrors(result), "");
        int wholeOptions = 0;
        EXPECT_EQ(LineEndFaults(result, code == "sk" || code == "cs", wholeOptions), "");
        EXPECT_EQ(wholeOptions, 12);
    }
}
