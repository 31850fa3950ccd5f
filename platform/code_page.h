// SPDX-License-Identifier: GPL-3.0-or-later
// The program's character set, the Kamenický code page (KEYBCS2), and its conversion from and
// to UTF-8: for the hosts (typed text, scripts, recorded scripts) and for the tools that turn
// the human-readable texts of data/ into the program's bytes.
//
// Codes 0x20..0x7E are ASCII. Codes 0x80..0xFF follow the code page, except where the
// program's 8 x 8 glyphs show a sign of their own: 0xE7 is λ (not τ), 0xEA a small ω (not
// Ω) and 0xE9 the capital Ω (not Θ); the pairs 0xBA 0xB9 and 0xC8 0xBC side by side form the parallel sign ∥ and the
// perpendicular sign ⊥, so the four box-drawing characters of those codes are not offered
// on their own. Codes 0x80..0xAB are the Czech and Slovak letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What DecodeUtf8 gives for bytes that are not UTF-8.
constexpr char32_t BrokenUtf8 = 0xFFFFFFFF;

// The two signs that take two codes each.
constexpr char32_t ParallelSign = U'∥';
constexpr char32_t PerpendicularSign = U'⊥';

// Decodes the character at text[at] and moves `at` past it. Only the shortest form of a
// character is taken: a cut-off or overlong sequence, a surrogate, a value beyond U+10FFFF and
// a continuation byte without its lead byte give BrokenUtf8, and `at` moves by one byte.
char32_t DecodeUtf8(std::string_view text, size_t& at);
// Whether the whole of a text is UTF-8; `badAt` is the offset of the first broken sequence.
bool IsUtf8(std::string_view text, size_t& badAt);
// A character as UTF-8.
std::string EncodeUtf8(char32_t c);

// The character of a code, or 0 for control codes and for the halves of the two signs.
char32_t UnicodeFromKamenicky(uint8_t code);
// The one code of a character, or 0 when it has none (control characters, characters outside
// the code page, and the two signs, which take two codes).
uint8_t KamenickyFromUnicode(char32_t c);
// The codes of a character: one, two for ∥ and ⊥, none when the code page lacks it.
std::vector<uint8_t> KamenickyCodesOf(char32_t c);
// Whether a code is one of the Czech and Slovak letters, 0x80..0xAB.
bool IsKamenickyLetter(uint8_t code);
// Program bytes as UTF-8 (for messages, listings and review sheets): the sign pairs become
// one character each, codes without a character become "?".
std::string Utf8FromKamenicky(std::string_view bytes);
