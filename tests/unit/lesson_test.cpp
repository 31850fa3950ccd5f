// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons played in the window: the script's timing poll by poll, no files written, an end
// (or `quit`) that leaves the program running, the inputs that take over, and a malformed
// lesson refused with its line before anything runs.
#include "platform/hosts/lesson.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace fs = std::filesystem;

namespace {

// A lesson file of its own in a scratch folder, which is also the current directory.
class LessonTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("kmity-lesson-" + std::to_string(getpid()));
    fs::path before;
    void SetUp() override
    {
        fs::create_directories(folder);
        before = fs::current_path();
        fs::current_path(folder);
        KeyboardClear();
        MouseDriverRestart();
    }
    void TearDown() override
    {
        fs::current_path(before);
        fs::remove_all(folder);
    }
    Lesson Load(const std::string& text)
    {
        std::ofstream(folder / "lesson.script") << text;
        return LoadLesson((folder / "lesson.script").string());
    }
};

// The key a poll left in the keyboard buffer (0 for none, the scan code for extended keys).
int TakeKey()
{
    if (KeyboardPending() == 0) return 0;
    uint8_t code = ReadKey();
    return code == 0 ? 1000 + ReadKey() : code;
}

TEST_F(LessonTest, LinesComeAtThePollsOfTheScriptAndWriteNoFiles)
{
    Lesson lesson = Load(
        "# a lesson\n"
        "key Down\n"
        "wait 2\n"
        "move 100 50\n"
        "shot picture.png\n"
        "state state.json\n"
        "key Enter\n"
        "text ab\n");
    ASSERT_TRUE(lesson.playing);
    // Poll by poll: what the program finds.
    const int polls[] = {1000 + ScanCode::Down, 0, 0, EnterKey, 'a', 'b'};
    for (size_t i = 0; i < std::size(polls); i++) {
        EXPECT_TRUE(LessonPoll(lesson)) << "poll " << i;
        EXPECT_EQ(TakeKey(), polls[i]) << "poll " << i;
    }
    EXPECT_EQ(MouseDriverSnapshot().x, 100);
    EXPECT_EQ(MouseDriverSnapshot().y, 50);
    EXPECT_FALSE(fs::exists(folder / "picture.png"));
    EXPECT_FALSE(fs::exists(folder / "state.json"));
    // The end stops the lesson, not the program: nothing is thrown, polls find nothing.
    EXPECT_FALSE(LessonPoll(lesson));
    EXPECT_FALSE(lesson.playing);
    EXPECT_FALSE(LessonPoll(lesson));
    EXPECT_EQ(TakeKey(), 0);
}

TEST_F(LessonTest, QuitEndsTheLessonAndWhatFollowsIsNotPlayed)
{
    Lesson lesson = Load("key F2\nquit\nkey F10\n");
    EXPECT_TRUE(LessonPoll(lesson));
    EXPECT_EQ(TakeKey(), 1000 + ScanCode::F2);
    EXPECT_FALSE(LessonPoll(lesson));
    EXPECT_FALSE(LessonPoll(lesson));
    EXPECT_EQ(TakeKey(), 0);
}

TEST_F(LessonTest, AKeyOrAPressTakesOverMotionDoesNot)
{
    const struct {
        QueuedInput input;
        uint16_t heldBefore;
        bool takesOver;
    } cases[] = {
        {{QueuedInput::Key, {true, ScanCode::F8}}, 0, true},
        {{QueuedInput::Key, {false, 'x'}}, 0, true},
        {{QueuedInput::Buttons, {}, 0, 0, 1}, 0, true},   // left down
        {{QueuedInput::Buttons, {}, 0, 0, 3}, 1, true},   // right down while left held
        {{QueuedInput::Buttons, {}, 0, 0, 0}, 1, false},  // let go
        {{QueuedInput::Position, {}, 10, 10}, 0, false},
        {{QueuedInput::Motion, {}, 3, -2}, 0, false},
        {{QueuedInput::Shot}, 0, false},  // F12 is the window's
    };
    for (const auto& c : cases)
        EXPECT_EQ(TakesOverLesson(c.input, c.heldBefore), c.takesOver) << int(c.input.kind);
}

TEST_F(LessonTest, AMalformedLessonIsRefusedWithItsLine)
{
    std::ofstream(folder / "bad.script") << "key Down\nwait 3\nkey F13\n";
    EXPECT_EXIT(LoadLesson((folder / "bad.script").string()), ::testing::ExitedWithCode(64),
                "bad.script:3: unknown key 'F13'");
    EXPECT_EXIT(LoadLesson((folder / "missing.script").string()), ::testing::ExitedWithCode(64),
                "cannot read the script");
}

}  // namespace
