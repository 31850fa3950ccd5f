// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program keeps from one call to the next, layer by layer, each layer's in one
// record with one reset, and the reset that puts all of it, and the machine under it, back as
// a fresh start finds it. Tests, the soak and the fuzz targets start each run from
// ResetProgramState.
//
//   CoreState      core/core_state.h        AppState, the sine table, the spring's points,
//                                           the upper glyphs, the mouse's register block
//   HelpState      help/help_state.h        the help file, its index, the help window
//   InputState     input/input_state.h      the screen's tables, the panel's coupling
//   ScreensState   screens/screens_state.h  the wave particles, the forced sweep, the key
//                                           bar's run mode
//   ShellState     shell/shell_state.h      the picture file
//
// The platform's state is listed in platform/platform_state.h.
#pragma once

// Closes the program's files, puts every layer's record back to its start value and then
// resets the platform (ResetPlatformState). The host and the file source stay installed.
void ResetProgramState();
