// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop of every demonstration screen: its frame, the set-up of its parameters, the
// runs it starts with its run keys (single steps, F5 and F8), F6 and the graph's wait, F7,
// F9, F10 and Alt-X. Each screen supplies what differs in its description.
#pragma once

#include <functional>

#include "screens/screen_description.h"

// The screen, from its frame to F10 or Alt-X (left in AppState.command, extended).
void RunDemonstration(const ScreenDescription& screen);
// Runs frames until a key that ends the run: each frame polls once (in single steps it then
// waits for a key or a click on the key bar), F5 and F8 switch between single steps and
// running on, and `drawFrame` draws it. `beforePoll`, when given, comes first in each frame.
void RunFrames(const ScreenDescription& screen, const std::function<void()>& drawFrame,
               const std::function<void()>& beforePoll = nullptr);
// Entering a screen as the defaults key F7 rebuilds it: the command it leaves until the first
// poll (a screen's `enter`, or part of it).
void EnterAsDefaultsKey();
// The current command ends a run of the screen.
bool EndsRun(const ScreenDescription& screen);
// The current command is one of the screen's run keys.
bool IsRunKey(const ScreenDescription& screen);
