// SPDX-License-Identifier: GPL-3.0-or-later
// The host: whatever shows the visual page and delivers input (the desktop window, a headless
// script, the browser page). The platform's waits all go through it, so the program never
// blocks anywhere else, and it never sees which host it runs under.
//
// What each call may do:
//   - Poll, WaitForInput and Delay are the only calls that take input in and the only ones
//     that may end the run: each may throw HostClosed (the window was closed, the script has
//     ended) and nothing else. Input reaches the program only at Poll and WaitForInput,
//     through the keyboard buffer and the mouse driver (the window and the page hand over at
//     most one key or one button change a poll, as a script's lines do).
//   - Milliseconds and VisualPageChanged never throw and hand the program no input.
//     VisualPageChanged may wait for a frame slot and take events in for a later poll.
//   - Whatever a host adds over the picture (a cursor, messages) it paints into its own copy
//     of the picture, never into the program's pages.
//
// HostClosed is caught by the program's entry (ProgramMain's own shut-down), and a close that
// gets past it by the host's main, where it counts as a normal end (exit code 0).
//
// What a new host must provide besides this class, before it calls ProgramMain
// (platform/hosts/main.cpp and host_browser.cpp do all of it):
//   - the page hook: SetHost(&host), which also routes every change of the visual page to
//     VisualPageChanged (SetVisualPageHook);
//   - the file source: SetFileSource (platform/file_source.h) with the place the data files
//     come from, and SetDataSearchDirectories where there are several;
//   - the error report: the run-time error line goes to standard output (platform/files.h,
//     WriteTextLine) and the process ends with its number; the host must let the user see
//     that line and the exit code;
//   - the state dump: BuildStateDump (platform/state_dump.h) wherever the host offers one to
//     scripts or tests (the headless host's `state` line);
//   - the language and classic mode: SetLanguage (platform/language.h) and SetClassicMode
//     (platform/program_options.h) from the host's options, before the program starts;
//   - and after the program: SetHost(nullptr) and SetFileSource(nullptr).
#pragma once

#include <cstdint>

#include "platform/clock.h"

class Host {
public:
    virtual ~Host() = default;
    // One keyboard poll: take in pending events (headless: carry out the script up to the
    // next poll). May throw HostClosed.
    virtual void Poll() = 0;
    // Nothing to read: wait for the next event or frame slot, then poll. May throw HostClosed.
    virtual void WaitForInput() = 0;
    // A pause of the program; input that comes meanwhile waits for the next poll. May throw
    // HostClosed.
    virtual void Delay(unsigned milliseconds) = 0;
    // Milliseconds since the host started (virtual in headless runs). Never throws.
    virtual uint64_t Milliseconds() = 0;
    // The visual page changed: pace and present (at the next poll or pause at the latest).
    // Never throws.
    virtual void VisualPageChanged(int page) = 0;
    // The frames a second a run is shown at (headless: a poll is one frame at the nominal
    // rate). Never throws.
    virtual int FrameRate() { return NominalFrameRate; }
};

// Thrown out of a wait when the window is closed or the script has ended; the program's
// entry catches it and runs its normal shut-down.
struct HostClosed {};

void SetHost(Host* host);
// The current host; a headless host with no script when none was set (tests).
Host& CurrentHost();
