// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses of a web page as the desktop host's SDL events; see browser_keys.h.
#include "platform/hosts/browser_keys.h"

#include <cstring>

#include "platform/code_page.h"

namespace {

// The page's names of the keys that have no character, with their SDL key codes.
struct NamedKey {
    std::string_view name;
    SDL_Keycode sym;
};
constexpr NamedKey namedKeys[] = {
    {"F1", SDLK_F1},
    {"F2", SDLK_F2},
    {"F3", SDLK_F3},
    {"F4", SDLK_F4},
    {"F5", SDLK_F5},
    {"F6", SDLK_F6},
    {"F7", SDLK_F7},
    {"F8", SDLK_F8},
    {"F9", SDLK_F9},
    {"F10", SDLK_F10},
    {"F11", SDLK_F11},
    {"F12", SDLK_F12},
    {"ArrowUp", SDLK_UP},
    {"ArrowDown", SDLK_DOWN},
    {"ArrowLeft", SDLK_LEFT},
    {"ArrowRight", SDLK_RIGHT},
    {"PageUp", SDLK_PAGEUP},
    {"PageDown", SDLK_PAGEDOWN},
    {"Home", SDLK_HOME},
    {"End", SDLK_END},
    {"Insert", SDLK_INSERT},
    {"Delete", SDLK_DELETE},
    {"Enter", SDLK_RETURN},
    {"Escape", SDLK_ESCAPE},
    {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
};

// The keypad's keys by their place on the keyboard (the page's code).
struct KeypadKey {
    std::string_view code;
    SDL_Keycode sym;
};
constexpr KeypadKey keypadKeys[] = {
    {"Numpad0", SDLK_KP_0}, {"Numpad1", SDLK_KP_1},         {"Numpad2", SDLK_KP_2},
    {"Numpad3", SDLK_KP_3}, {"Numpad4", SDLK_KP_4},         {"Numpad5", SDLK_KP_5},
    {"Numpad6", SDLK_KP_6}, {"Numpad7", SDLK_KP_7},         {"Numpad8", SDLK_KP_8},
    {"Numpad9", SDLK_KP_9}, {"NumpadEnter", SDLK_KP_ENTER},
};

// Decodes the first character of a UTF-8 text (0 when it is empty or broken); sets `single`
// when it is the only one.
char32_t FirstCodePoint(std::string_view text, bool& single)
{
    single = false;
    if (text.empty()) return 0;
    size_t at = 0;
    const char32_t c = DecodeUtf8(text, at);
    if (c == BrokenUtf8) return 0;
    single = at == text.size();
    return c;
}

// The SDL key code of a press: the keypad by place, named keys by name, characters by
// their lower-case letter as SDL gives them.
SDL_Keycode SymOf(std::string_view key, std::string_view code)
{
    for (const KeypadKey& k : keypadKeys) {
        if (k.code == code) return k.sym;
    }
    for (const NamedKey& k : namedKeys) {
        if (k.name == key) return k.sym;
    }
    bool single = false;
    char32_t c = FirstCodePoint(key, single);
    if (!single) return SDLK_UNKNOWN;
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return SDL_Keycode(c);
}

// The place of a letter key ("KeyX" is the X key whatever the layout says).
SDL_Scancode ScancodeOf(std::string_view code)
{
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        return SDL_Scancode(SDL_SCANCODE_A + (code[3] - 'A'));
    }
    return SDL_SCANCODE_UNKNOWN;
}

// SDL's modifier bits. AltGr types characters: some systems report it as Ctrl and Alt
// held together, so with it neither counts as a command modifier.
uint16_t ModOf(unsigned modifiers)
{
    uint16_t mod = KMOD_NONE;
    if (modifiers & BrowserModifier::Shift) mod |= KMOD_LSHIFT;
    if (modifiers & BrowserModifier::AltGraph) {
        mod |= KMOD_MODE;
    } else {
        if (modifiers & BrowserModifier::Ctrl) mod |= KMOD_LCTRL;
        if (modifiers & BrowserModifier::Alt) mod |= KMOD_LALT;
    }
    if (modifiers & BrowserModifier::Meta) mod |= KMOD_LGUI;
    if (modifiers & BrowserModifier::NumLock) mod |= KMOD_NUM;
    return mod;
}

}  // namespace

// The key-down event, and the press's text when its key is one printable character (SDL,
// too, sends text for Alt and a letter; the translator drops it).
BrowserKeyEvents BrowserKeyToSdl(std::string_view key, std::string_view code, unsigned modifiers,
                                 bool repeat)
{
    BrowserKeyEvents events{};
    events.down.type = SDL_KEYDOWN;
    events.down.state = SDL_PRESSED;
    events.down.repeat = repeat ? 1 : 0;
    events.down.keysym.scancode = ScancodeOf(code);
    events.down.keysym.sym = SymOf(key, code);
    events.down.keysym.mod = ModOf(modifiers);
    bool single = false;
    char32_t c = FirstCodePoint(key, single);
    bool control = (modifiers & (BrowserModifier::Ctrl | BrowserModifier::Meta)) &&
                   !(modifiers & BrowserModifier::AltGraph);
    if (single && c >= 0x20 && c != 0x7F && !control && key.size() < sizeof events.text.text) {
        events.hasText = true;
        events.text.type = SDL_TEXTINPUT;
        std::memcpy(events.text.text, key.data(), key.size());
        events.text.text[key.size()] = '\0';
    }
    return events;
}

// The desktop host's handling of a key press: host keys first (a held host key repeats
// nothing), then the program's codes from the press and from its text.
BrowserKeyResult TranslateBrowserKey(KeyTranslator& translator, std::string_view key,
                                     std::string_view code, unsigned modifiers, bool repeat)
{
    BrowserKeyEvents events = BrowserKeyToSdl(key, code, modifiers, repeat);
    BrowserKeyResult result{{}, HostKey::None, false};
    const SDL_Keysym& k = events.down.keysym;
    HostKey action = ClassifyHostKey(k.sym, k.mod);
    if (action != HostKey::None && repeat) {
        translator.dropText = true;
    } else {
        result.hostAction = action;
        TranslateKeyDown(translator, events.down, result.keys);
        if (events.hasText) TranslateTextInput(translator, events.text, result.keys);
    }
    // Whatever the program takes is the page's, and so is a character typed without Alt
    // (Alt and a letter the program does not know stays the browser's). Of the desktop's
    // own keys only fullscreen means something on a page; the screenshot and frame-rate
    // keys give the program nothing, and F12 still opens the browser's tools.
    bool alt = (k.mod & KMOD_ALT) != 0;
    result.suppressDefault =
        !result.keys.empty() || action == HostKey::ToggleFullscreen || (events.hasText && !alt);
    return result;
}
