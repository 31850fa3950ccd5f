// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: a type-ahead buffer with the old BIOS meaning of codes. Reading gives a
// character code, or 0 followed by the scan code of an extended key.
#pragma once

#include <deque>

#include <cstdint>

// Scan codes of the extended keys the program knows.
namespace ScanCode {
constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
                  F10 = 68, CtrlF1 = 94, AltF1 = 104, AltX = 45, Up = 72, Left = 75, Right = 77,
                  Down = 80, PgUp = 73, PgDn = 81, Home = 71, End = 79;
}
constexpr uint8_t EnterKey = 13, EscKey = 27;

// Is a key waiting? One call is one keyboard poll: the host first takes in what has
// happened (and, headless, carries out the script up to this poll).
bool KeyPressed();
// Takes the next code from the buffer, waiting through the host while it is empty.
uint8_t ReadKey();

// Host side: a character key (its code page value, not 0), or an extended key (0 and the
// scan code, queued as one key).
void KeyboardPushCharacter(uint8_t code);
void KeyboardPushExtended(uint8_t scanCode);
// Number of codes waiting (an extended key counts two) and emptying the buffer (tests).
int KeyboardPending();
void KeyboardClear();

// One key in the buffer: a character code, or 0 and a scan code.
struct KeyEntry {
    uint8_t character;
    uint8_t scanCode;
};

// What the keyboard keeps (part of the platform's state, platform/platform_state.h).
struct KeyboardBuffer {
    std::deque<KeyEntry> buffer;
    bool scanCodeWaiting = false;  // after an extended key's 0, its scan code
    uint8_t waitingScanCode = 0;
};
