// SPDX-License-Identifier: GPL-3.0-or-later
// The two display pages, the two palettes and their rotation, the installed 8 x 8 glyphs of
// codes 128..255 and the user font. AppState.activePage is the page being drawn.
#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "platform/graphics.h"

// The palettes as EGA values (rgbRGB): the main screen's and the demonstrations'.
extern const uint8_t TitlePalette[16];
extern const uint8_t SectionPalette[16];

// Advances an animation by one page: the other page becomes the drawn one and the cursor moves
// to the page the caller is about to show.
void FlipPage();
// Moves the mouse cursor to page `page`, hidden while it moves.
void MoveCursorToPage(int16_t page);
// Runs `draw` on both pages: on the page not being drawn first, then on the drawn one, which
// is left active. Curves and traces that must stay while the pages alternate go this way.
template <typename Draw>
void DrawOnBothPages(const Draw& draw)
{
    for (int k = 1; k <= 2; ++k) {
        SetActivePage((AppState.activePage + k) % 2);
        draw();
    }
}
// Copies the whole of page `page` onto the other page in bands; `page` stays the drawn page.
// The viewport must be the whole screen.
void CopyPage(int16_t page);
// Load the whole palette and remember it in AppState.paletteShadow.
void SetTitlePalette();
void SetSectionPalette();
// One step of the rotation of entries 1..8: each colour moves one entry up, 8 wraps to 1.
void CyclePalette();
// The program's own copy of the glyph table (all 256 codes); font 0 keeps the address of its
// glyph 128 for the rest of the run.
constexpr int UpperGlyphBufferSize = 2048;
extern uint8_t (&UpperGlyphBuffer)[UpperGlyphBufferSize];  // in core/core_state.h

// Copies the glyph table into the program's own buffer and makes its codes 128..255 the upper
// half of the 8 x 8 font.
void InstallUpperGlyphs();
// Names the user font to the graphics layer and keeps its number in AppState.userFont.
void InstallProgramUserFont();
