// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop host's input queue, carried out one keyboard poll at a time.
#include "platform/hosts/desktop_input.h"

#include <deque>

#include "platform/hosts/input_recorder.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

std::deque<QueuedInput> queue;

}  // namespace

// An input for a later poll.
void QueueInput(const QueuedInput& input) { queue.push_back(input); }

// Whether anything waits for a poll.
bool InputQueued() { return !queue.empty(); }

// Forgets what waits (tests).
void ClearInputQueue() { queue.clear(); }

// The pointer's motion is recorded as where it ends up, once before the next other input.
void DeliverQueuedInput(const std::function<void()>& takeShot,
                        const std::function<void()>& takeExport)
{
    MouseDriverState before = MouseDriverSnapshot();
    bool moved = false;
    auto recordMove = [&]() {
        if (!moved) return;
        moved = false;
        MouseDriverState now = MouseDriverSnapshot();
        if (now.x != before.x || now.y != before.y) RecordMove(now.x, now.y);
        before = now;
    };
    while (!queue.empty()) {
        QueuedInput in = queue.front();
        queue.pop_front();
        switch (in.kind) {
            case QueuedInput::Motion:
                MouseDriverMotion(in.x, in.y);
                moved = true;
                break;
            case QueuedInput::Position:
                MouseDriverMoveAbsolute(in.x, in.y);
                moved = true;
                break;
            case QueuedInput::Shot:
                recordMove();
                if (takeShot) takeShot();
                break;
            case QueuedInput::Export:
                recordMove();
                if (takeExport) takeExport();
                break;
            case QueuedInput::Buttons: {
                recordMove();
                uint16_t old = MouseDriverSnapshot().buttons;
                MouseDriverSetButtons(in.buttons);
                if ((old ^ in.buttons) & 1) RecordLeftButton(in.buttons & 1);
                if ((old ^ in.buttons) & 2) RecordRightButton(in.buttons & 2);
                return;
            }
            case QueuedInput::Key:
                recordMove();
                if (in.key.extended)
                    KeyboardPushExtended(in.key.code);
                else
                    KeyboardPushCharacter(in.key.code);
                RecordKey(in.key);
                return;
        }
    }
    recordMove();
}
