// SPDX-License-Identifier: GPL-3.0-or-later
// The Kamenický code page and strict UTF-8; see code_page.h.
#include "platform/code_page.h"

namespace {

// The character of each code 0x80..0xFF; 0 where the code has no character of its own here.
// clang-format off
constexpr char32_t UpperHalf[128] = {
    // 0x80: the letters, up to 0xAB
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä', U'Á',
    // 0x90
    U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý', U'Ř', U'ť',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'Ô', U'š', U'ř', U'ŕ', U'Ŕ', U'¼', U'§', U'«', U'»',
    // 0xB0 (0xB9 and 0xBA: halves of the parallel sign)
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', 0,    0,    U'╗', 0,    U'╜', U'╛', U'┐',
    // 0xC0 (0xC8 and 0xBC: halves of the perpendicular sign)
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', 0,    U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 0xD0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'λ', U'Φ', U'Ω', U'ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 0xF0 (0xFF: the hard space)
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■',
    U'\u00A0',
};
// clang-format on

constexpr uint8_t LastLetter = 0xAB;

// The smallest value that needs a sequence of 1 + extra bytes.
constexpr char32_t SmallestOfLength[4] = {0, 0x80, 0x800, 0x10000};

}  // namespace

// One character of UTF-8; anything but the shortest form of a Unicode scalar value is broken.
char32_t DecodeUtf8(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t first = byte(at);
    int extra;
    char32_t value;
    if (first < 0x80) {
        ++at;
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
    } else {  // a continuation byte without its lead, or a byte that UTF-8 never uses
        ++at;
        return BrokenUtf8;
    }
    if (text.size() - at <= static_cast<size_t>(extra)) {
        ++at;
        return BrokenUtf8;
    }
    for (int i = 1; i <= extra; ++i) {
        const uint8_t b = byte(at + i);
        if ((b & 0xC0) != 0x80) {
            ++at;
            return BrokenUtf8;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < SmallestOfLength[extra] || value > 0x10FFFF ||
        (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return BrokenUtf8;
    }
    at += static_cast<size_t>(extra) + 1;
    return value;
}

// Decodes the whole text, stopping at the first broken sequence.
bool IsUtf8(std::string_view text, size_t& badAt)
{
    for (size_t at = 0; at < text.size();) {
        const size_t from = at;
        if (DecodeUtf8(text, at) == BrokenUtf8) {
            badAt = from;
            return false;
        }
    }
    return true;
}

// One, two, three or four bytes, by the size of the value.
std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Printable ASCII stands for itself; the upper half comes from the table.
char32_t UnicodeFromKamenicky(uint8_t code)
{
    if (code >= 0x20 && code < 0x7F) return code;
    if (code >= 0x80) return UpperHalf[code - 0x80];
    return 0;
}

// The reverse of UnicodeFromKamenicky; the Greek mu shares the code of the micro sign.
uint8_t KamenickyFromUnicode(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
    if (c == 0) return 0;
    if (c == U'μ') c = U'µ';
    for (int i = 0; i < 128; ++i) {
        if (UpperHalf[i] == c) return static_cast<uint8_t>(0x80 + i);
    }
    return 0;
}

// The sign pairs first, then the one code.
std::vector<uint8_t> KamenickyCodesOf(char32_t c)
{
    if (c == ParallelSign) return {0xBA, 0xB9};
    if (c == PerpendicularSign) return {0xC8, 0xBC};
    if (uint8_t code = KamenickyFromUnicode(c)) return {code};
    return {};
}

// The letters come first in the upper half.
bool IsKamenickyLetter(uint8_t code) { return code >= 0x80 && code <= LastLetter; }

// Code by code, taking a sign's two halves together.
std::string Utf8FromKamenicky(std::string_view bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        const uint8_t next = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : 0;
        if (b == 0xBA && next == 0xB9) {
            out += EncodeUtf8(ParallelSign);
            ++i;
        } else if (b == 0xC8 && next == 0xBC) {
            out += EncodeUtf8(PerpendicularSign);
            ++i;
        } else if (char32_t c = UnicodeFromKamenicky(b)) {
            out += EncodeUtf8(c);
        } else {
            out += '?';
        }
    }
    return out;
}
