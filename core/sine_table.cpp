// SPDX-License-Identifier: GPL-3.0-or-later
// Storage and construction of the shared sine table.
#include "core/sine_table.h"

#include <cmath>
#include <numbers>


// Fills every entry with the negated sine of its multiple of 15 degrees.
void BuildSineTable()
{
    const double step = std::numbers::pi / 12;  // one table step, 15 degrees in radians
    for (int k = 0; k < SineTableSize; ++k) SineTable[k] = -std::sin(k * step);
}
