// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses of a web page (the KeyboardEvent's key, code and modifier state) turned into
// the same key-down and text-input events the desktop host gets from SDL, so that the
// browser host maps every key exactly like the desktop and knows which presses the page
// must keep from the browser (no help page on F1, no reload on F5, no scrolling on arrows).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/hosts/key_mapping.h"

// The modifier state of a page's key event, as bits.
namespace BrowserModifier {
constexpr unsigned Shift = 1, Ctrl = 2, Alt = 4, AltGraph = 8, NumLock = 16, Meta = 32;
}

// The desktop's view of one press: the key-down event, and the text it types (if any).
struct BrowserKeyEvents {
    SDL_KeyboardEvent down;
    bool hasText;
    SDL_TextInputEvent text;
};
BrowserKeyEvents BrowserKeyToSdl(std::string_view key, std::string_view code, unsigned modifiers,
                                 bool repeat);

// What one press gives: codes for the keyboard buffer, the desktop host's action it asks
// for, and whether the browser's own action for it must be suppressed.
struct BrowserKeyResult {
    std::vector<MappedKey> keys;
    HostKey hostAction;
    bool suppressDefault;
};
BrowserKeyResult TranslateBrowserKey(KeyTranslator& translator, std::string_view key,
                                     std::string_view code, unsigned modifiers, bool repeat);
