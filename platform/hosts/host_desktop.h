// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop host: the Host calls over the window's parts, each in a file of its own: the
// window and full screen (desktop_window.h), its events (window_events.h), messages
// (window_messages.h), mouse (window_mouse.h), pictures (window_pictures.h), pacing
// (window_pacing.h, frame_pacer.h) and lessons (lesson.h). Input is taken in whenever the host
// runs and handed to the program at keyboard polls through the input queue, with the timing of
// the headless host's scripts.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/hosts/desktop_window.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/host_options.h"

// Opens the window. When there is no display to open it on, it says so and how to run
// headless instead, and ends the program with NoDisplayExitCode.
std::unique_ptr<Host> CreateDesktopHost(const HostOptions& options);

// The frame pacing the window runs with under these options.
FramePacer DesktopFramePacer(const HostOptions& options, PacerClock& clock);
