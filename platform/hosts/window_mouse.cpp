// SPDX-License-Identifier: GPL-3.0-or-later
// The window's mouse: pointer motion and buttons into the input queue, capture and release.
#include "platform/hosts/window_mouse.h"

#include "platform/hosts/desktop_input.h"

// The desktop's pointer is hidden over the window while the arrow follows it.
WindowMouse::WindowMouse(bool absoluteMouse, DesktopWindow& desktopWindow, Lesson& playing,
                         WindowMessages& windowMessages)
    : absolute(absoluteMouse), window(&desktopWindow), lesson(&playing), messages(&windowMessages)
{
    if (absolute) SDL_ShowCursor(SDL_DISABLE);
}

// While a lesson plays, only where the pointer stands is kept.
void WindowMouse::Motion(const SDL_MouseMotionEvent& m)
{
    if (absolute) {
        int x, y;
        if (!window->WindowToScreen(m.x, m.y, x, y)) return;
        if (lesson->playing)
            NoteLessonPointer(*lesson, x, y);
        else
            QueueInput({QueuedInput::Position, {}, x, y});
    } else if (lesson->playing) {
        return;
    } else if (captured && (m.xrel != 0 || m.yrel != 0)) {
        QueueInput({QueuedInput::Motion, {}, m.xrel, m.yrel});
    }
}

// The click that captures the pointer is the window's, not the program's; it still ends a
// lesson.
void WindowMouse::Button(const SDL_MouseButtonEvent& b)
{
    uint16_t bit = b.button == SDL_BUTTON_LEFT ? 1 : b.button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (bit == 0) return;
    if (!absolute && !captured) {
        if (b.type == SDL_MOUSEBUTTONDOWN) {
            if (lesson->playing) TakeOverLesson(*lesson, *messages);
            Capture();
        }
        return;
    }
    uint16_t now = b.type == SDL_MOUSEBUTTONDOWN ? (handButtons | bit) : (handButtons & ~bit);
    if (now == handButtons) return;
    HandUserInput(*lesson, *messages, {QueuedInput::Buttons, {}, 0, 0, now}, handButtons);
    handButtons = now;
}

void WindowMouse::Capture()
{
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
        absolute = true;
        SDL_ShowCursor(SDL_DISABLE);
        messages->Show(WindowMessage::MouseNotCaptured);
        return;
    }
    captured = true;
    messages->Show(WindowMessage::MouseCaptured);
}

// Nothing to do while the pointer is not held.
void WindowMouse::Release()
{
    if (absolute || !captured) return;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    captured = false;
    if (handButtons != 0) {
        HandUserInput(*lesson, *messages, {QueuedInput::Buttons, {}, 0, 0, 0}, handButtons);
        handButtons = 0;
    }
    messages->Show(WindowMessage::MouseReleased);
}
