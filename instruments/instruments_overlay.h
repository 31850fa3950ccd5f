// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments over the picture: the scales of the published graphs, the slowdown caption,
// the values under the pointer, the pinned marker and the measurement, drawn on the overlay
// page after every poll of the command input. The pointer's presses on a graph are theirs:
// a click pins a marker, a drag measures; F6 and F7 clear both. Nothing of it under --classic.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Hands the command input the instruments' poll observer (at start-up).
void InstallInstruments();
// Leaving a screen: no graph, marker or measurement, the model time back at its start, and
// the overlay cleared.
void ClearInstruments();
// The observer's two halves, as the polls call them.
bool InstrumentsSeePointer(int16_t x, int16_t y, uint16_t buttons);
void InstrumentsAfterPoll(uint8_t command, bool extended, bool editing);
// Draws the overlay again if what it shows has changed since it was drawn.
void DrawInstruments();
// Clears what the overlay shows (nothing is drawn again until the next poll).
void EraseOverlay();
// No marker, no measurement, no press under way on a graph.
void ForgetPointerMarks();

// A quantity by its symbol (UTF-8) and its value in SI units (NaN: no value there).
using NamedValue = std::pair<std::string, double>;
// The values under the pointer as the latest poll saw it; false when it is on no graph.
bool PointerReadout(std::vector<NamedValue>& values);
// The measurement: "d" + the horizontal symbol and "d" + the measured quantity's symbol;
// false when nothing is measured.
bool CurrentMeasurement(std::vector<NamedValue>& values);
