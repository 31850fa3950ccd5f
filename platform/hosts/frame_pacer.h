// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing of the window hosts: when a changed visual page may be shown, when the next
// frame slot comes after a picture was shown, and how long a waiting program may sleep. The
// slots keep a steady rhythm at the frame rate; the pacer reads the time from a clock it is
// given (the host's real clock, or a test's), and the host does the sleeping and showing.
#pragma once

#include <cstdint>

constexpr int DefaultFramesPerSecond = 30;
constexpr int MinFramesPerSecond = 5;
constexpr int MaxFramesPerSecond = 240;

// The frame rates the window's keys step through, slowest first; 30 is one of them, so the
// starting rate is always reachable again.
constexpr int FrameRateLadder[] = {5, 10, 15, 20, 30, 45, 60, 120, 240};
// The next rate of the ladder above `fps` (a rate between two rungs goes to the upper one),
// or the top rung.
int FasterFps(int fps);
// The next rate of the ladder below `fps`, or the bottom rung.
int SlowerFps(int fps);

// The time a pacer reads.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    // Microseconds since a fixed moment; never goes back.
    virtual int64_t Now() = 0;
};

class FramePacer {
public:
    // The first slot is now. `earlyAllowance` (microseconds) lets a frame be shown that much
    // before its slot, for hosts that can only show at moments of their own.
    FramePacer(PacerClock& clock, int fps, int64_t earlyAllowance = 0);

    // The frame rate, kept within 5..240; the slot already set stays, the later ones follow
    // the new rate.
    void SetFps(int fps);
    int Fps() const { return fps; }

    // The clock's time.
    int64_t Now() { return clock->Now(); }
    // The earliest moment the next frame may be shown.
    int64_t NextFrameTime() const;
    // Whether a changed picture may be shown now.
    bool PresentDue() { return Now() >= NextFrameTime(); }
    // A picture was shown now: the next slot is one frame later. One shown more than a frame
    // late (the program was busy, or had nothing to show) starts a new rhythm from now.
    void Presented();

    // When a poll with nothing to show wakes up: the next frame time of the rhythm after now.
    int64_t IdleWake();
    // When a pause that ends at `deadline` wakes up: at its end, or at the next frame time
    // when a changed picture waits to be shown.
    int64_t DelayWake(int64_t deadline, bool pictureChanged);

private:
    PacerClock* clock;
    int fps = DefaultFramesPerSecond;
    int64_t earlyAllowance;
    // Slot n is at origin + n seconds / fps, so that rounding never adds up.
    int64_t origin;
    int64_t slot = 0;

    // The moment of slot n of the rhythm.
    int64_t SlotTime(int64_t n) const;
};
