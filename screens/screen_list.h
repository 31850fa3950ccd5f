// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstrations the program offers, in the order of the main menu.
#pragma once

#include <span>

#include "screens/screen_description.h"

// Every demonstration screen, top to bottom of the main menu; the menu's last item, the end of
// the program, follows them.
extern const std::span<const ScreenDescription* const> DemonstrationScreens;
