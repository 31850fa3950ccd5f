// SPDX-License-Identifier: GPL-3.0-or-later
// The input recorder of the desktop host (--record FILE): every input the program receives
// is written in the script language of the headless host, with the keyboard polls that
// passed between inputs, so that a headless replay goes through the same run.
#pragma once

#include <string>

#include "platform/hosts/key_mapping.h"

// Starts recording into `path`; false when the file cannot be created.
bool RecorderStart(const std::string& path);
bool RecorderActive();

// Inputs carried out at the current poll. A key uses up the poll; the pointer, the buttons
// and shots and exports take effect at once.
void RecordKey(const MappedKey& key);
void RecordMove(int x, int y);
void RecordLeftButton(bool down);
void RecordRightButton(bool down);
void RecordShot(const std::string& file);
// The window's frame rate is `fps` from this poll on (written only when it changes; a
// recording starts at the nominal rate).
void RecordFrameRate(int fps);
void RecordExport(const std::string& file);
// The current poll is over.
void RecordPollEnd();
// The run is over: the polls since the last input are written, then `quit` when the window
// was closed, and the file is closed.
void RecorderFinish(bool windowClosed);

// The script's name of a key ("F1", "Alt-X", "a", "č"), or "" when the script has none.
std::string ScriptKeyName(const MappedKey& key);
