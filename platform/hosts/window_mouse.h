// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's mouse: by default the program's arrow stands where the pointer points
// (the desktop's own pointer hidden over the window) and every click counts; with the mouse
// captured (--mouse captured) the first click lets the window hold the pointer, whose motion
// then moves the arrow through the mouse driver at the program's mouse speed, until Ctrl-F10
// or a lost focus lets it go. While a lesson plays, motion only notes where the pointer is,
// and a click takes the program over.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/hosts/desktop_window.h"
#include "platform/hosts/lesson.h"
#include "platform/hosts/window_messages.h"

class WindowMouse {
public:
    // `absolute`: the arrow where the pointer points; else the pointer is captured.
    WindowMouse(bool absolute, DesktopWindow& window, Lesson& lesson, WindowMessages& messages);

    // Pointer motion: a position while absolute, mickeys while captured.
    void Motion(const SDL_MouseMotionEvent& m);
    // A button; one that is not captured yet captures the pointer first.
    void Button(const SDL_MouseButtonEvent& b);
    // Lets the pointer go; buttons held in the window are let go too.
    void Release();

    // Whether the arrow stands where the pointer points (also when capturing was refused).
    bool Absolute() const { return absolute; }

private:
    bool absolute;
    bool captured = false;
    uint16_t handButtons = 0;  // the buttons as the hand holds them (queued)
    DesktopWindow* window;
    Lesson* lesson;
    WindowMessages* messages;

    // The window holds the pointer; where it cannot, the arrow follows the pointer instead.
    void Capture();
};
