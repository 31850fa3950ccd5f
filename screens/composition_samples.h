// SPDX-License-Identifier: GPL-3.0-or-later
// The samples the composition screens publish, one row of their graph's table for each model
// time drawn: runs that draw their curves over the same times (the three curves of the
// parallel composition, a trace drawn again) share their rows instead of repeating them.
#pragma once

#include <cstddef>

// Sets `value` in column `column` of graph `graph`'s row of model time `t`; a time not in the
// table yet gets a row of its own, in time order, with no value (NaN) in its other columns.
// Nothing happens for a graph or a column not published.
void SetSample(size_t graph, double t, size_t column, double value);
// The number of equal steps that divide a move of `pixels` into steps of at most `longest`
// pixels (at least one).
int StepsFor(double pixels, double longest);
