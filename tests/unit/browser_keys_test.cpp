// SPDX-License-Identifier: GPL-3.0-or-later
// The page's key events (key, code, modifiers) against the codes the program gets from the
// desktop for the same presses, and which presses are kept from the browser.
#include "platform/hosts/browser_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/keyboard.h"

// Checks how TranslateBrowserKey turns a browser key event into program keys, a host action and
// the decision to keep the event from the browser. A table covers single presses; further tests
// cover the fullscreen keys, the presses left to the browser and a held key. The translator is an
// object passed into each call, so the tests choose between a fresh one and one kept across a
// press and its repeats. PrintTo makes Google Test show a key as its code in failures, with "0:"
// before an extended one.
void PrintTo(const MappedKey& key, std::ostream* os)
{
    *os << (key.extended ? "0:" : "") << int(key.code);
}

namespace {

using namespace BrowserModifier;
constexpr MappedKey Ext(uint8_t scan) { return {true, scan}; }
constexpr MappedKey Chr(uint8_t code) { return {false, code}; }

// One press and what must come of it. An empty `expected` means that the program gets no key,
// which is separate from `suppressed`: a press can give nothing and still be kept from the
// browser.
struct PressCase {
    const char* name;
    const char* key;
    // The physical key by its position, while `key` is what the layout makes of it, as UTF-8 text.
    const char* code;
    unsigned modifiers;
    std::vector<MappedKey> expected;
    bool suppressed;
};

TEST(BrowserKeys, PressesGiveTheDesktopsCodes)
{
    // Several rows pin down which of the two names decides. Alt-X goes by the position, so it
    // works where the layout has "ч" on that key. The keypad's 8 goes by `key`: "ArrowUp" gives
    // the arrow, "8" the digit. A typed letter becomes one byte of the program's code page, as "č"
    // becomes 0x87. AltGr may come with Ctrl and Alt set as well and must still type its letter,
    // while Ctrl or Alt alone with a letter gives nothing, Alt-X excepted.
    const PressCase cases[] = {
        {"F1", "F1", "F1", 0, {Ext(ScanCode::F1)}, true},
        {"F5", "F5", "F5", 0, {Ext(ScanCode::F5)}, true},
        {"F10", "F10", "F10", 0, {Ext(ScanCode::F10)}, true},
        {"Ctrl-F1", "F1", "F1", Ctrl, {Ext(ScanCode::CtrlF1)}, true},
        {"Alt-F1", "F1", "F1", Alt, {Ext(ScanCode::AltF1)}, true},
        {"Shift-F1 gives nothing", "F1", "F1", Shift, {}, false},
        {"Alt-X", "x", "KeyX", Alt, {Ext(ScanCode::AltX)}, true},
        {"Alt-X with Shift held", "X", "KeyX", Alt | Shift, {Ext(ScanCode::AltX)}, true},
        {"Alt-X on a layout with another letter there",
         "ч",
         "KeyX",
         Alt,
         {Ext(ScanCode::AltX)},
         true},
        {"Alt and another letter stays the browser's", "d", "KeyD", Alt, {}, false},
        {"Up", "ArrowUp", "ArrowUp", 0, {Ext(ScanCode::Up)}, true},
        {"Down", "ArrowDown", "ArrowDown", 0, {Ext(ScanCode::Down)}, true},
        {"Left", "ArrowLeft", "ArrowLeft", 0, {Ext(ScanCode::Left)}, true},
        {"Right", "ArrowRight", "ArrowRight", 0, {Ext(ScanCode::Right)}, true},
        {"PgUp", "PageUp", "PageUp", 0, {Ext(ScanCode::PgUp)}, true},
        {"PgDn", "PageDown", "PageDown", 0, {Ext(ScanCode::PgDn)}, true},
        {"Home", "Home", "Home", 0, {Ext(ScanCode::Home)}, true},
        {"End", "End", "End", 0, {Ext(ScanCode::End)}, true},
        {"keypad 8 without Num Lock", "ArrowUp", "Numpad8", 0, {Ext(ScanCode::Up)}, true},
        {"keypad 8 with Num Lock", "8", "Numpad8", NumLock, {Chr('8')}, true},
        {"Enter", "Enter", "Enter", 0, {Chr(EnterKey)}, true},
        {"keypad Enter", "Enter", "NumpadEnter", NumLock, {Chr(EnterKey)}, true},
        {"Esc", "Escape", "Escape", 0, {Chr(EscKey)}, true},
        {"a letter", "a", "KeyA", 0, {Chr('a')}, true},
        {"a capital", "A", "KeyA", Shift, {Chr('A')}, true},
        {"space", " ", "Space", 0, {Chr(' ')}, true},
        {"a Slovak letter", "č", "Digit4", 0, {Chr(0x87)}, true},
        {"a letter typed with AltGr", "ľ", "Digit2", AltGraph | Ctrl | Alt, {Chr(0x8C)}, true},
        {"Ctrl and a letter", "b", "KeyB", Ctrl, {}, false},
        {"a character outside the code page", "€", "KeyE", AltGraph, {}, true},
        {"a modifier alone", "Control", "ControlLeft", Ctrl, {}, false},
        {"a key the program does not know", "Tab", "Tab", 0, {}, false},
    };
    for (const PressCase& c : cases) {
        // A new translator for each row, so that no press can affect the next.
        KeyTranslator translator;
        BrowserKeyResult result =
            TranslateBrowserKey(translator, c.key, c.code, c.modifiers, false);
        EXPECT_EQ(result.keys, c.expected) << c.name;
        EXPECT_EQ(result.suppressDefault, c.suppressed) << c.name;
        EXPECT_EQ(result.hostAction, HostKey::None) << c.name;
    }
}

TEST(BrowserKeys, FullscreenKeysAreTheHostsAndDoNotRepeat)
{
    // Shared by the first press and its repeat, as in a real run of events.
    KeyTranslator translator;
    for (auto [key, code, modifiers] : {std::tuple{"F11", "F11", 0u}, {"Enter", "Enter", Alt}}) {
        BrowserKeyResult first = TranslateBrowserKey(translator, key, code, modifiers, false);
        EXPECT_EQ(first.hostAction, HostKey::ToggleFullscreen) << key;
        EXPECT_TRUE(first.keys.empty()) << key;
        EXPECT_TRUE(first.suppressDefault) << key;
        // The last argument marks a repeat. Holding the key must not switch the screen back and
        // forth, yet the repeat is still kept from the browser.
        BrowserKeyResult held = TranslateBrowserKey(translator, key, code, modifiers, true);
        EXPECT_EQ(held.hostAction, HostKey::None) << key;
        EXPECT_TRUE(held.keys.empty()) << key;
        EXPECT_TRUE(held.suppressDefault) << key;
    }
}

TEST(BrowserKeys, DesktopScreenshotAndFrameRateKeysGiveNothingAndStayTheBrowsers)
{
    for (auto [key, modifiers] :
         {std::pair{"F12", 0u}, {"F12", Ctrl}, {"F11", Ctrl}, {"F10", Ctrl}}) {
        KeyTranslator translator;
        // Function keys have the same name as key and as code, so one string serves for both.
        BrowserKeyResult result = TranslateBrowserKey(translator, key, key, modifiers, false);
        EXPECT_TRUE(result.keys.empty()) << key << " " << modifiers;
        EXPECT_FALSE(result.suppressDefault) << key << " " << modifiers;
    }
}

// Unlike the fullscreen keys, a held arrow gives its key again at each repeat: the first round is
// the press, the other two are repeats.
TEST(BrowserKeys, HeldProgramKeysRepeat)
{
    KeyTranslator translator;
    for (int i = 0; i < 3; i++) {
        BrowserKeyResult result =
            TranslateBrowserKey(translator, "ArrowRight", "ArrowRight", 0, i > 0);
        EXPECT_EQ(result.keys, std::vector<MappedKey>{Ext(ScanCode::Right)});
    }
}

}  // namespace
