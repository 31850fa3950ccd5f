// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the command that the last poll of the command input left in AppState, shared by
// the screens. The codes themselves are the keyboard's scan codes (platform/keyboard.h); a
// click on the key bar gives the same code as its function key.
#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "platform/keyboard.h"

// True when the command is the extended code `code`: a function key, a key-bar click or Alt-X.
inline bool IsCommand(uint8_t code) { return AppState.extended && AppState.command == code; }

// True when the command leaves a demonstration: F10 back to the menu, Alt-X to the end.
inline bool IsLeavingCommand() { return IsCommand(ScanCode::F10) || IsCommand(ScanCode::AltX); }
