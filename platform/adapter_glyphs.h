// SPDX-License-Identifier: GPL-3.0-or-later
// The display adapter's own 8 x 8 glyphs for codes 0..127 (font 0's lower half): 8 bytes
// per glyph, top row first, most significant bit leftmost. Generated from data/ by the build.
#pragma once

#include <cstdint>

extern const uint8_t AdapterGlyphs[1024];
