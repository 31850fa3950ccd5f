// The X11 error guard of the desktop host. SDL loads Xlib itself at run time, so the
// handler is installed through the library SDL already has loaded; nothing links Xlib.
#include "platform/hosts/desktop_x11.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

constexpr unsigned char SendEventRequest = 25;  // X_SendEvent
ErrorHandler previousHandler = nullptr;

// A message sent to a window that no longer exists is of no consequence.
int TolerantHandler(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == SendEventRequest) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

// Installs the handler once, after SDL has set up its X11 video driver.
void TolerateLateWakeupErrors()
{
    static bool installed = false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (installed || !driver || std::strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) {
        previousHandler = set(TolerantHandler);
        installed = true;
    }
}
