// The files a headless script writes: the visual page of a `shot` line as a PNG, the state
// dump of a `state` line as JSON.
#pragma once

#include "platform/hosts/script.h"

// Writes the file of a `shot` or `state` line; one that cannot be written ends the run with
// the usual I/O error code, naming the script's line.
void WriteScriptFile(const ScriptCommand& command);
