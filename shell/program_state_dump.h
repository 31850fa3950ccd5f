// SPDX-License-Identifier: GPL-3.0-or-later
// The program's part of the state dump: the state record under its field names and the
// parameter rows of the panel.
#pragma once

#include <nlohmann/json.hpp>

// Writes the program's fields into `dump`.
void FillProgramStateDump(nlohmann::json& dump);
// Hands FillProgramStateDump to the state dump; the program's start-up calls it.
void RegisterProgramStateDump();
