// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop keys and typed text against the codes the program expects in its keyboard buffer.
#include "platform/hosts/key_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace {

// Zero-initialises the whole event, so repeat, state, window and timestamp stay 0 and a case
// differs only in scancode, keycode and modifiers.
SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event TextInput(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field holds 32 bytes with the terminator, and a longer string is cut without a
    // word. The 16 Slovak letters take 2 bytes each, 32 in all, so the cases split them over two
    // events of 16 bytes; in one event the last letter would be broken.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

// Feeds events in order through one translator, as the host does.
std::vector<MappedKey> Translate(const std::vector<SDL_Event>& events)
{
    // One translator serves the whole sequence, because a key press can decide what becomes of the
    // text after it: Alt-X must swallow its "x". A new one for each call keeps the cases
    // independent.
    KeyTranslator translator;
    std::vector<MappedKey> out;
    for (const SDL_Event& e : events) {
        if (e.type == SDL_KEYDOWN)
            TranslateKeyDown(translator, e.key, out);
        else
            TranslateTextInput(translator, e.text, out);
    }
    return out;
}

// Readable failures: "0:45" for an extended key, "65" for a character.
}  // namespace
// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so the namespace is closed around it. The cast to int matters too: a uint8_t would be
// streamed as a raw character.
void PrintTo(const MappedKey& key, std::ostream* os)
{
    *os << (key.extended ? "0:" : "") << int(key.code);
}
namespace {

constexpr MappedKey Ext(uint8_t scan) { return {true, scan}; }
constexpr MappedKey Chr(uint8_t code) { return {false, code}; }

// The events go in order through a new translator, and expected is the complete output: an empty
// list means that nothing at all may reach the buffer.
struct PressCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<MappedKey> expected;
};

TEST(KeyMapping, PressesAndTextGiveTheBufferCodes)
{
    const uint16_t none = KMOD_NONE;
    // Extended keys come from the key press alone, characters mostly from the text event: for "a"
    // the press adds nothing and the text gives 97. Enter and Esc are the exceptions, giving 13
    // and 27 on the press. The modifiers decide the rest: right Alt by itself counts as Alt, but
    // together with KMOD_MODE it is AltGr and its text passes. Keypad 8 is Up (0:72) without Num
    // Lock, while with it the press is silent and the text types 8.
    const PressCase cases[] = {
        {"F1", {KeyDown(SDL_SCANCODE_F1, SDLK_F1, none)}, {Ext(59)}},
        {"F5", {KeyDown(SDL_SCANCODE_F5, SDLK_F5, none)}, {Ext(63)}},
        {"F10", {KeyDown(SDL_SCANCODE_F10, SDLK_F10, none)}, {Ext(68)}},
        {"Ctrl-F1", {KeyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL)}, {Ext(94)}},
        {"Alt-F1", {KeyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT)}, {Ext(104)}},
        {"Alt-X is one code, its text dropped",
         {KeyDown(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), TextInput("x")},
         {Ext(45)}},
        {"right Alt-X", {KeyDown(SDL_SCANCODE_X, SDLK_x, KMOD_RALT), TextInput("x")}, {Ext(45)}},
        {"Alt-X by position on any layout",
         {KeyDown(SDL_SCANCODE_X, SDLK_q, KMOD_LALT), TextInput("q")},
         {Ext(45)}},
        {"other Alt letters give nothing",
         {KeyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LALT), TextInput("a")},
         {}},
        {"Ctrl letters give nothing",
         {KeyDown(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), TextInput("c")},
         {}},
        {"Ctrl-F2 gives nothing", {KeyDown(SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL)}, {}},
        {"Shift-F1 gives nothing", {KeyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT)}, {}},
        {"Up", {KeyDown(SDL_SCANCODE_UP, SDLK_UP, none)}, {Ext(72)}},
        {"Down", {KeyDown(SDL_SCANCODE_DOWN, SDLK_DOWN, none)}, {Ext(80)}},
        {"Left", {KeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT, none)}, {Ext(75)}},
        {"Right", {KeyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT, none)}, {Ext(77)}},
        {"PgUp", {KeyDown(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, none)}, {Ext(73)}},
        {"PgDn", {KeyDown(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, none)}, {Ext(81)}},
        {"Home", {KeyDown(SDL_SCANCODE_HOME, SDLK_HOME, none)}, {Ext(71)}},
        {"End", {KeyDown(SDL_SCANCODE_END, SDLK_END, none)}, {Ext(79)}},
        {"keypad Home without Num Lock", {KeyDown(SDL_SCANCODE_KP_7, SDLK_KP_7, none)}, {Ext(71)}},
        {"keypad End without Num Lock", {KeyDown(SDL_SCANCODE_KP_1, SDLK_KP_1, none)}, {Ext(79)}},
        {"keypad Up without Num Lock", {KeyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, none)}, {Ext(72)}},
        {"keypad 8 with Num Lock types 8",
         {KeyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), TextInput("8")},
         {Chr('8')}},
        {"Enter", {KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, none)}, {Chr(13)}},
        {"keypad Enter", {KeyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM)}, {Chr(13)}},
        {"Esc", {KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, none)}, {Chr(27)}},
        {"letter", {KeyDown(SDL_SCANCODE_A, SDLK_a, none), TextInput("a")}, {Chr('a')}},
        {"Shift letter",
         {KeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_LSHIFT), TextInput("Q")},
         {Chr('Q')}},
        {"digit and space",
         {KeyDown(SDL_SCANCODE_1, SDLK_1, none), TextInput("1"),
          KeyDown(SDL_SCANCODE_SPACE, SDLK_SPACE, none), TextInput(" ")},
         {Chr('1'), Chr(' ')}},
        {"Slovak letters",
         {TextInput("čšžýáíéú"), TextInput("äňôľĺŕťď")},
         {Chr(0x87), Chr(0xA8), Chr(0x91), Chr(0x98), Chr(0xA0), Chr(0xA1), Chr(0x82), Chr(0xA3),
          Chr(0x84), Chr(0xA4), Chr(0x93), Chr(0x8C), Chr(0x8D), Chr(0xAA), Chr(0x9F), Chr(0x83)}},
        {"Slovak capitals",
         {TextInput("ČŠŽÝÁÍÉÚ"), TextInput("ÄŇÔĽĹŔŤĎ")},
         {Chr(0x80), Chr(0x9B), Chr(0x92), Chr(0x9D), Chr(0x8F), Chr(0x8B), Chr(0x90), Chr(0x97),
          Chr(0x8E), Chr(0xA5), Chr(0xA7), Chr(0x9C), Chr(0x8A), Chr(0xAB), Chr(0x86), Chr(0x85)}},
        {"AltGr types its character",
         {KeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE), TextInput("\\")},
         {Chr('\\')}},
        {"characters outside the code page are skipped",
         {TextInput("a€b\xF0\x9F\x98\x80"
                    "c")},
         {Chr('a'), Chr('b'), Chr('c')}},
        {"broken UTF-8 is skipped",
         {TextInput("a\xC4"
                    "b")},
         {Chr('a'), Chr('b')}},
    };
    for (const PressCase& c : cases) {
        // Compares whole lists, so a missing, extra or misplaced code fails; EXPECT lets the
        // remaining cases run.
        EXPECT_EQ(Translate(c.events), c.expected) << c.name;
    }
}

TEST(KeyMapping, HostKeysNeverReachTheProgram)
{
    // The scancode is used only to build the event; ClassifyHostKey decides from the keycode and
    // modifiers.
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        uint16_t mod;
        HostKey action;
    };
    // Ctrl wins over Shift: F12 with both is FasterFrameRate, although Shift alone makes it
    // DataExport.
    const Case cases[] = {
        {SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, HostKey::ToggleFullscreen},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, HostKey::ToggleFullscreen},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, HostKey::Screenshot},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT, HostKey::DataExport},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_RSHIFT, HostKey::DataExport},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL | KMOD_LSHIFT, HostKey::FasterFrameRate},
        {SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL, HostKey::SlowerFrameRate},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_RCTRL, HostKey::FasterFrameRate},
        {SDL_SCANCODE_F10, SDLK_F10, KMOD_LCTRL, HostKey::ReleaseMouse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyHostKey(c.sym, c.mod), c.action)
            << SDL_GetKeyName(c.sym) << " mod " << c.mod;
        // The text event after the press checks that the translator also drops text following a
        // host key, not just the key itself.
        EXPECT_TRUE(Translate({KeyDown(c.scancode, c.sym, c.mod), TextInput("x")}).empty())
            << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
    // Without their modifiers these two keys belong to the program: the table above expects 0:68
    // for F10 and 13 for Enter.
    EXPECT_EQ(ClassifyHostKey(SDLK_F10, KMOD_NONE), HostKey::None);
    EXPECT_EQ(ClassifyHostKey(SDLK_RETURN, KMOD_NONE), HostKey::None);
}

// The keyboard types printable ASCII and the letters of the code page, and nothing else of it.
TEST(KeyMapping, TypesAsciiAndTheLettersOfTheCodePage)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; code++) {
        // Two ranges are typed: 0x20 to 0x7E, and 0x80 to 0xAB for the letters. 0x7F between them
        // is left out, as are the control codes below 0x20.
        const bool typed = (code >= 0x20 && code < 0x7F) || (code >= 0x80 && code <= 0xAB);
        const std::string utf8 = TypedCodeUtf8(uint8_t(code));
        // Untyped codes must give an empty string, which is also what the next line uses to skip
        // them.
        ASSERT_EQ(!utf8.empty(), typed) << code;
        if (utf8.empty()) continue;
        // The way back must give exactly the one code, which also proves that no two typed codes
        // share a character.
        EXPECT_EQ(MapText(utf8), std::vector<uint8_t>{uint8_t(code)}) << code;
    }
    // The loop would still pass if two letters were swapped in both directions, so one letter is
    // pinned to its code.
    EXPECT_EQ(TypedCodeUtf8(0x80), "Č");
    EXPECT_EQ(TypedCode(U'α'), 0);  // 0xE0 in the code page, but no key types it
    // 0 means no code; Enter's 13 comes from its key press, not from text.
    EXPECT_EQ(TypedCode(U'\r'), 0);
}

}  // namespace
