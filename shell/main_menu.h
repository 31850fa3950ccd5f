// The main menu: the animated main screen (oscillating spring, vibrating string, rotating
// palette, flashing selection) that returns the item the user chose, and the mouse-speed
// chooser behind F5.
#pragma once

#include <cstdint>

#include "input/command_input.h"
#include "input/section_layout.h"

// The main screen's tables: its key bar (HELP, MOUSE, ALT-X) and help topics.
extern const ScreenLayout MainMenuLayout;

// The distance of the menu's items: 15 pixels, less where more than seven must fit.
int16_t MenuItemPitch();
// The menu's items as the command input selects and clicks them.
ItemList MainMenuItems();

// The menu's texts: the demonstrations' items, then the end of the program.
void FillMenuItems();
// Moves the menu's highlight from item `from` to item `to`.
void MoveMenuHighlight(int16_t from, int16_t to);

// Builds the main screen and runs the menu until Enter or a click on an item (command 13,
// AppState.selectedRow the item) or Alt-X (command 45, extended). On return page 1 is clear
// and drawn, and the cursor is visible.
void ShowMainMenu();
// The animated loop of the menu; same results as ShowMainMenu.
void RunMenuLoop();
// Lets the user pick a mouse speed in the help window; leaves command 31 (no command).
void ChooseMouseSpeed();
