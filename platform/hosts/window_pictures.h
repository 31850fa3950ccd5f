// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's pictures (F12): the visual page as the window shows it, at 4:3 with
// each picture row three rows tall and without the cursor and the messages, written as
// kmity-001.png, kmity-002.png, ... (the first free number) into the pictures folder, which is
// made when it is missing. A recording names the file; its headless replay writes the
// program's own 640 x 350 pixels under that name.
#pragma once

#include <filesystem>
#include <string>

#include "platform/hosts/window_messages.h"

// What F12 did: the picture's path when it was written, else the folder it was meant for
// (empty when there is none).
struct WindowPicture {
    bool written = false;
    std::string path;
    std::string folder;
};

// Writes the picture into `shotDir` (given on the command line) or, when that is empty, the
// user's pictures folder.
WindowPicture WriteWindowPicture(const std::filesystem::path& shotDir);

// The first free name kmity-NNN.png in `dir`.
std::string FreeShotName(const std::filesystem::path& dir);
// The first free name kmity-NNN.EXTENSION in `dir` (the pictures' numbering, for other files).
std::string FreeNumberedName(const std::filesystem::path& dir, const char* extension);

// F12 at the poll it was queued for: the picture written, and a message with its path or
// with why there is none.
void TakeWindowPicture(const std::filesystem::path& shotDir, WindowMessages& messages);
