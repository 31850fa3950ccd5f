// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop host's window: an SDL2 window titled with the program's name in the run's
// language, that shows a 640 x 350 RGB picture at 4:3 with crisp pixels, goes full screen and
// back (by the window manager where one runs, by itself on a bare X server), and maps window
// points to screen pixels. Where no window can be shown it says so and ends the program.
#pragma once

#include <SDL.h>

#include <cstdint>

// The exit code of a start without a display (the usual code of a service not available).
constexpr int NoDisplayExitCode = 69;

// Whether a window may be tried: the environment names a display (X or Wayland), or
// SDL_VIDEODRIVER names the driver to use.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* videoDriver);
// Whether SDL's video driver `chosen` shows a window: its offscreen and dummy drivers show
// nothing and serve only when SDL_VIDEODRIVER (`asked`, a comma-separated list) names them.
bool DriverShowsWindow(const char* chosen, const char* asked);

// Says on standard error that there is no display and how to run headless, in the run's
// language, then SDL's own reason when it gave one (`reason` empty or null: none), and ends
// the program with NoDisplayExitCode.
[[noreturn]] void ExitWithoutDisplay(const char* reason = nullptr);

class DesktopWindow {
public:
    DesktopWindow() = default;
    // Closes the window and SDL.
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Starts SDL's video and opens the window at its size of the start; false when no window
    // can be shown (SDL's drivers that show nothing count only when `askedDriver`, the value
    // of SDL_VIDEODRIVER, names them).
    bool Open(const char* askedDriver);

    // Whether the window fills the screen, by its own doing or the window manager's.
    bool Fullscreen();
    // Full screen on the desktop's own mode, or back to the window; false when it is so
    // already. The picture must then be shown again.
    bool SetFullscreen(bool on);

    // A point of the window (in window coordinates) as a screen pixel; false while the
    // window has no size.
    bool WindowToScreen(int wx, int wy, int& x, int& y);
    // Puts a 640 x 350 RGB picture into the window, centred at 4:3.
    void Show(const uint8_t* rgb);

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool ownFullscreen = false;  // the window is laid over the display by itself
    SDL_Rect windowed{};         // where the window stood before that

    // The picture's rectangle in the renderer's output.
    SDL_Rect PictureArea();
};
