// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 parts of the desktop host. SDL loads Xlib itself at run time, so the few Xlib calls
// go through the library SDL already has loaded; nothing links Xlib.
#include "platform/hosts/desktop_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using InternAtom = Atom (*)(Display*, const char*, Bool);
using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                  unsigned long*, unsigned long*, unsigned char**);
using Free = int (*)(void*);
using Sync = int (*)(Display*, Bool);

constexpr unsigned char SendEventRequest = 25;  // X_SendEvent
ErrorHandler previousHandler = nullptr;
bool askingWindowManager = false;  // errors of the questions below are answers, not faults

// A message sent to a window that no longer exists is of no consequence; nor is a question
// about a window manager's window that has gone.
int TolerantHandler(Display* display, XErrorEvent* error)
{
    if (askingWindowManager) return 0;
    if (error->error_code == BadWindow && error->request_code == SendEventRequest) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

// The Xlib that SDL has loaded, or nullptr.
void* LoadedXlib() { return dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD); }

// Whether SDL drives an X11 display.
bool SdlOnX11()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

// The Xlib calls the window manager question needs.
struct Xlib {
    InternAtom internAtom;
    GetWindowProperty getWindowProperty;
    Free free;
    Sync sync;
};

// The values (32-bit items) of a window's property of one type; empty when it has none.
std::vector<unsigned long> Property(const Xlib& x, Display* display, Window window, Atom name,
                                    Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    int status = x.getWindowProperty(display, window, name, 0, 1024, False, type, &actualType,
                                     &format, &count, &after, &data);
    if (status == Success && actualType == type && format == 32 && data)
        values.assign(reinterpret_cast<unsigned long*>(data),
                      reinterpret_cast<unsigned long*>(data) + count);
    if (data) x.free(data);
    return values;
}

// Puts the tolerant handler in force in `xlib`. The handler it finds the first time is the one
// other errors go on to: SDL's own handler passes errors on to the one that was in force when
// SDL started, which may be this one, so it must never be the one found later.
void InstallTolerantHandler(void* xlib)
{
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (!set) return;
    ErrorHandler found = set(TolerantHandler);
    if (found != TolerantHandler && !previousHandler) previousHandler = found;
}

}  // namespace

// Before SDL starts: SDL closes its displays at the end with the handler put back that was in
// force when it started, and a late wake-up's error comes then. Loads Xlib for it (SDL would
// load it anyway) when a display is named.
void TolerateLateWakeupErrorsFromStart()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] == '\0') return;
    if (void* xlib = dlopen("libX11.so.6", RTLD_NOW)) InstallTolerantHandler(xlib);
}

// After SDL has set up its X11 video driver, and again after SDL calls that may put a handler
// of their own in place (fullscreen among them) and before the window goes.
void TolerateLateWakeupErrors()
{
    if (!SdlOnX11()) return;
    if (void* xlib = LoadedXlib()) InstallTolerantHandler(xlib);
}

// Asks the root window, as window managers following the desktop's conventions answer.
bool WindowManagerDoesFullscreen(SDL_Window* window)
{
    if (!SdlOnX11()) return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* lib = LoadedXlib();
    if (!lib) return true;
    Xlib x{reinterpret_cast<InternAtom>(dlsym(lib, "XInternAtom")),
           reinterpret_cast<GetWindowProperty>(dlsym(lib, "XGetWindowProperty")),
           reinterpret_cast<Free>(dlsym(lib, "XFree")),
           reinterpret_cast<Sync>(dlsym(lib, "XSync"))};
    if (!x.internAtom || !x.getWindowProperty || !x.free || !x.sync) return true;
    TolerateLateWakeupErrors();

    Display* display = info.info.x11.display;
    Window root = DefaultRootWindow(display);
    Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom supported = x.internAtom(display, "_NET_SUPPORTED", False);
    Atom fullscreen = x.internAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    askingWindowManager = true;
    std::vector<unsigned long> manager = Property(x, display, root, check, XA_WINDOW);
    // A window manager that has ended may leave the root's property behind, not its window.
    bool live =
        !manager.empty() && Property(x, display, Window(manager[0]), check, XA_WINDOW) == manager;
    bool announces = false;
    if (live) {
        for (unsigned long atom : Property(x, display, root, supported, XA_ATOM))
            announces = announces || atom == fullscreen;
    }
    x.sync(display, False);
    askingWindowManager = false;
    return announces;
}
