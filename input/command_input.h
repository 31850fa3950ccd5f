// Command input: one poll of the keyboard and the mouse per call, turned into one command
// code in AppState. Clicks on the key bar give the function keys' codes, clicks on the main
// menu give Enter; while a screen sets its parameters the poll also moves the row selection
// and steps values; F1 and Ctrl-F1 open the help window from here.
#pragma once

#include <cstdint>

#include "core/screen_codes.h"

// Left in AppState.command after the help window was shown: no command.
constexpr uint8_t HelpShownCommand = 31;

// The help topic the help window opens with for F1 on screen variant `variant`.
int16_t SectionHelpTopic(ScreenVariant variant);

// One poll. rowPitch 25 for the panel, 15 for the main menu; highestRow is the last row (or
// menu item) that can be selected; editing is set while parameters (or the menu) are set.
void ReadCommand(int16_t rowPitch, int16_t highestRow, bool editing);
// Polls until a key press or a click on the key bar arrives: the wait of a run's frame in step
// mode. highestRow is the screen's last selectable row, as for ReadCommand.
void WaitForStep(int16_t highestRow);
// Acts on an arrow code: Up and Down move the selection `row` with wrap-around, Right and
// Left step the selected value when valuesEditable is set.
void NavigateRows(uint8_t code, int16_t rowPitch, int16_t highestRow, bool valuesEditable,
                  int16_t& row);
// Shows the help window at `topic` and leaves AppState.command = HelpShownCommand.
void ShowHelp(int16_t topic);
