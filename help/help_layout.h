// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of one help page, for the help window and the help compiler alike: the page's
// bytes are read from where it begins, their marks switch links, highlighting, underlining,
// text styles and line breaks, words are measured in the program's fonts and wrapped at the
// right edge of the text area, and the page ends when the area is full or the topic ends.
// Nothing is drawn here: the help window draws the words where the layout puts them, and the
// help compiler checks with the same layout that every page of a topic can be shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Room for the pages of one topic and the links of one page.
constexpr int MaxHelpPages = 15;
constexpr int MaxHelpLinks = 15;

// The colours of a page's text.
constexpr int HelpTextColour = 15, HelpLinkColour = 10, HelpHighlightColour = 13;

// One link of a page.
struct HelpLink {
    int16_t x = 0;       // left end of the link's text on its line
    int16_t y = 0;       // baseline of that line
    int16_t width = 0;   // horizontal extent of the link's text
    std::string target;  // title of the topic the link leads to
};

// Where a page's bytes come from: the open help file, or (without a file) a text in memory,
// which reads as byte 26 past its end. Offsets are file positions, or indices of the text.
struct HelpSource {
    DataFile* file = nullptr;
    std::string_view text;
    int32_t at = 0;  // the next byte of the text
};

// One word as the page shows it.
struct HelpWord {
    int16_t x = 0, y = 0;  // left end and baseline
    int16_t width = 0;
    std::string bytes;  // the word and the separator that ends it, at most 30 bytes
    int32_t start = 0;  // offset of its first byte
    uint8_t style = 0;  // the style mark in force, 0 for the 8 x 8 font
    int colour = HelpTextColour;
    bool link = false, highlight = false, underline = false;
    bool wrapped = false;  // it did not fit after the word before it and begins a line
};

// One page laid out.
struct HelpPageLayout {
    std::vector<HelpWord> words;       // the words shown, in the order of the text
    HelpLink links[MaxHelpLinks + 1];  // entries 1 .. linkCount: the links the page offers
    int16_t linkCount = 0;
    uint8_t lastByte = 0;         // the byte that ended the page; 37 or 26: the topic ends here
    int32_t end = 0;              // offset just past that byte
    int32_t nextStart = 0;        // where the next page begins
    uint8_t style = 0;            // the style mark in force at the end of the page
    int colour = HelpTextColour;  // and the colour
    std::string heldWord;         // the word that did not fit on the page and begins the next
    int32_t heldStart = -1;       // its offset
    bool heldInsideSpan = false;  // the next page begins inside highlighted, underlined or
                                  // styled text
    // What the help compiler looks at beyond what the window records:
    int closedLinks = 0;         // links closed on the page, also those the table has no room for
    int32_t overflowAt = -1;     // the mark that closed the first link beyond the table's room
    int32_t repeatedAt = -1;     // the mark that closed a link to the target of the link before
    std::string repeatedTarget;  // that target
};

// Lays out the page that begins at offset `start` of `source` in a help window w wide and h
// high, with `lineHeight` in force; the page's line-height commands change it.
HelpPageLayout LayOutHelpPage(HelpSource& source, int32_t start, int16_t& lineHeight, int16_t w,
                              int16_t h);

// Selects the text style of a style mark (0: the 8 x 8 font at size 1), in which a word is
// measured and drawn.
void SetHelpTextStyle(uint8_t style);
