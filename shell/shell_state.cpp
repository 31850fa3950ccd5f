// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's state and the names the program knows its parts by.
#include "shell/shell_state.h"

#include "shell/title_screen.h"

ShellStateRecord ShellState;

DataFile& PictureFile = ShellState.pictureFile;

void ResetShellState()
{
    FileClose(PictureFile);
    ShellState = ShellStateRecord{};
}
