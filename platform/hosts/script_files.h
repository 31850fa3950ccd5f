// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts on the machine's disk: reading one before anything runs, and the files a headless
// script writes (the visual page of a `shot` line as a PNG, the state dump of a `state` line
// as JSON, the data export of an `export` line as CSV).
#pragma once

#include <string>
#include <vector>

#include "platform/hosts/script.h"

// Writes the file of a `shot`, `state` or `export` line; one that cannot be written ends the
// run with the usual I/O error code, naming the script's line, and so does an `export` when
// the screen has nothing to export.
void WriteScriptFile(const ScriptCommand& command);
// Reads and parses a script file ("-": standard input) before anything runs. A file that
// cannot be read, or a mistake in it (reported with its line), ends the program with exit
// code 64.
std::vector<ScriptCommand> LoadScriptOrExit(const std::string& file);
