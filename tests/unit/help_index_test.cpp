// SPDX-License-Identifier: GPL-3.0-or-later
// The topic index of the help file: titles, text starts and count, and the files that end
// the program.
#include <gtest/gtest.h>

#include "help/help_index.h"
#include "help_fixture.h"

namespace {

// One help file and the index expected from it; `count` is checked apart from `topics`, so a case
// with no topics still tests something.
struct IndexCase {
    const char* name;
    std::string bytes;
    int count;
    std::vector<std::pair<std::string, int32_t>> topics;  // title and start of 1, 2, ...
};

}  // namespace

TEST(HelpIndex, RecordsTitlesAndTextStarts)
{
    const std::string title40 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
    // A start is the offset of the closing "%" plus 2, whatever byte is skipped: in "%A%%B%" the
    // first "%" closes at 2, so A starts at 4, inside the next header. A cut title doesn't shift
    // it: 40 letters close at 41, giving 43. Literals are split after \x1a because a following "B"
    // would be read as another hex digit.
    const IndexCase cases[] = {
        {"one topic", std::string("%A%\r\nabcd\x1a"), 1, {{"A", 4}}},
        {"preamble skipped", std::string("notes\r\n%Kmity%\r\ntext\x1a"), 1, {{"Kmity", 15}}},
        {"two headers in a row", std::string("%A%%B%\r\nx\x1a"), 2, {{"A", 4}, {"B", 7}}},
        {"title cut to 30", "%" + title40 + "%\r\nx\x1a", 1, {{title40.substr(0, 30), 43}}},
        {"end mark inside a title",
         std::string("%A\x1a"
                     "B%\r\nx\x1a"),
         1,
         {{std::string("A\x1a"
                       "B"),
           6}}},
        {"spaces and control bytes kept", std::string("%  a\tb%\r\nx\x1a"), 1, {{"  a\tb", 8}}},
        {"no topic at all", std::string("just text\x1a"), 0, {}},
        {"text after the end mark ignored", std::string("%A%\r\nx\x1a%B%\r\n"), 1, {{"A", 4}}},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadHelpBytes(c.bytes);
        EXPECT_EQ(HelpIndex.count, c.count);
        // The table counts from 1, the expected list from 0.
        for (size_t i = 0; i < c.topics.size(); ++i) {
            EXPECT_EQ(HelpIndex.topics[i + 1].title, c.topics[i].first) << "topic " << i + 1;
            EXPECT_EQ(HelpIndex.topics[i + 1].start, c.topics[i].second) << "topic " << i + 1;
        }
    }
}

TEST(HelpIndex, TopicStartIsWhereTheTextIsRead)
{
    // The start skips the closing "%" and the carriage return: reading begins at the line feed.
    LoadHelpBytes(std::string("%A%\r\nabcd\x1a"));
    // Loading leaves HelpFile open, so the test can seek in it directly; here the start is 4.
    FileSeek(HelpFile, static_cast<uint32_t>(HelpIndex.topics[1].start));
    EXPECT_EQ(FileReadByte(HelpFile), '\n');
    EXPECT_EQ(FileReadByte(HelpFile), 'a');
}

TEST(HelpIndex, TopicsBeyondTheTableAreIgnored)
{
    std::string bytes;
    // The texts carry no end mark, so each runs up to the next header; the single mark after the
    // loop lets the load finish.
    for (int i = 1; i <= 57; ++i) bytes += HelpTopicBytes("T" + std::to_string(i), "text ");
    bytes += '\x1a';
    LoadHelpBytes(bytes);
    EXPECT_EQ(HelpIndex.count, MaxHelpTopics);
    EXPECT_EQ(HelpIndex.topics[56].title, "T56");
    EXPECT_EQ(HelpTopicEntry(56).title, "T56");
    // Numbers outside the index name no topic.
    EXPECT_EQ(HelpTopicEntry(57).start, 0);
    EXPECT_EQ(HelpTopicEntry(0).title, "");
}

TEST(HelpIndexDeathTest, UnreadableFilesEndTheProgram)
{
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
        int exitCode;
    };
    // In the last case the mark is taken as part of the title, so the file still runs out before
    // an end.
    const Case cases[] = {
        {"missing file", "", 2},
        {"no end mark", "%A%\r\ntext", 100},
        {"file ends inside a title", "%A%\r\ntext %B", 100},
        {"end mark only inside a title", std::string("%A\x1a"), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only written here: the load must run inside EXPECT_EXIT, whose child process takes the
        // exit.
        WriteHelpFile(c.bytes);
        EXPECT_EXIT(LoadHelpIndex(), testing::ExitedWithCode(c.exitCode), "");
    }
}
