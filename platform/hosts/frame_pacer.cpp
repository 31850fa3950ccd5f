// SPDX-License-Identifier: GPL-3.0-or-later
// The frame pacer: slots on a steady rhythm, a new rhythm after a long gap.
#include "platform/hosts/frame_pacer.h"

#include <algorithm>

namespace {

constexpr int64_t MicrosecondsPerSecond = 1000000;

}  // namespace

// The first rung above the rate.
int FasterFps(int fps)
{
    for (int rung : FrameRateLadder)
        if (rung > fps) return rung;
    return MaxFramesPerSecond;
}

// The last rung below the rate.
int SlowerFps(int fps)
{
    int slower = MinFramesPerSecond;
    for (int rung : FrameRateLadder)
        if (rung < fps) slower = rung;
    return slower;
}

// A pacer whose first slot is now.
FramePacer::FramePacer(PacerClock& timeSource, int framesPerSecond, int64_t allowance)
    : clock(&timeSource),
      fps(std::clamp(framesPerSecond, MinFramesPerSecond, MaxFramesPerSecond)),
      earlyAllowance(allowance),
      origin(timeSource.Now())
{
}

// A new rate counts from the slot already set.
void FramePacer::SetFps(int value)
{
    value = std::clamp(value, MinFramesPerSecond, MaxFramesPerSecond);
    if (value == fps) return;
    origin = SlotTime(slot);
    slot = 0;
    fps = value;
}

// Slot n of the rhythm, rounded down to the microsecond.
int64_t FramePacer::SlotTime(int64_t n) const { return origin + n * MicrosecondsPerSecond / fps; }

// The next slot, less the allowance.
int64_t FramePacer::NextFrameTime() const { return SlotTime(slot) - earlyAllowance; }

// The next slot of the rhythm, or one frame from now after a long gap.
void FramePacer::Presented()
{
    int64_t now = Now();
    if (now - SlotTime(slot) > MicrosecondsPerSecond / fps) {
        origin = now;
        slot = 1;
    } else {
        slot++;
    }
}

// The first frame time of the rhythm after now; the slots are not used up by waking.
int64_t FramePacer::IdleWake()
{
    int64_t now = Now();
    int64_t next = NextFrameTime();
    if (next > now) return next;
    int64_t n = (now + earlyAllowance - origin) * fps / MicrosecondsPerSecond + 1;
    while (SlotTime(n) - earlyAllowance <= now) n++;
    return SlotTime(n) - earlyAllowance;
}

// The end of the pause, or sooner for a picture that waits for its slot.
int64_t FramePacer::DelayWake(int64_t deadline, bool pictureChanged)
{
    if (!pictureChanged) return deadline;
    return std::min(deadline, std::max(NextFrameTime(), Now()));
}
