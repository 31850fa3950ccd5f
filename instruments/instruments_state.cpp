// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' state record and its reset.
#include "instruments/instruments_state.h"

InstrumentsStateRecord InstrumentsState;

void ResetInstrumentsState() { InstrumentsState = InstrumentsStateRecord(); }
