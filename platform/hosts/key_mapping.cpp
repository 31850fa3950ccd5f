// SPDX-License-Identifier: GPL-3.0-or-later
// Key mapping of the desktop host: SDL key presses and UTF-8 text input become the codes of
// the old keyboard buffer, as a PC keyboard with a Slovak layout gave them.
#include "platform/hosts/key_mapping.h"

#include "platform/code_page.h"
#include "platform/keyboard.h"

namespace {

// Alt held as a command modifier (AltGr, which types characters, is not one).
bool CommandAlt(uint16_t mod)
{
    if (mod & KMOD_MODE) return (mod & KMOD_LALT) != 0;
    return (mod & KMOD_ALT) != 0;
}

// Either Ctrl key held.
bool Ctrl(uint16_t mod) { return (mod & KMOD_CTRL) != 0; }

// The scan code of F1..F10 pressed alone, or 0 for other keys.
uint8_t FunctionKeyScan(SDL_Keycode sym)
{
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return uint8_t(ScanCode::F1 + (sym - SDLK_F1));
    return 0;
}

// The scan code of a cursor key (grey keys, or the keypad with Num Lock off), or 0.
uint8_t CursorKeyScan(SDL_Keycode sym, uint16_t mod)
{
    switch (sym) {
        case SDLK_UP:
            return ScanCode::Up;
        case SDLK_DOWN:
            return ScanCode::Down;
        case SDLK_LEFT:
            return ScanCode::Left;
        case SDLK_RIGHT:
            return ScanCode::Right;
        case SDLK_PAGEUP:
            return ScanCode::PgUp;
        case SDLK_PAGEDOWN:
            return ScanCode::PgDn;
        case SDLK_HOME:
            return ScanCode::Home;
        case SDLK_END:
            return ScanCode::End;
        default:
            break;
    }
    if (mod & KMOD_NUM) return 0;
    switch (sym) {
        case SDLK_KP_8:
            return ScanCode::Up;
        case SDLK_KP_2:
            return ScanCode::Down;
        case SDLK_KP_4:
            return ScanCode::Left;
        case SDLK_KP_6:
            return ScanCode::Right;
        case SDLK_KP_9:
            return ScanCode::PgUp;
        case SDLK_KP_3:
            return ScanCode::PgDn;
        case SDLK_KP_7:
            return ScanCode::Home;
        case SDLK_KP_1:
            return ScanCode::End;
        default:
            return 0;
    }
}

}  // namespace

// F11 and Alt-Enter toggle fullscreen, F12 takes a screenshot, Shift-F12 writes the data
// export, Ctrl-F11 and Ctrl-F12 change the frame rate, Ctrl-F10 lets the captured pointer go.
HostKey ClassifyHostKey(SDL_Keycode sym, uint16_t mod)
{
    bool ctrl = Ctrl(mod);
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return CommandAlt(mod) && !ctrl ? HostKey::ToggleFullscreen : HostKey::None;
        case SDLK_F10:
            return ctrl ? HostKey::ReleaseMouse : HostKey::None;
        case SDLK_F11:
            return ctrl ? HostKey::SlowerFrameRate : HostKey::ToggleFullscreen;
        case SDLK_F12:
            if (ctrl) return HostKey::FasterFrameRate;
            return (mod & KMOD_SHIFT) != 0 ? HostKey::DataExport : HostKey::Screenshot;
        default:
            return HostKey::None;
    }
}

// The keys the program knows: F1..F10, Ctrl-F1, Alt-F1, Alt-X, the cursor keys, Enter, Esc.
// Other combinations with Ctrl or Alt give nothing, and their text is dropped.
KeyPress MapKeyPress(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod)
{
    bool alt = CommandAlt(mod), ctrl = Ctrl(mod), shift = (mod & KMOD_SHIFT) != 0;
    KeyPress none{false, {false, 0}, alt || ctrl};
    auto extended = [&](uint8_t scan) { return KeyPress{true, {true, scan}, true}; };
    auto character = [&](uint8_t code) { return KeyPress{true, {false, code}, true}; };

    if (uint8_t f = FunctionKeyScan(sym)) {
        if (!alt && !ctrl && !shift) return extended(f);
        if (f == ScanCode::F1 && ctrl && !alt && !shift) return extended(ScanCode::CtrlF1);
        if (f == ScanCode::F1 && alt && !ctrl && !shift) return extended(ScanCode::AltF1);
        return none;
    }
    // The physical X key, whatever the layout says, as the old keyboard reported it.
    if (scancode == SDL_SCANCODE_X && alt && !ctrl) return extended(ScanCode::AltX);
    if (alt || ctrl) return none;
    if (uint8_t c = CursorKeyScan(sym, mod)) return extended(c);
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) return character(EnterKey);
    if (sym == SDLK_ESCAPE) return character(EscKey);
    return none;
}

// Characters of the code page in a UTF-8 text.
std::vector<uint8_t> MapText(std::string_view utf8)
{
    std::vector<uint8_t> codes;
    size_t at = 0;
    while (at < utf8.size()) {
        if (uint8_t code = TypedCode(DecodeUtf8(utf8, at))) codes.push_back(code);
    }
    return codes;
}

// Printable ASCII stands for itself; of the upper half, the keyboard types the letters.
uint8_t TypedCode(char32_t c)
{
    const uint8_t code = KamenickyFromUnicode(c);
    return code < 0x80 || IsKamenickyLetter(code) ? code : 0;
}

// The character of a typed code, as UTF-8.
std::string TypedCodeUtf8(uint8_t code)
{
    if (code >= 0x80 && !IsKamenickyLetter(code)) return "";
    const char32_t c = UnicodeFromKamenicky(code);
    return c == 0 ? "" : EncodeUtf8(c);
}

// A key press: host keys give nothing here (the host has taken them), others their code.
void TranslateKeyDown(KeyTranslator& translator, const SDL_KeyboardEvent& event,
                      std::vector<MappedKey>& out)
{
    const SDL_Keysym& k = event.keysym;
    if (ClassifyHostKey(k.sym, k.mod) != HostKey::None) {
        translator.dropText = true;
        return;
    }
    KeyPress press = MapKeyPress(k.scancode, k.sym, k.mod);
    translator.dropText = press.swallowText;
    if (press.hasKey) out.push_back(press.key);
}

// Typed text: each character a code, unless the text belongs to a press already mapped.
void TranslateTextInput(KeyTranslator& translator, const SDL_TextInputEvent& event,
                        std::vector<MappedKey>& out)
{
    if (translator.dropText) {
        translator.dropText = false;
        return;
    }
    for (uint8_t code : MapText(event.text)) out.push_back({false, code});
}
