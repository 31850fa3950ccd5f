// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the instruments keep from one call to the next, in one record with one reset:
// the graphs the screen publishes and the run's model time.
#pragma once

#include <vector>

#include "instruments/published_graphs.h"

struct InstrumentsStateRecord {
    std::vector<PublishedGraph> graphs;
    double modelTime = 0.0;  // s, of the latest frame drawn
    int slowdown = 1;        // the run is this many times slower than real time
};

extern InstrumentsStateRecord InstrumentsState;

// Every part back to its start value.
void ResetInstrumentsState();
