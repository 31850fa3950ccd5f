// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's type-ahead buffer. Like the old BIOS buffer it holds 15 keys and drops what
// comes while it is full; an extended key is one entry that reads as 0 and then its scan code.
#include "platform/keyboard.h"

#include <cstddef>
#include <deque>

#include "platform/host.h"
#include "platform/platform_state.h"

namespace {

constexpr size_t BufferKeys = 15;

// The buffer and the scan code still to be read after an extended key's 0.
std::deque<KeyEntry>& Buffer = PlatformState.keyboard.buffer;
bool& ScanCodeWaiting = PlatformState.keyboard.scanCodeWaiting;
uint8_t& WaitingScanCode = PlatformState.keyboard.waitingScanCode;

// Whether anything can be read without waiting.
bool AnythingToRead() { return ScanCodeWaiting || !Buffer.empty(); }

// Adds a key unless the buffer is full.
void Push(KeyEntry entry)
{
    if (Buffer.size() < BufferKeys) Buffer.push_back(entry);
}

}  // namespace

// One keyboard poll through the host, then the answer.
bool KeyPressed()
{
    CurrentHost().Poll();
    return AnythingToRead();
}

// The next code; the host is asked to wait while there is none.
uint8_t ReadKey()
{
    while (!AnythingToRead()) CurrentHost().WaitForInput();
    if (ScanCodeWaiting) {
        ScanCodeWaiting = false;
        return WaitingScanCode;
    }
    KeyEntry entry = Buffer.front();
    Buffer.pop_front();
    if (entry.character != 0) return entry.character;
    ScanCodeWaiting = true;
    WaitingScanCode = entry.scanCode;
    return 0;
}

// A character key; code 0 would read as an extended key and is not a character.
void KeyboardPushCharacter(uint8_t code)
{
    if (code != 0) Push({code, 0});
}

// An extended key: 0 and its scan code.
void KeyboardPushExtended(uint8_t scanCode) { Push({0, scanCode}); }

// Codes waiting to be read.
int KeyboardPending()
{
    int count = ScanCodeWaiting ? 1 : 0;
    for (const KeyEntry& entry : Buffer) count += entry.character != 0 ? 1 : 2;
    return count;
}

// Forgets every key.
void KeyboardClear()
{
    Buffer.clear();
    ScanCodeWaiting = false;
    WaitingScanCode = 0;
}
