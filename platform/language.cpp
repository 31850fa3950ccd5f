// SPDX-License-Identifier: GPL-3.0-or-later
// The run's language and the choice of it from a code or a locale.
#include "platform/language.h"

#include "platform/platform_state.h"

#include <cstdlib>

namespace {

Language& Current = PlatformState.language;

// By language, in the order of the enumeration.
constexpr const char* Codes[LanguageCount] = {"sk", "cs", "en"};
constexpr RunTimeErrorWording ErrorWords[LanguageCount] = {
    {"Runtime error", "at", "at"},
    {"Běhová chyba", "v", "v souboru"},
    {"Runtime error", "at", "at"},
};

// Whether `value` begins with `prefix`.
bool StartsWith(std::string_view value, std::string_view prefix)
{
    return value.substr(0, prefix.size()) == prefix;
}

}  // namespace

Language CurrentLanguage() { return Current; }

void SetLanguage(Language language) { Current = language; }

const char* LanguageCode(Language language) { return Codes[static_cast<int>(language)]; }

// Exactly one of the codes, in lower case.
bool LanguageFromCode(std::string_view code, Language& language)
{
    for (int i = 0; i < LanguageCount; ++i) {
        if (code == Codes[i]) {
            language = static_cast<Language>(i);
            return true;
        }
    }
    return false;
}

// The first variable that is set and not empty names the locale, as the C library takes it.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        if (StartsWith(value, "cs")) return Language::Czech;
        if (StartsWith(value, "en")) return Language::English;
        return Language::Slovak;
    }
    return Language::Slovak;
}

Language LanguageOfEnvironment()
{
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

RunTimeErrorWording RunTimeErrorWords() { return ErrorWords[static_cast<int>(Current)]; }
