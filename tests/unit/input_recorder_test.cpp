// The recorder writes a desktop run as a script whose timing matches what happened: inputs
// at the polls where the program received them, idle polls folded into `wait N`.
#include "platform/input_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + "." + std::to_string(getpid())))
        .string();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file without its header comment.
std::string Body(const std::string& text) { return text.substr(text.find('\n') + 1); }

TEST(InputRecorder, WritesInputsAtTheirPolls) {
    std::string path = TempPath("recorder_timing");
    ASSERT_TRUE(RecorderStart(path));
    // Poll 1, 2: nothing.  Poll 3: F1.  Poll 4: pointer moved and left button down (the poll
    // stays unused).  Poll 5, 6: nothing.  Poll 7: button up, then 'č' uses the poll.
    // Poll 8: Alt-X.  Poll 9: a shot.  Then the window is closed.
    RecordPollEnd();
    RecordPollEnd();
    RecordKey({true, 59});
    RecordPollEnd();
    RecordMove(100, 200);
    RecordLeftButton(true);
    RecordPollEnd();
    RecordPollEnd();
    RecordPollEnd();
    RecordLeftButton(false);
    RecordKey({false, 0x87});
    RecordPollEnd();
    RecordKey({true, 45});
    RecordPollEnd();
    RecordShot("shot1.png");
    RecordPollEnd();
    RecordPollEnd();
    RecorderFinish(true);
    EXPECT_FALSE(RecorderActive());
    EXPECT_EQ(Body(ReadAll(path)),
              "wait 2\nkey F1\nmove 100 200\ndown\nwait 3\nup\nkey č\nkey Alt-X\nshot shot1.png\nwait 2\nquit\n");
    std::filesystem::remove(path);
}

TEST(InputRecorder, ProgramEndingByItselfWritesNoQuit) {
    std::string path = TempPath("recorder_end");
    ASSERT_TRUE(RecorderStart(path));
    RecordKey({true, 45});
    RecordPollEnd();
    RecorderFinish(false);
    EXPECT_EQ(Body(ReadAll(path)), "key Alt-X\n");
    std::filesystem::remove(path);
}

TEST(InputRecorder, KeyNames) {
    const std::pair<MappedKey, const char*> cases[] = {
        {{true, 59}, "F1"},      {{true, 68}, "F10"},      {{true, 94}, "Ctrl-F1"}, {{true, 104}, "Alt-F1"},
        {{true, 45}, "Alt-X"},   {{true, 72}, "Up"},       {{true, 80}, "Down"},    {{true, 75}, "Left"},
        {{true, 77}, "Right"},   {{true, 73}, "PgUp"},     {{true, 81}, "PgDn"},    {{false, 13}, "Enter"},
        {{false, 27}, "Esc"},    {{false, 'a'}, "a"},      {{false, '7'}, "7"},     {{false, 0x9B}, "Š"},
        {{true, 105}, ""},       {{false, 0xDB}, ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(ScriptKeyName(key), name) << int(key.code);
}

TEST(InputRecorder, UnwritableFileIsRefused) {
    EXPECT_FALSE(RecorderStart("/nonexistent-dir/run.txt"));
    EXPECT_FALSE(RecorderActive());
}

}  // namespace
