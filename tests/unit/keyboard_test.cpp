// SPDX-License-Identifier: GPL-3.0-or-later
// The type-ahead buffer and its polls through the host.
#include <gtest/gtest.h>

#include <string>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/virtual_clock_host.h"

namespace {

// Counts the polls and waits; the third wait delivers an extended key, and a read that is
// still waiting long after ends the run.
class CountingHost : public VirtualClockHost {
public:
    // Polls and waits are counted apart, so a test can tell a key test from a blocking read.
    int polls = 0, waits = 0;
    void Poll() override { ++polls; }
    void WaitForInput() override
    {
        if (++waits == 3) KeyboardPushExtended(ScanCode::F10);
        // Without this a read that never gets its key would loop forever; the 101st wait throws
        // instead.
        if (waits > 100) throw HostClosed{};
    }
};

class Keyboard : public ::testing::Test {
protected:
    CountingHost host;
    void SetUp() override
    {
        // The buffer outlives a single test, so keys left by an earlier one are dropped first.
        KeyboardClear();
        SetHost(&host);
    }
    // The host is a member of the fixture, so the pointer must be withdrawn before it is
    // destroyed.
    void TearDown() override { SetHost(nullptr); }
};

TEST_F(Keyboard, CharactersAndExtendedKeysReadWithTheOldMeaning)
{
    KeyboardPushCharacter('a');
    KeyboardPushExtended(ScanCode::AltX);
    KeyboardPushCharacter(0xA0);  // a Slovak letter's code page value
    // An extended key takes two places, 0 and its scan code: 1 + 2 + 1 = 4.
    EXPECT_EQ(KeyboardPending(), 4);
    std::string codes;
    for (int read = 0; KeyPressed(); ++read) {
        ASSERT_LT(read, 30) << "the keyboard does not empty";
        codes += std::to_string(ReadKey()) + " ";
    }
    EXPECT_EQ(codes, "97 0 45 160 ");
    EXPECT_EQ(KeyboardPending(), 0);
}

TEST_F(Keyboard, TheScanCodeAfterZeroIsStillWaiting)
{
    KeyboardPushExtended(ScanCode::F1);
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(KeyboardPending(), 1);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 59);
    EXPECT_FALSE(KeyPressed());
}

TEST_F(Keyboard, EveryKeyTestIsOnePollAndReadingWaitsThroughTheHost)
{
    EXPECT_FALSE(KeyPressed());
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(host.polls, 2);
    KeyboardPushCharacter('x');
    EXPECT_EQ(ReadKey(), 'x');
    EXPECT_EQ(host.waits, 0) << "a waiting key is read without asking the host";
    // The buffer is empty, so the read waits; the third wait pushes F10 and the read returns its
    // leading 0.
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(host.waits, 3);
    EXPECT_EQ(ReadKey(), ScanCode::F10);
    // Still the two from KeyPressed: ReadKey does not poll.
    EXPECT_EQ(host.polls, 2);
}

TEST_F(Keyboard, AFullBufferDropsFurtherKeys)
{
    for (int i = 0; i < 20; ++i) KeyboardPushCharacter(static_cast<uint8_t>('A' + i));
    KeyboardPushExtended(ScanCode::F1);
    // Of the 20 characters 'A' to 'O' fit; 'P' to 'T' and both bytes of F1 are lost, and the older
    // keys stay.
    EXPECT_EQ(KeyboardPending(), 15);
    std::string read;
    for (int count = 0; KeyPressed(); ++count) {
        ASSERT_LT(count, 30) << "the keyboard does not empty";
        read += static_cast<char>(ReadKey());
    }
    EXPECT_EQ(read, "ABCDEFGHIJKLMNO");
    KeyboardPushCharacter(0);  // not a character: ignored
    EXPECT_EQ(KeyboardPending(), 0);
}

TEST(KeyboardDefaultHost, WaitingWithNothingToComeEndsTheRun)
{
    // No fixture here, so the test itself selects the default host and empties the buffer.
    SetHost(nullptr);
    KeyboardClear();
    EXPECT_FALSE(KeyPressed());
    EXPECT_THROW(ReadKey(), HostClosed);
}

}  // namespace
