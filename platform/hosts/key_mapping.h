// SPDX-License-Identifier: GPL-3.0-or-later
// Key mapping of the desktop host: SDL key presses and typed text become the codes of the
// keyboard buffer (a character of the Kamenicky code page, or 0 and a scan code), and the
// keys the host keeps for itself are told apart so that they never reach the program.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of the keyboard buffer: a character code, or an extended key's scan code.
struct MappedKey {
    bool extended;
    uint8_t code;
    bool operator==(const MappedKey&) const = default;
};

// The keys the desktop host keeps for itself.
enum class HostKey {
    None,
    ToggleFullscreen,
    Screenshot,
    DataExport,
    SlowerFrameRate,
    FasterFrameRate,
    ReleaseMouse
};

// Which host action a key press asks for (None: the key may belong to the program).
HostKey ClassifyHostKey(SDL_Keycode sym, uint16_t mod);

// What a key press gives the program. Printable keys give nothing here: their characters
// arrive as text input. `swallowText` says that the text SDL sends for this press (Alt-X
// also arrives as the text "x") must be dropped.
struct KeyPress {
    bool hasKey;
    MappedKey key;
    bool swallowText;
};
KeyPress MapKeyPress(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod);

// The characters of a UTF-8 text in the program's code page; characters without a code
// (and control characters) are left out.
std::vector<uint8_t> MapText(std::string_view utf8);

// The code a typed character gives (printable ASCII and the Czech and Slovak letters of the
// code page), or 0 for a character that no key types.
uint8_t TypedCode(char32_t c);
// A typed code written as UTF-8 (empty for codes that no key types).
std::string TypedCodeUtf8(uint8_t code);

// Turns a stream of key-down and text-input events into buffer entries, dropping the text
// that belongs to a key press already turned into a code.
struct KeyTranslator {
    bool dropText = false;
};
void TranslateKeyDown(KeyTranslator& translator, const SDL_KeyboardEvent& event,
                      std::vector<MappedKey>& out);
void TranslateTextInput(KeyTranslator& translator, const SDL_TextInputEvent& event,
                        std::vector<MappedKey>& out);
