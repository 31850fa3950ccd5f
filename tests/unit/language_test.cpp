// SPDX-License-Identifier: GPL-3.0-or-later
// The run's language: its codes, and the choice a locale makes when no option names one.
#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"

namespace {

TEST(Language, CodesReadBackAndNothingElseIsALanguage)
{
    for (Language language : {Language::Slovak, Language::Czech, Language::English}) {
        Language read = Language::Slovak;
        ASSERT_TRUE(LanguageFromCode(LanguageCode(language), read)) << LanguageCode(language);
        EXPECT_EQ(read, language);
    }
    for (const char* code : {"", "SK", "cz", "cs_CZ", "de", "en ", "english"}) {
        Language read = Language::English;
        EXPECT_FALSE(LanguageFromCode(code, read)) << "'" << code << "'";
        EXPECT_EQ(read, Language::English) << "'" << code << "' changed the result";
    }
}

TEST(Language, TheFirstLocaleVariableThatIsSetDecides)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, Language::Slovak},
        {nullptr, nullptr, "cs_CZ.UTF-8", Language::Czech},
        {nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, "sk_SK.UTF-8", Language::Slovak},
        {nullptr, nullptr, "de_DE.UTF-8", Language::Slovak},
        {nullptr, nullptr, "C.UTF-8", Language::Slovak},
        {nullptr, nullptr, "cs", Language::Czech},
        // LC_MESSAGES before LANG, LC_ALL before both.
        {nullptr, "en_US.UTF-8", "cs_CZ.UTF-8", Language::English},
        {"cs_CZ.UTF-8", "en_US.UTF-8", "sk_SK.UTF-8", Language::Czech},
        // One that is set decides even for Slovak: a German LC_ALL hides a Czech LANG.
        {"de_AT", nullptr, "cs_CZ.UTF-8", Language::Slovak},
        {nullptr, "C", "en_US", Language::Slovak},
        // Empty counts as not set.
        {"", "", "en_US", Language::English},
        {"", "cs_CZ", "", Language::Czech},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, TheEnvironmentIsReadInTheSameOrder)
{
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "en_IE.UTF-8", 1);
    setenv("LANG", "cs_CZ.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Language::English);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(LanguageOfEnvironment(), Language::Czech);
    unsetenv("LC_ALL");
    unsetenv("LANG");
    EXPECT_EQ(LanguageOfEnvironment(), Language::Slovak);
}

TEST(Language, RunTimeErrorLineIsWordedInTheRunsLanguage)
{
    SetLanguage(Language::Czech);
    EXPECT_EQ(std::string(RunTimeErrorWords().error), "Běhová chyba");
    // A data file is the place "v souboru help-cs.hlp"; other places (the heap) just "v".
    EXPECT_EQ(std::string(RunTimeErrorWords().atFile), "v souboru");
    EXPECT_EQ(std::string(RunTimeErrorWords().at), "v");
    SetLanguage(Language::Slovak);
    // The Slovak program has always written the old run-time library's English line.
    EXPECT_EQ(std::string(RunTimeErrorWords().error), "Runtime error");
    EXPECT_EQ(std::string(RunTimeErrorWords().at), "at");
    EXPECT_EQ(std::string(RunTimeErrorWords().atFile), "at");
}

}  // namespace
