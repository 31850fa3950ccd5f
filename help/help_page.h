// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one page of a help topic inside the open help window: the page is laid out from
// the help file (help_layout.h), its words are drawn in their colours and text styles, and
// the links of the page and the start of the next page are recorded.
#pragma once

#include <cstdint>
#include <string>

#include "help/help_layout.h"

// What the dialog and the page drawing share.
struct HelpPageState {
    int16_t topic = 0;                          // topic shown (index into HelpIndex)
    int16_t page = 1;                           // page shown, from 1
    int32_t pageStarts[MaxHelpPages + 1] = {};  // entries 1 .. 15: where each page begins
    int16_t lineHeight = 8;                     // distance between lines in pixels
    std::string heading;                        // title of the topic shown
    HelpLink links[MaxHelpLinks + 1];           // entries 1 .. 15: the links of the page shown
    int16_t linkCount = 0;
    uint8_t lastByte = 0;  // last byte read; 37 or 26: the topic ends here
};

// Draws page `state.page` of topic `state.topic` into the help window (the viewport is the
// window, w wide and h high, `colour` its background) and updates the links, the link count,
// the last byte and the start of the next page.
void RenderHelpPage(HelpPageState& state, int16_t w, int16_t h, int colour);
