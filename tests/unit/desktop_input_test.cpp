// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's input queue hands the program what the user did one keyboard poll at a
// time, the way a script would, and records it so.
#include "platform/hosts/desktop_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hosts/input_recorder.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform_state.h"

namespace {

class DesktopInput : public ::testing::Test {
protected:
    std::string path =
        (std::filesystem::temp_directory_path() / ("desktop_input." + std::to_string(getpid())))
            .string();
    std::vector<std::pair<int, int>> shotsAt;  // the pointer when each shot was taken

    void SetUp() override
    {
        ResetPlatformState();
        ClearInputQueue();
        ASSERT_TRUE(RecorderStart(path));
    }
    void TearDown() override
    {
        RecorderFinish(false);
        std::filesystem::remove(path);
    }
    // One keyboard poll of the host.
    void Poll()
    {
        DeliverQueuedInput([this] {
            MouseDriverState m = MouseDriverSnapshot();
            shotsAt.push_back({m.x, m.y});
            RecordShot("shot.png");
        });
        RecordPollEnd();
    }
    // The script written so far (the polls since the last input end it), without its
    // header line.
    std::string Recording()
    {
        RecorderFinish(false);
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        return text.substr(text.find('\n') + 1);
    }
    static QueuedInput Key(uint8_t code) { return {QueuedInput::Key, {false, code}}; }
    static QueuedInput Buttons(uint16_t b) { return {QueuedInput::Buttons, {}, 0, 0, b}; }
    static QueuedInput Motion(int dx, int dy) { return {QueuedInput::Motion, {}, dx, dy}; }
};

TEST_F(DesktopInput, AQuickClickIsSeenDownForOnePoll)
{
    QueueInput(Buttons(1));
    QueueInput(Buttons(0));
    Poll();
    EXPECT_EQ(MouseDriverSnapshot().buttons, 1);
    Poll();
    EXPECT_EQ(MouseDriverSnapshot().buttons, 0);
    EXPECT_FALSE(InputQueued());
    EXPECT_EQ(Recording(), "down\nwait 1\nup\nwait 1\n");
}

TEST_F(DesktopInput, KeysTypedTogetherComeOnePerPoll)
{
    QueueInput(Key('a'));
    QueueInput({QueuedInput::Key, {true, ScanCode::Right}});
    QueueInput(Key(0x87));
    Poll();
    EXPECT_EQ(KeyboardPending(), 1);
    Poll();
    EXPECT_EQ(KeyboardPending(), 3);  // an extended key reads as two codes
    Poll();
    EXPECT_EQ(KeyboardPending(), 4);
    Poll();
    EXPECT_EQ(Recording(), "key a\nkey Right\nkey č\nwait 1\n");
}

TEST_F(DesktopInput, MotionIsRecordedWhereItEndsBeforeTheNextInput)
{
    MouseDriverState start = MouseDriverSnapshot();
    // Default ratios: 8 mickeys per 8 pixels across, 16 down.
    QueueInput(Motion(8, 16));
    QueueInput(Motion(4, 0));
    QueueInput({QueuedInput::Shot});
    QueueInput(Motion(-2, 0));
    QueueInput(Key('x'));
    QueueInput(Motion(1, 0));
    Poll();
    ASSERT_EQ(shotsAt.size(), 1u);
    EXPECT_EQ(shotsAt[0], (std::pair<int, int>{start.x + 12, start.y + 8}));
    EXPECT_EQ(MouseDriverSnapshot().x, start.x + 10);
    EXPECT_EQ(KeyboardPending(), 1);
    Poll();  // the motion after the key belongs to the next poll
    EXPECT_EQ(MouseDriverSnapshot().x, start.x + 11);
    std::ostringstream expected;
    expected << "move " << start.x + 12 << " " << start.y + 8 << "\nshot shot.png\n"
             << "move " << start.x + 10 << " " << start.y + 8 << "\nkey x\n"
             << "move " << start.x + 11 << " " << start.y + 8 << "\nwait 1\n";
    EXPECT_EQ(Recording(), expected.str());
}

TEST_F(DesktopInput, MotionHeldByTheRangesIsNotRecorded)
{
    MouseRegisters regs;
    regs.ax = MouseFunction::SetXRange;  // x range of one point: the program holds the cursor still
    regs.cx = regs.dx = 100;
    MouseInterrupt(regs);
    regs.ax = MouseFunction::SetYRange;
    regs.cx = regs.dx = 50;
    MouseInterrupt(regs);
    QueueInput(Motion(40, 40));
    QueueInput(Buttons(1));
    Poll();
    EXPECT_EQ(MouseDriverSnapshot().x, 100);
    EXPECT_EQ(Recording(), "down\nwait 1\n");
}

TEST_F(DesktopInput, BothButtonsReachTheDriverAndTheRecording)
{
    QueueInput(Buttons(1));
    QueueInput(Buttons(3));
    QueueInput(Buttons(2));
    Poll();
    Poll();
    EXPECT_EQ(MouseDriverSnapshot().buttons, 3);
    Poll();
    EXPECT_EQ(MouseDriverSnapshot().buttons, 2);
    EXPECT_EQ(Recording(), "down\nwait 1\ndown right\nwait 1\nup\nwait 1\n");
}

}  // namespace
