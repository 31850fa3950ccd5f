// SPDX-License-Identifier: GPL-3.0-or-later
// The program's 8 x 8 glyph table: 256 glyphs of 8 bytes (top row first, most significant
// bit leftmost); codes 128..255 are installed as font 0's upper half. Generated from data/.
#pragma once

#include <cstdint>

extern const uint8_t UpperGlyphTable[2048];
