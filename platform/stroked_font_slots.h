// SPDX-License-Identifier: GPL-3.0-or-later
// The stroked fonts the graphics layer holds: each read from its bytes, in numbered slots
// (part of the platform's state, platform/platform_state.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One font read from its bytes; the pointers point into `owned` or into registered memory.
struct StrokedFont {
    char name[5] = {};
    int first = 0;
    int count = 0;
    int top = 0;
    int descent = 0;
    const uint8_t* offsets = nullptr;   // 2 bytes per glyph
    const uint8_t* advances = nullptr;  // 1 byte per glyph
    const uint8_t* strokes = nullptr;
    size_t strokeBytes = 0;
    std::vector<uint8_t> owned;
};

// A numbered font: registered from memory, or a user font read from its file when first used.
struct FontSlot {
    char name[5] = {};
    bool fromFile = false;
    bool loadTried = false;
    std::unique_ptr<StrokedFont> font;
};
