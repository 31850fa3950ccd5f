// SPDX-License-Identifier: GPL-3.0-or-later
// The stroked fonts built into the program (registered at start-up, nothing read from disk):
// triplex and small, in the stroked font format of docs/stroked-font-format.md. Generated
// from data/ by the build.
#pragma once

#include <cstddef>
#include <cstdint>

extern const uint8_t TriplexFontData[];
extern const size_t TriplexFontSize;
extern const uint8_t SmallFontData[];
extern const size_t SmallFontSize;
