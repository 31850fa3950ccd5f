// SPDX-License-Identifier: GPL-3.0-or-later
// The core layer's state and the names the program knows its parts by.
#include "core/core_state.h"

CoreStateRecord CoreState;

AppStateRecord& AppState = CoreState.appState;
double (&SineTable)[SineTableSize] = CoreState.sineTable;
SpringPoint (&SpringPoints)[SpringPointCount] = CoreState.springPoints;
uint8_t (&UpperGlyphBuffer)[UpperGlyphBufferSize] = CoreState.upperGlyphBuffer;
MouseRegisters& MouseReadRegisters = CoreState.mouseReadRegisters;

void ResetCoreState() { CoreState = CoreStateRecord{}; }
