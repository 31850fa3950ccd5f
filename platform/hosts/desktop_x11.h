// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop host needs from X11 beyond SDL. A guard: the SDL of Debian 12 may send its
// wake-up message to a window that is being destroyed at the end of the run, and Xlib's
// default answer to the resulting error is to end the process with exit code 1. And a
// question: whether a window manager runs that carries out full-screen requests; on a bare
// X server nobody does, and the host puts its window over the screen itself.
#pragma once

struct SDL_Window;

// Makes that one error harmless; every other X error goes to the handler in force before.
// The first, before SDL starts (SDL puts back the handler it found when it closes its
// displays, which is when the error comes); nothing without a named X display.
void TolerateLateWakeupErrorsFromStart();
// Again after SDL calls that may put a handler of their own in place, and before the window
// goes. Does nothing when SDL does not drive an X11 display.
void TolerateLateWakeupErrors();

// Whether full screen can be left to the window manager: true unless SDL drives an X11
// display on which no window manager announces full-screen windows (_NET_WM_STATE_FULLSCREEN
// among the _NET_SUPPORTED of a live _NET_SUPPORTING_WM_CHECK window).
bool WindowManagerDoesFullscreen(SDL_Window* window);
