// SPDX-License-Identifier: GPL-3.0-or-later
// The reset of the program's state, layer by layer from the top.
#include "shell/program_state.h"

#include "core/core_state.h"
#include "help/help_state.h"
#include "input/input_state.h"
#include "instruments/instruments_state.h"
#include "platform/platform_state.h"
#include "screens/screens_state.h"
#include "shell/shell_state.h"

void ResetProgramState()
{
    ResetShellState();
    ResetScreensState();
    ResetInstrumentsState();
    ResetInputState();
    ResetHelpState();
    ResetCoreState();
    // The help window's saved screen area, if a run ended while it was open, goes back here.
    ResetPlatformState();
}
