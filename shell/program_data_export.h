// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data export: the graphs the demonstration on the screen publishes, as CSV
// under the program's name and the demonstration's (instruments/data_export.h).
#pragma once

#include <string>

// The export of what the screen shows now; false outside the demonstrations and when no
// graph has samples (always under --classic, where nothing is published).
bool BuildProgramDataExport(std::string& text);
// Hands BuildProgramDataExport to the platform's data export; the program's start-up calls
// it.
void RegisterProgramDataExport();
