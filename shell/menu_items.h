// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's items and tables: its key bar and help topics, the items' texts (the
// demonstrations of the list, then the end of the program), where they stand and answer
// clicks, and how the highlight moves between them.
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

// The highest item: the end of the program, below the demonstrations.
int16_t EndItem();
// The Ctrl-F1 topic of menu item `item`.
int16_t ItemHelpTopic(int16_t item);
// The menu's texts: the demonstrations' items, then the end of the program.
void FillMenuItems();
// Moves the menu's highlight from item `from` to item `to`.
void MoveMenuHighlight(int16_t from, int16_t to);
