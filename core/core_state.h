// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the core layer keeps from one call to the next, in one record with one reset.
// The program names its parts as they always were (AppState, SineTable, ...): each name is
// a reference into the record, declared in the part's own header.
//
//   AppState            core/app_state.h        the program-wide record of state
//   SineTable           core/sine_table.h       -sin(k 15 degrees), built at start-up
//   SpringPoints        core/spring_figure.h    the corners of the spring's polyline
//   UpperGlyphBuffer    core/display_pages.h    the installed 8 x 8 glyphs of codes 128..255
//   MouseReadRegisters  core/mouse.h            the register block of the mouse reads
#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"

struct CoreStateRecord {
    AppStateRecord appState;
    double sineTable[SineTableSize] = {};
    SpringPoint springPoints[SpringPointCount] = {};
    uint8_t upperGlyphBuffer[UpperGlyphBufferSize] = {};
    MouseRegisters mouseReadRegisters;
};

extern CoreStateRecord CoreState;

// Every part back to its start value.
void ResetCoreState();
