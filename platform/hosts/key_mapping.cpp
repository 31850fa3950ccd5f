// Key mapping of the desktop host: SDL key presses and UTF-8 text input become the codes of
// the old keyboard buffer, as a PC keyboard with a Slovak layout gave them.
#include "platform/hosts/key_mapping.h"

#include "platform/keyboard.h"

namespace {

// The letters of the Kamenicky code page, codes 0x80..0xAB.
constexpr char32_t kamenickyLetters[] = {
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä',
    U'Á', U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý',
    U'Ř', U'ť', U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'Ô', U'š', U'ř', U'ŕ', U'Ŕ',
};
constexpr int firstLetterCode = 0x80;
constexpr int letterCount = sizeof kamenickyLetters / sizeof kamenickyLetters[0];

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
        default:
            return 0;
    }
}

// Decodes one UTF-8 sequence at text[at], advancing at; a broken sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at++);
    int extra = 0;
    char32_t value = 0;
    if (first < 0x80) return first;
    if ((first & 0xE0) == 0xC0) {
        extra = 1;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        value = first & 0x07;
    } else
        return 0xFFFD;
    for (int i = 0; i < extra; i++) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (byte(at++) & 0x3F);
    }
    return value;
}

}  // namespace

// F11 and Alt-Enter toggle fullscreen, F12 takes a screenshot, Ctrl-F11 and Ctrl-F12 change
// the frame rate, Ctrl-F10 lets the captured pointer go.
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
            return ctrl ? HostKey::FasterFrameRate : HostKey::Screenshot;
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
        if (uint8_t code = KamenickyFromUnicode(NextCodePoint(utf8, at))) codes.push_back(code);
    }
    return codes;
}

// Printable ASCII stands for itself; the letters have their code page codes.
uint8_t KamenickyFromUnicode(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) return uint8_t(c);
    for (int i = 0; i < letterCount; i++) {
        if (kamenickyLetters[i] == c) return uint8_t(firstLetterCode + i);
    }
    return 0;
}

// The reverse of KamenickyFromUnicode.
char32_t UnicodeFromKamenicky(uint8_t code)
{
    if (code >= 0x20 && code < 0x7F) return code;
    if (code >= firstLetterCode && code < firstLetterCode + letterCount) {
        return kamenickyLetters[code - firstLetterCode];
    }
    return 0;
}

// One code as UTF-8 text.
std::string KamenickyToUtf8(uint8_t code)
{
    char32_t c = UnicodeFromKamenicky(code);
    std::string out;
    if (c == 0) return out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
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
