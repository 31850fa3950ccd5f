// SPDX-License-Identifier: GPL-3.0-or-later
// The state dump: a JSON object with the program's state, written by the headless host's
// `state` command. The program supplies its own part (its state record and parameter rows);
// the platform adds the visual page, the palette and the mouse.
#pragma once

#include <nlohmann/json.hpp>

using StateDumpProvider = void (*)(nlohmann::json& dump);
void SetStateDumpProvider(StateDumpProvider provider);
// The whole dump as it stands now.
nlohmann::json BuildStateDump();
