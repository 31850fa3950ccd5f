// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's record, and the reset of the whole machine: each module puts its own part
// back, with what it keeps (the page generations count on, the hooks stay).
#include "platform/platform_state.h"

#include "platform/files.h"
#include "platform/graphics_internal.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_options.h"

PlatformStateRecord PlatformState;

// Every part of the machine as it is before the program starts.
void ResetPlatformState()
{
    ResetGraphicsState();
    ResetStrokedFonts();
    KeyboardClear();
    MouseDriverRestart();
    ReleaseAllBlocks();
    ResetProgramOptions();
}
