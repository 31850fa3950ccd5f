// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop of every demonstration screen: its frame, the set-up of its parameters, the
// runs it starts with its run keys (single steps, F5 and F8), F6 and the graph's wait, F7,
// F9, F10 and Alt-X. Each screen supplies what differs in its description.
#pragma once

#include "screens/screen_description.h"

// The screen, from its frame to F10 or Alt-X (left in AppState.command, extended).
void RunDemonstration(const ScreenDescription& screen);
// The current command ends a run of the screen.
bool EndsRun(const ScreenDescription& screen);
// The parts of a run's frames that every screen shares: the start (the pointer's pace, the
// run's mode on the key bar), a frame's poll (in single steps it then waits for a key or a
// click on the key bar; F5 and F8 switch between single steps and running on) and the end.
void BeginFrames(const ScreenDescription& screen);
void PollFrame(const ScreenDescription& screen);
void EndFrames(const ScreenDescription& screen);

// Runs frames until a key that ends the run: `beforePoll` (a screen that shows the previous
// frame first), the frame's poll, then `drawFrame`.
template <class DrawFrame, class BeforePoll>
void RunFrames(const ScreenDescription& screen, DrawFrame&& drawFrame, BeforePoll&& beforePoll)
{
    BeginFrames(screen);
    do {
        beforePoll();
        PollFrame(screen);
        drawFrame();
    } while (!EndsRun(screen));
    EndFrames(screen);
}

// Runs frames that draw all of themselves after the poll.
template <class DrawFrame>
void RunFrames(const ScreenDescription& screen, DrawFrame&& drawFrame)
{
    RunFrames(screen, drawFrame, [] {});
}

// Entering a screen as the defaults key F7 rebuilds it: the command it leaves until the first
// poll (a screen's `enter`, or part of it).
void EnterAsDefaultsKey();
// The current command is one of the screen's run keys.
bool IsRunKey(const ScreenDescription& screen);
