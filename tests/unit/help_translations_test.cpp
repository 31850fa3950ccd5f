// The help in other languages: each folder under data/help/ (data/help/cs/, ...) holds the
// topics of data/help/ written in its own language. Each compiles without a refusal, and each
// topic's links lead, in the same order, to the same topic numbers as the Slovak topic's
// links, so that the topics the screens open, the mouse-speed chooser and every cross
// reference mean the same in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/help_compile.h"

namespace fs = std::filesystem;

namespace {

// The topics of one folder, compiled as the build compiles them.
helpc::Result CompileFolder(const fs::path& dir)
{
    std::vector<helpc::SourceFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().filename().string(), text.str()});
    }
    return helpc::CompileHelp(files);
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
