// The desktop host: an SDL2 window showing the visual page at 4:3.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/host_options.h"

// The exit code of a start without a display (the usual code of a service not available).
constexpr int NoDisplayExitCode = 69;

// Opens the window. When there is no display to open it on, it says so and how to run
// headless instead, and ends the program with NoDisplayExitCode.
std::unique_ptr<Host> CreateDesktopHost(const HostOptions& options);

// Whether a window may be tried: the environment names a display (X or Wayland), or
// SDL_VIDEODRIVER names the driver to use.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* videoDriver);
// Whether SDL's video driver `chosen` shows a window: its offscreen and dummy drivers show
// nothing and serve only when SDL_VIDEODRIVER (`asked`, a comma-separated list) names them.
bool DriverShowsWindow(const char* chosen, const char* asked);

// The frame pacing the window runs with under these options.
FramePacer DesktopFramePacer(const HostOptions& options, PacerClock& clock);
