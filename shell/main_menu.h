// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the animated main screen (oscillating spring, vibrating string, rotating
// palette, flashing selection) that returns the item the user chose, and the mouse-speed
// chooser behind F5.
#pragma once

// Builds the main screen and runs the menu until Enter or a click on an item (command 13,
// AppState.selectedRow the item) or Alt-X (command 45, extended). On return page 1 is clear
// and drawn, and the cursor is visible.
void ShowMainMenu();
// The animated loop of the menu; same results as ShowMainMenu.
void RunMenuLoop();
// Lets the user pick a mouse speed in the help window; leaves command 31 (no command).
void ChooseMouseSpeed();
