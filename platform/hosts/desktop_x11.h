// A guard for the desktop host on X11: the SDL of Debian 12 may send its wake-up message
// to a window that is being destroyed at the end of the run, and Xlib's default answer to
// the resulting error is to end the process with exit code 1.
#pragma once

// Makes that one error harmless; every other X error goes to the handler set before.
// Does nothing when SDL does not drive an X11 display.
void TolerateLateWakeupErrors();
