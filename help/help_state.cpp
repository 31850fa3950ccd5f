// SPDX-License-Identifier: GPL-3.0-or-later
// The help layer's state and the names the program knows its parts by.
#include "help/help_state.h"

HelpStateRecord HelpState;

HelpIndexRecord& HelpIndex = HelpState.helpIndex;
DataFile& HelpFile = HelpState.helpFile;
HelpDialogState& HelpDialog = HelpState.helpDialog;

void ResetHelpState()
{
    FileClose(HelpFile);
    HelpState = HelpStateRecord{};
}
