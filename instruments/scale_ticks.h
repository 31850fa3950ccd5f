// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of a scale: values a clear step apart (1, 2, 5 × 10^n), as many as the pixels
// leave room for, each standing on the pixel of its value.
#pragma once

#include <vector>

#include "instruments/published_graphs.h"

struct Tick {
    double value;
    int pixel;
};

struct ScaleTicks {
    double step = 0.0;  // the values' step; 0 with no tick
    std::vector<Tick> ticks;
};

// The ticks of `scale` on the pixels `from` .. `to` (either order), at least `leastSpacing`
// pixels apart.
ScaleTicks TicksOf(const PictureScale& scale, int from, int to, int leastSpacing);
