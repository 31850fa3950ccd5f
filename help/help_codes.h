// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the help file that are not text: the marks of a topic's title and of the
// file's end, the marks that switch links, highlighting, underlining and the text styles, the
// line break, the 8-pixel step and the line-height command. The program reads them, the help
// compiler writes them.
#pragma once

#include <cstdint>

constexpr uint8_t HelpTitleMark = 37;        // "%": opens and closes a topic's title
constexpr uint8_t HelpEndMark = 26;          // ends the file
constexpr uint8_t HelpLinkMark = 2;          // before and after a link's text
constexpr uint8_t HelpHighlightMark = 4;     // before and after highlighted text
constexpr uint8_t HelpLineFeed = 10;         // after each line break; does nothing
constexpr uint8_t HelpLineBreak = 13;        // the pen goes to the start of the next line
constexpr uint8_t HelpSerifMark = 15;        // triplex at full width, 2/7 high
constexpr uint8_t HelpTallMark = 16;         // triplex at half width, 4/7 high
constexpr uint8_t HelpUnderlineMark = 19;    // before and after underlined text
constexpr uint8_t HelpSuperscriptMark = 20;  // the small font, raised 6 pixels
constexpr uint8_t HelpSubscriptMark = 22;    // the small font, lowered 2 pixels
constexpr uint8_t HelpBigMark = 29;          // triplex at full width, 4/7 high
constexpr uint8_t HelpStepMark = 141;        // moves the pen 8 pixels right
constexpr uint8_t HelpHardSpace = 0xFF;      // a space that does not end a word (in titles)

// The line-height command: "@" right after a mark, then six bytes, of which the one at
// HelpCommandChoice chooses the distance between lines.
constexpr uint8_t HelpCommandMark = 64;
constexpr int HelpCommandLength = 6;
constexpr int HelpCommandChoice = 3;

// The choice byte of a line height of 8, 12 or 16 pixels.
constexpr uint8_t HelpLineHeightChoice(int pixels)
{
    return pixels == 16 ? '3' : pixels == 12 ? '4' : '6';
}

// The line height a choice byte gives, or 0 when the choice leaves the height as it is.
constexpr int16_t HelpLineHeightOfChoice(uint8_t choice)
{
    return choice == '3' ? 16 : choice == '4' ? 12 : choice == '6' ? 8 : 0;
}

// Whether a byte is a mark: never drawn, it formats the text.
constexpr bool IsHelpMark(uint8_t b)
{
    return b <= 25 || (b >= 27 && b <= 31) || b == HelpStepMark;
}

// Whether a byte ends a word and belongs to it.
constexpr bool IsHelpSeparator(uint8_t b) { return b == ' ' || b == '-' || b == '_'; }
