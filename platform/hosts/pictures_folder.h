// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's screenshots (F12) go: the folder the command line names, else the
// user's pictures folder as the desktop names it (XDG), else ~/Pictures; never the data
// folder or wherever the program happened to be started. The window's data exports
// (Shift-F12) go into the documents folder, found the same way (else ~/Documents).
#pragma once

#include <filesystem>
#include <string>

// What the pictures folder is found from: the environment's values (nullptr when unset).
struct PicturesEnvironment {
    const char* home;         // HOME
    const char* configHome;   // XDG_CONFIG_HOME
    const char* picturesDir;  // XDG_PICTURES_DIR
    const char* documentsDir = nullptr;  // XDG_DOCUMENTS_DIR
};

// The environment of this process.
PicturesEnvironment ProcessPicturesEnvironment();

// The folder for screenshots: `shotDir` when not empty; else XDG_PICTURES_DIR; else the
// XDG_PICTURES_DIR line of user-dirs.dirs in XDG_CONFIG_HOME (or ~/.config); else
// ~/Pictures. Empty when there is neither a folder given nor a home.
std::filesystem::path PicturesFolder(const std::string& shotDir, const PicturesEnvironment& env);
// The folder for data exports: XDG_DOCUMENTS_DIR; else the XDG_DOCUMENTS_DIR line of
// user-dirs.dirs in XDG_CONFIG_HOME (or ~/.config); else ~/Documents. Empty without a home
// when neither names one.
std::filesystem::path DocumentsFolder(const PicturesEnvironment& env);
