// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window: SDL's window, renderer and picture texture, full screen, and the way
// from window points to screen pixels.
#include "platform/hosts/desktop_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/hosts/desktop_x11.h"
#include "platform/hosts/picture_fit.h"
#include "platform/hosts/window_texts.h"

namespace {

// Whether the current OpenGL context draws on the processor (as under a virtual X server):
// SDL's own software renderer then costs a fraction of the time.
bool SoftwareOpenGl()
{
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext()) return false;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const char* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer") || std::strstr(name, "swrast"));
}

// The fastest renderer the machine really has; a renderer chosen through SDL_RENDER_DRIVER
// is left alone.
SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SoftwareOpenGl()) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

// The window size at start: twice the picture's height at 4:3 when the desktop has room,
// else the smallest size that keeps every column.
void InitialWindowSize(int& w, int& h)
{
    w = 640;
    h = 480;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 2 * ScreenHeight + 40 &&
        usable.w >= (2 * ScreenHeight * 4 + 1) / 3) {
        h = 2 * ScreenHeight;
        w = (h * 4 + 1) / 3;
    }
}

// Whether `name` is one of the comma-separated driver names of `list`, in any case.
bool NamedIn(const char* name, const char* list)
{
    if (!name || !list) return false;
    const size_t length = std::strlen(name);
    for (const char* item = list;; item++) {
        const char* end = std::strchr(item, ',');
        size_t itemLength = end ? size_t(end - item) : std::strlen(item);
        if (itemLength == length && SDL_strncasecmp(item, name, length) == 0) return true;
        if (!end) return false;
        item = end;
    }
}

}  // namespace

// A display in the environment, or a driver asked for by name.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* videoDriver)
{
    auto given = [](const char* value) { return value && value[0] != '\0'; };
    return given(display) || given(waylandDisplay) || given(videoDriver);
}

// The drivers that show nothing count only when asked for.
bool DriverShowsWindow(const char* chosen, const char* asked)
{
    if (!chosen) return false;
    bool invisible =
        SDL_strcasecmp(chosen, "offscreen") == 0 || SDL_strcasecmp(chosen, "dummy") == 0;
    return !invisible || NamedIn(chosen, asked);
}

// Two lines, each after the program's name, and SDL's words on a third.
void ExitWithoutDisplay(const char* reason)
{
    std::fprintf(stderr, "kmity: %s\nkmity: %s\n", WindowText(WindowTextId::WindowNoDisplay),
                 WindowText(WindowTextId::WindowNoDisplayHeadless));
    if (reason && reason[0] != '\0') std::fprintf(stderr, "kmity: SDL: %s\n", reason);
    std::exit(NoDisplayExitCode);
}

// Crisp pixels, and the desktop's compositor left on: a window among others.
bool DesktopWindow::Open(const char* askedDriver)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    TolerateLateWakeupErrorsFromStart();
    SDL_ClearError();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (!DriverShowsWindow(SDL_GetCurrentVideoDriver(), askedDriver)) {
        SDL_SetError("only the video driver '%s', which shows no window",
                     SDL_GetCurrentVideoDriver());
        return false;
    }
    int w, h;
    InitialWindowSize(w, h);
    // Hidden until its renderer is made: making one may replace the window by another.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(WindowText(WindowTextId::WindowTitle), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) return false;
    SDL_SetWindowMinimumSize(window, 640, 480);
    renderer = CreateRenderer(window);
    if (!renderer) return false;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, ScreenHeight);
    if (!texture) return false;
    SDL_ShowWindow(window);
    TolerateLateWakeupErrors();
    return true;
}

// The late wake-up of Debian 12's SDL may reach the window while it goes.
DesktopWindow::~DesktopWindow()
{
    if (texture) {
        TolerateLateWakeupErrors();
        SDL_DestroyTexture(texture);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

bool DesktopWindow::Fullscreen()
{
    return ownFullscreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// A window manager does it where one runs; on a bare X server the window is laid over the
// display and later put back where it stood.
bool DesktopWindow::SetFullscreen(bool on)
{
    if (on == Fullscreen()) return false;
    if (!on && ownFullscreen) {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
        SDL_SetWindowBordered(window, SDL_TRUE);
        ownFullscreen = false;
        return true;
    }
    if (!on || WindowManagerDoesFullscreen(window)) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        TolerateLateWakeupErrors();
        return true;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0)
        return true;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
    ownFullscreen = true;
    return true;
}

SDL_Rect DesktopWindow::PictureArea()
{
    int w, h;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    PictureRect r = FitPicture(w, h);
    return {r.x, r.y, r.width, r.height};
}

// Window coordinates scale to the renderer's output (larger on a high-density display).
bool DesktopWindow::WindowToScreen(int wx, int wy, int& x, int& y)
{
    int ww, wh, ow, oh;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (ww <= 0 || wh <= 0) return false;
    PictureRect r = FitPicture(ow, oh);
    if (r.width <= 0 || r.height <= 0) return false;
    OutputToScreen(r, int(long(wx) * ow / ww), int(long(wy) * oh / wh), x, y);
    return true;
}

// Black around the picture.
void DesktopWindow::Show(const uint8_t* rgb)
{
    SDL_UpdateTexture(texture, nullptr, rgb, ScreenWidth * 3);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst = PictureArea();
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}
