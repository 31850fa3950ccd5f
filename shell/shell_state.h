// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the shell keeps from one call to the next, in one record with one reset.
//
//   PictureFile   shell/title_screen.h   the picture file while the main screen is built
#pragma once

#include "platform/files.h"

struct ShellStateRecord {
    DataFile pictureFile;
};

extern ShellStateRecord ShellState;

// Closes the picture file and puts every part back to its start value.
void ResetShellState();
