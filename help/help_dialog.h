// SPDX-License-Identifier: GPL-3.0-or-later
// The modal help window: shows help topics as paged hypertext over the current screen, lets
// the user page, select and follow links, go back along followed links and read the help on
// the window itself, and restores the screen beneath when it closes. The same window serves
// as a choice list (the mouse-speed chooser reads back the topic chosen).
#pragma once

#include <cstdint>

#include "help/help_page.h"
#include "platform/graphics.h"

// Depth of the history of followed links.
constexpr int MaxHelpHistory = 50;

// Topics the window itself uses.
constexpr int16_t HelpOnHelpTopic = 38;
constexpr int16_t MouseSpeedTopic = 39;

// The speed chooser's choices are topics 40 (slowest, speed 12) .. 51 (fastest, speed 1).
constexpr int16_t FirstSpeedTopic = 40, LastSpeedTopic = 51;
// The mouse speed that a choice of the chooser stands for: 12 at the first, 1 at the last.
constexpr int16_t MouseSpeedOfTopic(int16_t topic)
{
    return static_cast<int16_t>(LastSpeedTopic + 1 - topic);
}

// A place left in the help: the page starts, the page and the topic.
struct HelpPlace {
    int32_t pageStarts[MaxHelpPages + 1] = {};
    int16_t page = 1;
    int16_t topic = 0;
};

// The state of the open window.
struct HelpDialogState {
    HelpPageState shown;                               // the topic and page on view
    int16_t left = 0, top = 0, width = 0, height = 0;  // the window on the screen
    int colour = 0;                                    // its background
    int16_t selectedLink = 0;                          // 0: none, else 1 .. link count
    HelpPlace history[MaxHelpHistory + 1];             // entries 1 .. level - 1 are in use
    int16_t level = 1;
    bool helpOnHelp = false;    // the help on the window is shown
    HelpPlace helpOnHelpPlace;  // where to return from it
    void* under = nullptr;      // the screen area saved under the window while it is open
    unsigned underSize = 0;
    int savedColour = 0;  // the drawing settings to restore when it closes
    FillSettings savedFill = {};
};

extern HelpDialogState& HelpDialog;  // in help/help_state.h

// Opens the window at (left, top), w by h pixels in `colour`, on display page `page`, with
// topic `topic`; runs until the user closes it, restores the screen and the drawing settings
// and hands back in `topic` the topic shown last. It is the three steps below in a row.
void ShowHelpDialog(int16_t left, int16_t top, int16_t w, int16_t h, int colour, int16_t page,
                    int16_t& topic);

// Opens the window: shows page `page`, confines the mouse to the window, saves the screen area
// under it, draws the frame and the buttons and takes `topic` to its first page.
void OpenHelpDialog(int16_t left, int16_t top, int16_t w, int16_t h, int colour, int16_t page,
                    int16_t topic);
// Takes the open window to page 1 of `topic`, with no history of followed links.
void StartHelpTopic(int16_t topic);
// One step of the open window: draws the page on view, waits for one navigation step and
// applies it; false when the step closes the window.
bool HelpDialogStep();
// Steps the open window until a step closes it.
void RunHelpDialog();
// Puts the screen under the window back, frees the mouse and restores the drawing settings;
// returns the topic shown last.
int16_t CloseHelpDialog();
// Gives back the saved screen area without drawing it, when the run ends while the window is
// open (the window closed, the script ended).
void AbandonHelpDialog();
// Waits for one navigation step of the open window and applies it; returns the command byte
// that ends the wait (27 close, 81 show the new page or topic, 73 previous page, 59 help).
uint8_t WaitHelpInput();
// Shows link `newLink` as selected and link `oldLink` (when above 0) as not selected.
void HighlightLink(int16_t newLink, int16_t oldLink, int colour);
