// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop host's input queue: what the user does is taken in whenever the host runs,
// but handed to the program only at keyboard polls, at most one key or one button change
// per poll. That is the timing of the headless host's scripts, so a run recorded on the
// desktop replays exactly, and a quick click (press and release between two polls) still
// shows the program the button down once.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/hosts/key_mapping.h"

struct QueuedInput {
    enum Kind { Key, Motion, Position, Buttons, Shot, Export } kind;
    MappedKey key{false, 0};
    int x = 0, y = 0;      // Motion: mickeys; Position: screen pixel
    uint16_t buttons = 0;  // Buttons: every button held now (bit 0 left, bit 1 right)
};

void QueueInput(const QueuedInput& input);
bool InputQueued();
void ClearInputQueue();

// One keyboard poll's share of the queue: pointer motion and positions, screenshots (taken
// through `takeShot`) and data exports (through `takeExport`), up to and including the first
// key or button change. Each input goes to the keyboard buffer or the mouse driver, and to the
// recorder.
void DeliverQueuedInput(const std::function<void()>& takeShot,
                        const std::function<void()>& takeExport = nullptr);
