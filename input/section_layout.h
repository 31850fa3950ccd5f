// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the screen built last: the captions of the function-key bar, the main-menu
// texts, the big family word of the title box and the parameter rows of the panel with their
// defaults. Each screen declares its own tables (a ScreenLayout) beside its code;
// FillSectionLayout writes them into SectionLayout, the panel edits the rows and the
// simulations read their values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/texts.h"

constexpr int KeyCaptionCount = 10;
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

// The default of one parameter row. The symbols, units and formulas are bytes of the
// Kamenicky code page, the same in every language.
struct RowDefault {
    char symbol;
    char subscript;
    const char* unit;
    const char* unitExponent;
    double value;
    double scale;
    int16_t position;
    int16_t minPosition;
    int16_t maxPosition;
    int16_t zeroPosition;
    const char* scaleLabel;  // the tick texts, each the value it stands over
};

// One caption of the key bar: a word of the language's texts, or a formula that reads the
// same in every language (an empty one leaves the button bare).
struct KeyCaption {
    const char* formula;
    TextId word;
};

constexpr KeyCaption BareKey{"", TextId{}};
constexpr KeyCaption FormulaKey(const char* formula) { return {formula, TextId{}}; }
constexpr KeyCaption WordKey(TextId word) { return {nullptr, word}; }

// The captions that several screens share.
constexpr KeyCaption HelpCaption = WordKey(TextId::KeyHelp), StepCaption = WordKey(TextId::KeyStep),
                     GraphCaption = WordKey(TextId::KeyGraph), SetCaption = WordKey(TextId::KeySet),
                     StartCaption = WordKey(TextId::KeyStart),
                     ChangeCaption = WordKey(TextId::KeyChange),
                     ExitCaption = WordKey(TextId::KeyExit);

// Codes of the program's own signs in the rows' symbols and units.
constexpr char OmegaSign = '\xEA';         // ω
constexpr char CapitalOmegaSign = '\xE9';  // Ω
constexpr char DeltaSign = '\xEB';         // δ
constexpr char LambdaSign = '\xE7';        // λ
constexpr const char* PhaseUnit = "\x14";  // π: phases are set in multiples of it

// Everything a screen's tables hold, declared once beside the screen.
struct ScreenLayout {
    int16_t sectionCode;               // AppState.sectionCode while the screen is set up
    int16_t startHelpTopic;            // AppState.helpTopic when the screen is built
    int16_t screenHelpTopic;           // the topic F1 opens on this screen
    TextId familyWord = TextId{};      // the title box's word (none on the main screen)
    bool oscillator = false;           // sets the spring's stretch and the mass's offset
    bool endKeyOnBar = false;          // the tenth button is ALT-X and ends the program
    const RowDefault* rows = nullptr;  // rows 0 .. rowCount - 1 of the panel
    int16_t rowCount = 0;
    int16_t lastRow = 0;  // the last row the panel shows (the forced sweep's is below)
    KeyCaption keyCaptions[KeyCaptionCount];
};

// What the screen built last shows: its captions, menu, family word and rows.
struct SectionLayoutRecord {
    std::string keyCaptions[KeyCaptionCount];
    std::vector<std::string> menuItems;
    std::string familyWord;
    ParameterRow rows[ParameterRowCount];
    const ScreenLayout* layout = nullptr;  // the tables these came from
};

extern SectionLayoutRecord& SectionLayout;  // in input/input_state.h

// Writes the tables of `layout` and the screen's AppState fields; the main screen's menu
// items are the menu's to fill.
void FillSectionLayout(const ScreenLayout& layout);
// The topic F1 opens on the screen built last (the main screen's before any is built).
int16_t ScreenHelpTopic();
// The tenth button of the screen built last ends the program.
bool EndKeyOnBar();
