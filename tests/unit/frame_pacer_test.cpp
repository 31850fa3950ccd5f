// SPDX-License-Identifier: GPL-3.0-or-later
// The frame pacer under a clock the test sets: frames on a steady rhythm without drift,
// pages drawn between slots held for the next one, idle polls woken at the slots, frame rate
// changes, and the frame rate the desktop window runs with by default.
#include "platform/hosts/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/hosts/host_desktop.h"
#include "platform/hosts/host_options.h"

namespace {

constexpr int64_t Second = 1000000;
constexpr int64_t Millisecond = 1000;
constexpr int64_t Start = 5 * Second;  // the clock does not start at 0

struct FakeClock : PacerClock {
    int64_t now = Start;
    int64_t Now() override { return now; }
};

// A host that sleeps until each frame time and shows a frame there, `frames` times; the
// moments the frames were shown.
std::vector<int64_t> ShowAtEachFrameTime(FramePacer& pacer, FakeClock& clock, int frames)
{
    std::vector<int64_t> shown;
    for (int i = 0; i < frames; i++) {
        clock.now = pacer.NextFrameTime();
        EXPECT_TRUE(pacer.PresentDue()) << "at frame " << i;
        pacer.Presented();
        shown.push_back(clock.now);
    }
    return shown;
}

// A program that draws all the time and polls every `step`: the moments frames were shown
// within `duration`.
std::vector<int64_t> ShowWhenDue(FramePacer& pacer, FakeClock& clock, int64_t step,
                                 int64_t duration)
{
    std::vector<int64_t> shown;
    for (int64_t end = clock.now + duration; clock.now < end; clock.now += step) {
        if (!pacer.PresentDue()) continue;
        pacer.Presented();
        shown.push_back(clock.now);
    }
    return shown;
}

// Every gap between two shown frames is one frame at `fps`, rounded to the microsecond.
void ExpectFrameIntervals(const std::vector<int64_t>& shown, int fps)
{
    for (size_t i = 1; i < shown.size(); i++) {
        int64_t gap = shown[i] - shown[i - 1];
        EXPECT_TRUE(gap == Second / fps || gap == Second / fps + 1)
            << "frame " << i << " came " << gap << " us after the one before at " << fps << " fps";
    }
}

TEST(FramePacer, FramesComeOneFrameApartWithoutDrift)
{
    for (int fps : {5, 24, 30, 60, 144, 240}) {
        SCOPED_TRACE(fps);
        FakeClock clock;
        FramePacer pacer(clock, fps);
        // 100 seconds of frames, shown the moment each is due.
        std::vector<int64_t> shown = ShowAtEachFrameTime(pacer, clock, fps * 100 + 1);
        EXPECT_EQ(shown.front(), Start);
        ExpectFrameIntervals(shown, fps);
        EXPECT_EQ(shown.back() - shown.front(), 100 * Second);
    }
}

TEST(FramePacer, AProgramPollingAtAnyPaceGetsTheFrameRate)
{
    // A frame shown late by less than a frame keeps the rhythm, so late frames are made up.
    for (int64_t step : {Millisecond, 7 * Millisecond, 20 * Millisecond, 30 * Millisecond}) {
        SCOPED_TRACE(step);
        FakeClock clock;
        FramePacer pacer(clock, 30);
        std::vector<int64_t> shown = ShowWhenDue(pacer, clock, step, 10 * Second);
        EXPECT_EQ(shown.size(), 300u);
        for (size_t i = 1; i < shown.size(); i++)
            ASSERT_LT(shown[i] - shown[i - 1], Second / 30 + step) << "frame " << i;
    }
}

TEST(FramePacer, APageDrawnBetweenSlotsIsShownAtTheNextSlot)
{
    FakeClock clock;
    FramePacer pacer(clock, 30);
    ASSERT_TRUE(pacer.PresentDue());
    pacer.Presented();
    for (int64_t after : {int64_t(0), 5 * Millisecond, Second / 30 - 1}) {
        clock.now = Start + after;
        EXPECT_FALSE(pacer.PresentDue()) << after << " us after a frame";
    }
    EXPECT_EQ(pacer.NextFrameTime(), Start + 33333);
    clock.now = Start + 33333;
    EXPECT_TRUE(pacer.PresentDue());
}

TEST(FramePacer, IdlePollsSleepUntilTheNextSlotOfTheRhythm)
{
    FakeClock clock;
    FramePacer pacer(clock, 30);
    pacer.Presented();
    clock.now = Start + 10 * Millisecond;
    EXPECT_EQ(pacer.IdleWake(), Start + 33333);

    // Long after the last frame the slots go on at the frame rate; waking uses none up.
    for (clock.now = Start + 33333; clock.now < Start + 2 * Second; clock.now += 997) {
        int64_t wake = pacer.IdleWake();
        ASSERT_GT(wake, clock.now);
        ASSERT_LE(wake - clock.now, 33334);
        int64_t n = ((wake - Start) * 30 + Second - 1) / Second;
        ASSERT_EQ(wake, Start + n * Second / 30) << "not a slot: " << wake - Start;
    }
    EXPECT_EQ(pacer.NextFrameTime(), Start + 33333);
}

TEST(FramePacer, AFrameAfterALongGapStartsANewRhythm)
{
    FakeClock clock;
    FramePacer pacer(clock, 30);
    pacer.Presented();
    // Late by less than a frame: the rhythm stays.
    clock.now = Start + 33333 + 10 * Millisecond;
    pacer.Presented();
    EXPECT_EQ(pacer.NextFrameTime(), Start + 66666);
    // Late by more: the next frame is a whole frame after this one, not at once.
    clock.now = Start + 500 * Millisecond;
    pacer.Presented();
    EXPECT_EQ(pacer.NextFrameTime(), Start + 500 * Millisecond + 33333);
}

TEST(FramePacer, FrameRateChanges)
{
    struct Case {
        int asked, kept;
    } cases[] = {{-3, 5}, {0, 5}, {2, 5}, {5, 5}, {60, 60}, {240, 240}, {480, 240}};
    for (const Case& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock, 30);
        pacer.SetFps(c.asked);
        EXPECT_EQ(pacer.Fps(), c.kept) << "asked for " << c.asked;
        EXPECT_EQ(FramePacer(clock, c.asked).Fps(), c.kept) << "started at " << c.asked;
    }

    // The slot already set stays; the frames after it follow the new rate.
    FakeClock clock;
    FramePacer pacer(clock, 30);
    pacer.Presented();
    pacer.SetFps(60);
    EXPECT_EQ(pacer.NextFrameTime(), Start + 33333);
    std::vector<int64_t> shown = ShowAtEachFrameTime(pacer, clock, 601);
    EXPECT_EQ(shown.front(), Start + 33333);
    ExpectFrameIntervals(shown, 60);
    EXPECT_EQ(shown.back() - shown.front(), 10 * Second);

    pacer.SetFps(10);
    int64_t slow = pacer.NextFrameTime();
    shown = ShowAtEachFrameTime(pacer, clock, 11);
    EXPECT_EQ(shown.front(), slow);
    ExpectFrameIntervals(shown, 10);
}

TEST(FrameRateLadder, TheKeysStepThroughFixedRatesAndComeBack)
{
    // Rates off the ladder (from --fps) step to the nearest rung in the key's direction.
    struct Case {
        int fps, faster, slower;
    } cases[] = {{5, 10, 5},   {10, 15, 5},   {15, 20, 10},   {20, 30, 15},    {30, 45, 20},
                 {45, 60, 30}, {60, 120, 45}, {120, 240, 60}, {240, 240, 120}, {7, 10, 5},
                 {25, 30, 20}, {31, 45, 30},  {200, 240, 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(FasterFps(c.fps), c.faster) << c.fps;
        EXPECT_EQ(SlowerFps(c.fps), c.slower) << c.fps;
    }

    // From the start, down to the bottom and up to the top, 30 is passed again both ways.
    int fps = DefaultFramesPerSecond;
    std::vector<int> down, up;
    for (int i = 0; i < 6; i++) down.push_back(fps = SlowerFps(fps));
    for (int i = 0; i < 10; i++) up.push_back(fps = FasterFps(fps));
    EXPECT_EQ(down, (std::vector<int>{20, 15, 10, 5, 5, 5}));
    EXPECT_EQ(up, (std::vector<int>{10, 15, 20, 30, 45, 60, 120, 240, 240, 240}));
    // Every rung is a rate the pacer keeps.
    FakeClock clock;
    for (int rung : FrameRateLadder) EXPECT_EQ(FramePacer(clock, rung).Fps(), rung);
}

TEST(FramePacer, AnEarlyAllowanceShowsFramesSoonerWithoutPullingTheRhythm)
{
    FakeClock clock;
    FramePacer pacer(clock, 30, 4 * Millisecond);
    EXPECT_TRUE(pacer.PresentDue());
    pacer.Presented();
    clock.now = Start + 33333 - 4 * Millisecond - 1;
    EXPECT_FALSE(pacer.PresentDue());
    clock.now++;
    EXPECT_TRUE(pacer.PresentDue());
    std::vector<int64_t> shown = ShowAtEachFrameTime(pacer, clock, 301);
    ExpectFrameIntervals(shown, 30);
    EXPECT_EQ(shown.back() - shown.front(), 10 * Second);
    // Idle polls wake at the same early moments.
    clock.now += 10 * Millisecond;
    EXPECT_EQ(pacer.IdleWake(), pacer.NextFrameTime());
    clock.now += 2 * Second;
    int64_t wake = pacer.IdleWake();
    EXPECT_GT(wake, clock.now);
    EXPECT_LE(wake - clock.now, 33334);
    int64_t n = ((wake + 4 * Millisecond - Start) * 30 + Second - 1) / Second;
    EXPECT_EQ(wake, Start + n * Second / 30 - 4 * Millisecond) << "not a slot less the allowance";
}

TEST(FramePacer, APauseWakesAtItsEndOrForAWaitingPicture)
{
    struct Case {
        const char* what;
        int64_t now, deadline;
        bool pictureChanged;
        int64_t wake;
    } cases[] = {
        {"nothing to show", Start + 1000, Start + 200000, false, Start + 200000},
        {"a picture, the slot first", Start + 1000, Start + 200000, true, Start + 33333},
        {"a picture, the end first", Start + 1000, Start + 20000, true, Start + 20000},
        {"a picture, the slot passed", Start + 50000, Start + 200000, true, Start + 50000},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock, 30);
        pacer.Presented();
        clock.now = c.now;
        EXPECT_EQ(pacer.DelayWake(c.deadline, c.pictureChanged), c.wake) << c.what;
    }
}

TEST(DesktopFramePacer, TheWindowShowsThirtyFramesASecondByDefault)
{
    char program[] = "kmity";
    char* argv[] = {program, nullptr};
    HostOptions options = ParseHostOptions(1, argv);
    FakeClock clock;
    FramePacer pacer = DesktopFramePacer(options, clock);
    EXPECT_EQ(pacer.Fps(), 30);
    std::vector<int64_t> shown = ShowAtEachFrameTime(pacer, clock, 301);
    ExpectFrameIntervals(shown, 30);
    EXPECT_EQ(shown.back() - shown.front(), 10 * Second);

    // A program drawing all the time, polled every millisecond, gets 30 frames in a second.
    FakeClock polled;
    FramePacer busy = DesktopFramePacer(options, polled);
    EXPECT_EQ(ShowWhenDue(busy, polled, Millisecond, Second).size(), 30u);
}

TEST(DesktopFramePacer, TheCommandLineSetsTheFrameRate)
{
    char program[] = "kmity", option[] = "--fps", value[] = "60";
    char* argv[] = {program, option, value, nullptr};
    FakeClock clock;
    FramePacer pacer = DesktopFramePacer(ParseHostOptions(3, argv), clock);
    EXPECT_EQ(pacer.Fps(), 60);
    EXPECT_EQ(ShowWhenDue(pacer, clock, Millisecond, Second).size(), 60u);
}

}  // namespace
