// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: Slovak, as it always did, or Czech or English. The entry
// of each host sets it before the program starts (from --lang, the locale, a script's
// `language` line or the page's address); the program reads it to pick its texts and its
// help file, and the platform to word its run-time error line.
#pragma once

#include <string_view>

enum class Language { Slovak, Czech, English };
constexpr int LanguageCount = 3;

// The language of this run; Slovak until a host sets another.
Language CurrentLanguage();
void SetLanguage(Language language);

// The two-letter code of a language: "sk", "cs", "en".
const char* LanguageCode(Language language);
// The language of a code as --lang and scripts write it; false for any other text.
bool LanguageFromCode(std::string_view code, Language& language);

// The language a locale asks for. The first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides (nullptr stands for one that is not set): a value starting with "cs" is
// Czech, one starting with "en" English, any other (or none at all) Slovak.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same for this process's environment.
Language LanguageOfEnvironment();

// The words of the run-time error line "Runtime error N at L" in the current language, as
// UTF-8 for the terminal.
struct RunTimeErrorWording {
    const char* error;   // before the number
    const char* at;      // between the number and the place
    const char* atFile;  // the same when the place is a data file
};
RunTimeErrorWording RunTimeErrorWords();
