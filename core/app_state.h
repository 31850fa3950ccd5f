// SPDX-License-Identifier: GPL-3.0-or-later
// The one program-wide record of state that every screen reads and writes.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

// The mouse speed the program starts with (1 fastest .. 12 slowest).
constexpr int16_t DefaultMouseSpeed = 3;

struct AppStateRecord {
    uint8_t command = 0;             // the last command code (see the command input)
    bool extended = false;           // command holds an extended (scan) code
    bool inputEvent = false;         // a key or a click arrived since the screen cleared it
    bool stepMode = false;           // a run advances one frame per key; forced: sixth-frame mark
    int16_t selectedRow = 0;         // selected parameter row, or highlighted menu item 0..6
    int16_t sectionCode = 0;         // the screen (and its variant) as its tables number it
    int16_t lastRow = 0;             // index of the section's last parameter row
    int16_t helpTopic = 0;           // context help topic for Ctrl-F1
    bool dampingOnly = false;        // rows below 3 cannot be selected
    int16_t activePage = 0;          // the display page being drawn, 0 or 1
    uint8_t paletteShadow[16] = {};  // copy of the loaded palette
    int16_t userFont = 0;            // font number of the user font
    // Base of the mouse's mickey ratio, 1..12.
    int16_t mouseSpeed = DefaultMouseSpeed;
    bool mousePresent = false;  // results of the mouse reset; nothing reads them
    uint16_t mouseButtons = 0;
    int16_t graphDriver = VgaDriver;
    int16_t graphMode = VgaMode640x350;
    int16_t springStretch = 0;      // static extension of the spring in pixels
    int16_t massOffset = 0;         // displacement of the drawn mass in pixels
    int16_t figureLength = 0;       // spring length to show after a change
    int16_t drawnFigureLength = 0;  // the spring length last drawn
    int16_t sweepStep = 0;          // slider positions per step of the frequency sweep
};

// Part of the core layer's state (core/core_state.h).
extern AppStateRecord& AppState;
