// The Kamenický code page (KEYBCS2) as this program uses it, and its conversion from and to
// UTF-8, for the tools that turn human-readable text in data/ into the program's bytes.
//
// Codes 0x20..0x7E are ASCII. Codes 0x80..0xFF follow the code page, except where the
// program's 8 x 8 glyphs show a sign of their own: 0xE7 is λ (not τ) and 0xEA a small ω (not
// Ω); the pairs 0xBA 0xB9 and 0xC8 0xBC side by side form the parallel sign ∥ and the
// perpendicular sign ⊥, so the four box-drawing characters of those codes are not offered
// on their own. Header only, so that every tool can use it without a library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kamenicky {

// The character of each code 0x80..0xFF; 0 where the code has no character of its own here.
inline constexpr char32_t UpperHalf[128] = {
    // 0x80
    U'Č',
    U'ü',
    U'é',
    U'ď',
    U'ä',
    U'Ď',
    U'Ť',
    U'č',
    U'ě',
    U'Ě',
    U'Ĺ',
    U'Í',
    U'ľ',
    U'ĺ',
    U'Ä',
    U'Á',
    // 0x90
    U'É',
    U'ž',
    U'Ž',
    U'ô',
    U'ö',
    U'Ó',
    U'ů',
    U'Ú',
    U'ý',
    U'Ö',
    U'Ü',
    U'Š',
    U'Ľ',
    U'Ý',
    U'Ř',
    U'ť',
    // 0xA0
    U'á',
    U'í',
    U'ó',
    U'ú',
    U'ň',
    U'Ň',
    U'Ů',
    U'Ô',
    U'š',
    U'ř',
    U'ŕ',
    U'Ŕ',
    U'¼',
    U'§',
    U'«',
    U'»',
    // 0xB0 (0xB9 and 0xBA: halves of the parallel sign)
    U'░',
    U'▒',
    U'▓',
    U'│',
    U'┤',
    U'╡',
    U'╢',
    U'╖',
    U'╕',
    0,
    0,
    U'╗',
    0,
    U'╜',
    U'╛',
    U'┐',
    // 0xC0 (0xC8 and 0xBC: halves of the perpendicular sign)
    U'└',
    U'┴',
    U'┬',
    U'├',
    U'─',
    U'┼',
    U'╞',
    U'╟',
    0,
    U'╔',
    U'╩',
    U'╦',
    U'╠',
    U'═',
    U'╬',
    U'╧',
    // 0xD0
    U'╨',
    U'╤',
    U'╥',
    U'╙',
    U'╘',
    U'╒',
    U'╓',
    U'╫',
    U'╪',
    U'┘',
    U'┌',
    U'█',
    U'▄',
    U'▌',
    U'▐',
    U'▀',
    // 0xE0
    U'α',
    U'ß',
    U'Γ',
    U'π',
    U'Σ',
    U'σ',
    U'µ',
    U'λ',
    U'Φ',
    U'Θ',
    U'ω',
    U'δ',
    U'∞',
    U'φ',
    U'ε',
    U'∩',
    // 0xF0
    U'≡',
    U'±',
    U'≥',
    U'≤',
    U'⌠',
    U'⌡',
    U'÷',
    U'≈',
    U'°',
    U'∙',
    U'·',
    U'√',
    U'ⁿ',
    U'²',
    U'■',
    U'\u00A0',
};

// The two signs that take two codes each.
inline constexpr char32_t ParallelSign = U'∥';
inline constexpr char32_t PerpendicularSign = U'⊥';

// The codes of one character: one code, two for the parallel and perpendicular signs, none
// when the program's character set lacks it. Control characters have no codes here.
inline std::vector<uint8_t> Encode(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) return {uint8_t(c)};
    if (c == ParallelSign) return {0xBA, 0xB9};
    if (c == PerpendicularSign) return {0xC8, 0xBC};
    if (c == U'μ') c = U'µ';  // Greek mu and the micro sign look alike: both are 0xE6
    for (int i = 0; i < 128; i++) {
        if (UpperHalf[i] == c) return {uint8_t(0x80 + i)};
    }
    return {};
}

// The character of one code, or 0 for codes without one (controls, halves of a sign).
inline char32_t Decode(uint8_t code)
{
    if (code >= 0x20 && code < 0x7F) return code;
    if (code >= 0x80) return UpperHalf[code - 0x80];
    return 0;
}

// One step of UTF-8 decoding at text[at]; advances at. A broken or overlong sequence gives
// the value -1 (and advances by one byte).
inline char32_t NextUtf8(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at);
    int extra;
    char32_t value;
    if (first < 0x80) {
        at++;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        extra = 1;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        value = first & 0x07;
    } else {
        at++;
        return char32_t(-1);
    }
    if (at + extra >= text.size()) {
        at++;
        return char32_t(-1);
    }
    for (int i = 1; i <= extra; i++) {
        unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) {
            at++;
            return char32_t(-1);
        }
        value = (value << 6) | (b & 0x3F);
    }
    static constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        at++;
        return char32_t(-1);
    }
    at += extra + 1;
    return value;
}

// A character as UTF-8.
inline std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// Program bytes back to UTF-8 (for messages and review sheets); the sign pairs become one
// character, codes without a character become "?".
inline std::string ToUtf8(std::string_view bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size(); i++) {
        uint8_t b = uint8_t(bytes[i]);
        uint8_t next = i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) : 0;
        if (b == 0xBA && next == 0xB9) {
            out += Utf8(ParallelSign);
            i++;
        } else if (b == 0xC8 && next == 0xBC) {
            out += Utf8(PerpendicularSign);
            i++;
        } else if (char32_t c = Decode(b)) {
            out += Utf8(c);
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace kamenicky
