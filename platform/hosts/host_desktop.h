// The desktop host: an SDL2 window showing the visual page at 4:3.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/host_options.h"

// Opens the window. When no display can be opened it returns a host that marks graphics as
// unavailable, so the first drawing ends the program with a message naming --headless.
std::unique_ptr<Host> CreateDesktopHost(const HostOptions& options);

// The frame pacing the window runs with under these options.
FramePacer DesktopFramePacer(const HostOptions& options, PacerClock& clock);
