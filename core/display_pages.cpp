// SPDX-License-Identifier: GPL-3.0-or-later
// Page protocol, palettes, the palette rotation of the main menu, the glyphs of codes
// 128..255 and the user font.
#include "core/display_pages.h"

#include <cstring>

#include "core/app_state.h"
#include "core/mouse.h"
#include "core/upper_glyphs.h"
#include "platform/files.h"
#include "platform/graphics.h"

// Entries 1..8 of the title palette are a symmetric ramp that the rotation runs as a wave;
// entries 9..15 are the same in both palettes.
const uint8_t TitlePalette[16] = {
    0x00, 0x3F, 0x1B, 0x0B, 0x19, 0x09, 0x19, 0x0B, 0x1B, 0x07, 0x38, 0x3C, 0x3E, 0x39, 0x14, 0x3F,
};
const uint8_t SectionPalette[16] = {
    0x00, 0x38, 0x23, 0x07, 0x18, 0x19, 0x0B, 0x35, 0x03, 0x07, 0x38, 0x3C, 0x3E, 0x39, 0x14, 0x3F,
};


// The other page becomes the drawn one; the cursor goes to the page about to be shown.
void FlipPage()
{
    AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
    MoveCursorToPage(static_cast<int16_t>((AppState.activePage + 1) % 2));
    SetActivePage(AppState.activePage);
}

// The driver draws the cursor on one page; it is taken off before the page changes.
void MoveCursorToPage(int16_t page)
{
    MouseHide();
    MouseSetPage(page);
    MouseShow();
}

// A whole page is larger than one image block may be, so it goes over in five bands of 70 rows.
void CopyPage(int16_t page)
{
    const int other = (page + 1) % 2;
    for (int k = 0; k < 5; ++k) {
        const int top = 70 * k;
        SetActivePage(page);
        const unsigned size = ImageSize(0, top, 639, top + 69);
        void* band = AllocateBlock(size, "CopyPage");
        GetImage(0, top, 639, top + 69, band);
        SetActivePage(other);
        PutImage(0, top, band, size);
        ReleaseBlock(band);
        SetActivePage(page);
    }
}

// Loads all 16 entries and keeps the copy that the rotation works from.
static void LoadPalette(const uint8_t values[16])
{
    SetAllPalette(values);
    std::memcpy(AppState.paletteShadow, values, 16);
}

// The palette of the main screen.
void SetTitlePalette() { LoadPalette(TitlePalette); }

// The palette of the demonstration screens.
void SetSectionPalette() { LoadPalette(SectionPalette); }

// Moves entries 1..7 one place up and the old entry 8 to entry 1, from the shadow copy.
void CyclePalette()
{
    const uint8_t wrapped = AppState.paletteShadow[8];
    for (int k = 8; k >= 2; --k) {
        SetPalette(k, AppState.paletteShadow[k - 1]);
        AppState.paletteShadow[k] = AppState.paletteShadow[k - 1];
    }
    SetPalette(1, wrapped);
    AppState.paletteShadow[1] = wrapped;
}

// Copies exactly the 2048 bytes of the table, then hands over the address of glyph 128.
void InstallUpperGlyphs()
{
    std::memcpy(UpperGlyphBuffer, UpperGlyphTable, sizeof UpperGlyphBuffer);
    SetUpperGlyphs(UpperGlyphBuffer + 128 * 8);
}

// The user font file is read by the graphics layer when the font is first selected.
void InstallProgramUserFont()
{
    AppState.userFont = static_cast<int16_t>(InstallUserFont("cs08a.fnt"));
}
