// SPDX-License-Identifier: GPL-3.0-or-later
// Command input: one poll of the keyboard and the mouse per call, turned into one command
// code in AppState. Clicks on the key bar give the function keys' codes; while a screen sets
// its parameters the poll also moves the row selection and steps values, and a screen that
// offers a list of items instead (the main menu) hands the poll the list, whose clicks give
// Enter; F1 and Ctrl-F1 open the help window from here.
#pragma once

#include <cstdint>

// Left in AppState.command after the help window was shown: no command.
constexpr uint8_t HelpShownCommand = 31;

// A list of items that a poll selects from instead of the panel's rows: where its items are
// drawn and answer a click, and how its highlight moves. Up and Down move the selection, a
// click on an item selects it and gives Enter; the values of the panel stay untouched.
struct ItemList {
    int16_t left, top, right, bottom;     // the viewport its items are drawn in (screen pixels)
    int16_t clickLeft, clickRight;        // a click answers with x strictly between these
    int16_t firstTop, itemHeight, pitch;  // item i answers from y firstTop + pitch i on, for
                                          // itemHeight more rows
    void (*moveHighlight)(int16_t from, int16_t to);
};

// What the program above the input (the instruments) sees of every poll. `pointer` gets the
// pointer as the poll read it, before the poll acts on the buttons: true when the press is the
// observer's (it began on something the observer handles), and the poll then takes no click,
// drag or key-bar button from it. `afterPoll` comes at the end of the poll with the command a
// key or a key-bar click gave in it (0 for none) and whether the poll was editing. Either may
// be null. `beforePoll` comes first, before the host takes input in (and, headless, carries out
// the script's lines, shots included): what the screen drew since the last poll is then
// shown with what the observer draws over it.
struct PollObserver {
    bool (*pointer)(int16_t x, int16_t y, uint16_t buttons) = nullptr;
    void (*afterPoll)(uint8_t command, bool extended, bool editing) = nullptr;
    void (*beforePoll)() = nullptr;
};
void SetPollObserver(PollObserver observer);

// One poll of the panel. rowPitch is the panel's row pitch; highestRow is the last row that
// can be selected; editing is set while parameters are set.
void ReadCommand(int16_t rowPitch, int16_t highestRow, bool editing);
// One poll of a list of items: highestItem is the last that can be selected; editing is set
// while the list takes the selection keys and clicks.
void ReadItemCommand(const ItemList& list, int16_t highestItem, bool editing);
// Polls until a key press or a click on the key bar arrives: the wait of a run's frame in step
// mode. highestRow is the screen's last selectable row, as for ReadCommand.
void WaitForStep(int16_t highestRow);
// Acts on an arrow code in the panel: Up and Down move the selection `row` with wrap-around,
// Right and Left step the selected value.
void NavigateRows(uint8_t code, int16_t rowPitch, int16_t highestRow, int16_t& row);
// The first row the panel lets a user select.
int16_t FirstSelectableRow();
// Shows the help window at `topic` and leaves AppState.command = HelpShownCommand.
void ShowHelp(int16_t topic);
