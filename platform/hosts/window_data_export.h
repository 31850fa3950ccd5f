// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's data export (Shift-F12): what the screen's graphs hold, as the
// program's CSV, written as kmity-001.csv, kmity-002.csv, ... (the first free number, as the
// pictures are named) into the user's documents folder, which is made when it is missing. A
// recording names the file; its headless replay writes the same export under that name.
#pragma once

#include <string>

#include "platform/hosts/pictures_folder.h"
#include "platform/hosts/window_messages.h"

// What Shift-F12 did: the file's path when it was written, else the folder it was meant for
// (empty when there is none); `nothing` when the screen had nothing to export.
struct WindowDataExport {
    bool written = false;
    bool nothing = false;
    std::string path;
    std::string folder;
};

// Writes the export into the documents folder that `env` gives.
WindowDataExport WriteWindowDataExport(const PicturesEnvironment& env);

// Shift-F12 at the poll it was queued for: the export written, and a message with its path,
// or with why there is none.
void TakeWindowDataExport(WindowMessages& messages);
