// SPDX-License-Identifier: GPL-3.0-or-later
// What the program has drawn, in a few numbers: the change counts of both pages, the palette
// and the visual page. A host compares the mark of two polls to know whether the program drew
// in between (an animation) or only polled (it waits, so the host may sleep).
#pragma once

#include <cstdint>

#include "platform/graphics.h"

struct DrawingMark {
    uint32_t generations[PageCount] = {};
    uint8_t palette[16] = {};
    int visualPage = 0;
    bool operator==(const DrawingMark&) const = default;
};

// The mark of the drawing state now.
inline DrawingMark CurrentDrawingMark()
{
    DrawingMark m;
    for (int p = 0; p < PageCount; p++) m.generations[p] = PageGeneration(p);
    GetPalette(m.palette);
    m.visualPage = GetVisualPage();
    return m;
}
