// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's events: what SDL reports, sent where it belongs. The window's own keys
// (full screen, F12, the frame rate, the mouse's release) act at once or are queued for the
// next poll; keys and text for the program, and the mouse, go through the lesson's hand-over
// into the input queue; closing the window is noted for the next wait to end the run.
#pragma once

#include <SDL.h>

#include "platform/hosts/desktop_window.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/key_mapping.h"
#include "platform/hosts/lesson.h"
#include "platform/hosts/window_messages.h"
#include "platform/hosts/window_mouse.h"
#include "platform/hosts/window_pacing.h"

// The parts of the window that events reach.
struct WindowParts {
    DesktopWindow& window;
    FramePacer& pacer;
    WindowMessages& messages;
    WindowMouse& mouse;
    Lesson& lesson;
    ShownPicture& shown;
};

class WindowEvents {
public:
    explicit WindowEvents(const WindowParts& windowParts) : parts(windowParts) {}

    // Everything SDL has received so far.
    void TakeAll();
    // One event.
    void Handle(const SDL_Event& e);
    // Whether the window has been closed.
    bool Closed() const { return closed; }

    // Full screen on or off (Alt-Enter, F11, --fullscreen); the picture is shown again.
    void SetFullscreen(bool on);

private:
    WindowParts parts;
    KeyTranslator translator;
    bool closed = false;

    // Closing, losing the focus, and whatever needs the picture again.
    void HandleWindowEvent(const SDL_WindowEvent& w);
    // A key press: the window's own keys act at once (held ones only once), others are
    // queued.
    void HandleKeyDown(const SDL_KeyboardEvent& k);
    // Alt-Enter and F11, with a message.
    void ToggleFullscreen();
    // Ctrl-F11 and Ctrl-F12; a message tells the new rate.
    void ChangeFps(int value);
};
