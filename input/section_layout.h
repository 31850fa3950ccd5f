// The per-screen tables: the captions of the function-key bar, the main-menu texts, the big
// family word of the title box and the parameter rows of the panel with their defaults.
// FillSectionLayout writes them for one screen; the panel edits the rows and the
// simulations read their values.
#pragma once

#include <cstdint>
#include <string>

#include "core/screen_codes.h"

constexpr int KeyCaptionCount = 10;
constexpr int MenuItemCount = 7;
constexpr int ParameterRowCount = 6;

// One parameter of the panel: value = (position - zeroPosition) / scale.
struct ParameterRow {
    double value = 0.0;        // the parameter in its physical unit
    double scale = 1.0;        // slider pixels per unit of value
    int16_t position = 0;      // slider position along the 350-pixel track
    int16_t maxPosition = 0;   // highest position allowed
    int16_t minPosition = 0;   // lowest position allowed
    int16_t zeroPosition = 0;  // position of the value 0
    char symbol = ' ';         // the quantity's letter
    char subscript = ' ';      // small character below right of the symbol, or a blank
    std::string unit;          // drawn right of the value box
    std::string unitExponent;  // drawn small and raised over the blank inside the unit
    std::string scaleLabel;    // tick texts above the track, blank-separated numbers of the unit
    std::string valueText;     // the value as last formatted for the value box
};

// What the screen built last shows: its captions, menu, family word and rows.
struct SectionLayoutRecord {
    std::string keyCaptions[KeyCaptionCount];
    std::string menuItems[MenuItemCount];
    std::string familyWord;
    ParameterRow rows[ParameterRowCount];
};

extern SectionLayoutRecord SectionLayout;

// Writes the tables and the screen's AppState fields for `section`; a number outside the
// sections changes nothing.
void FillSectionLayout(Section section);
