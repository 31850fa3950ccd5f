// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the help layer keeps from one call to the next, in one record with one reset;
// each part keeps its name as a reference into the record, declared in the part's header.
//
//   HelpIndex    help/help_index.h    the topics of the help file
//   HelpFile     help/help_index.h    the help file, open for the whole run
//   HelpDialog   help/help_dialog.h   the open help window: page, links, history, the screen
//                                     area saved under it
#pragma once

#include "help/help_dialog.h"
#include "help/help_index.h"
#include "platform/files.h"

struct HelpStateRecord {
    HelpIndexRecord helpIndex;
    DataFile helpFile;
    HelpDialogState helpDialog;
};

extern HelpStateRecord HelpState;

// Closes the help file and puts every part back to its start value.
void ResetHelpState();
