// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's pacing: the steady clock its frame pacer (platform/hosts/frame_pacer.h)
// and its messages read, the sleeps until a frame slot or an event, and the record of the
// picture last shown, by which the window knows whether a frame slot has anything to show.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/graphics.h"
#include "platform/hosts/frame_pacer.h"

// The machine's steady clock, in microseconds.
class SteadyPacerClock : public PacerClock {
public:
    int64_t Now() override;
};

// Sleeps until `until` of the steady clock.
void SleepUntilTime(int64_t until);

// Sleeps until an SDL event arrives or `until` (the pacer's time); true, with the event, when
// one came.
bool WaitForEventUntil(FramePacer& pacer, int64_t until, SDL_Event& event);

// What the window showed last: the visual page and its change count, the palette and the
// cursor. Whatever differs from it now must be shown again.
class ShownPicture {
public:
    // Whether the picture as the program has it now differs from the one shown, or the
    // window needs it again.
    bool Changed() const;
    // The picture as it stands now has been shown.
    void Record();
    // The window needs its picture again (resized, uncovered, a message come or gone).
    void Expose() { valid = false; }

private:
    bool valid = false;
    bool graphics = false;
    int page = 0;
    uint32_t generation = 0;
    uint8_t palette[16] = {};
    bool cursorShown = false;
    int cursorX = 0, cursorY = 0;
};
