// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts: what the tables' compiler refuses, the shipped tables of every
// language (the program's and the window's), and the Slovak texts exactly as the program drew them
// before they moved into a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/hosts/window_texts.h"
#include "tools/text_tables.h"

namespace {

// A file that cannot be opened gives an empty string and no failure here. In the shipped-tables
// test that string becomes a table without texts, which stops the test at its check of the errors.
std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode hands over the bytes as stored, so CR LF line ends reach the tables' compiler on
    // every platform.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether one of `errors` holds `part`.
bool HasError(const std::vector<std::string>& errors, const std::string& part)
{
    // A match anywhere in an error counts, so a case may name just a fragment, such as "'B-C' is
    // no id" without its file and line.
    for (const std::string& error : errors)
        if (error.find(part) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& errors)
{
    std::string all;
    for (const std::string& error : errors) all += error + "\n";
    return all;
}

// The result is indexed by table, then by id. The ids are numbered as the first table lists them,
// so a later table may give its lines in another order: here "Third" comes first in cs.txt but
// still lands at index 2.
TEST(TextTables, TextsBecomeCodePageBytesInTheOrderOfTheFirstTable)
{
    // The first table mixes a comment, an empty line, a CR LF end, blanks before an id and an '='
    // without blanks; none of these may leave a trace in the ids or texts.
    const textc::Result r = textc::CompileTables({
        {"sk.txt", "# comment\n\nFirst = Nútené kmity\r\n  Second =  ∥ and ⊥  \nThird=a=b\n"},
        {"cs.txt", "Third = x\nFirst = Skládání\nSecond = ř\n"},
    });
    // This has to be an ASSERT: after an error the texts are empty, and the indexing below would
    // run past their end.
    ASSERT_TRUE(r.errors.empty()) << Joined(r.errors);
    EXPECT_EQ(r.ids, (std::vector<std::string>{"First", "Second", "Third"}));
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(r.texts[0][0], "N\xA3ten\x82 kmity");
    // Blanks at the ends go, those inside stay; the two signs take two codes each.
    EXPECT_EQ(r.texts[0][1], "\xBA\xB9 and \xC8\xBC");
    // Only the first '=' ends the id.
    EXPECT_EQ(r.texts[0][2], "a=b");
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that
    // follows: "\xA0d" would be read as one escape, not as the byte A0 and the letter d.
    EXPECT_EQ(r.texts[1][0],
              "Skl\xA0"
              "d\xA0n\xA1");
    EXPECT_EQ(r.texts[1][1], "\xA9");
    EXPECT_EQ(r.texts[1][2], "x");
}

TEST(TextTables, MistakesAreRefusedWithFileAndLine)
{
    // Each row breaks one rule in either table. A character that is valid UTF-8 but outside the
    // code page gets a different message from a broken sequence, such as the lone lead byte C3.
    const struct {
        const char* first;
        const char* second;
        const char* message;
    } cases[] = {
        {"A = a\nB = b\n", "A = a\n", "cs.txt: B is missing"},
        {"A = a\n", "A = a\nC = c\n", "cs.txt:2: C is not a text of sk.txt"},
        {"A = a\nA = b\n", "A = a\n", "sk.txt:2: A is given twice"},
        {"A = a\n", "A a\n", "cs.txt:1: expected `Id = text`"},
        {"A = a\nlower = b\n", "A = a\n", "sk.txt:2: 'lower' is no id"},
        {"A = a\nB-C = b\n", "A = a\n", "'B-C' is no id"},
        {"A = a\nB =  \n", "A = a\n", "sk.txt:2: B has no text"},
        {"A = caf\xE2\x82\xAC\n", "A = a\n", "sk.txt:1: A: '\xE2\x82\xAC' is not in the program's"},
        {"A = a\n", "A = \xC3\n", "cs.txt:1: A: the text is not UTF-8"},
        {"A = a\tb\n", "A = a\n", "sk.txt:1: A: '\t' is not in"},
        {"# only a comment\n", "", "sk.txt: no texts"},
    };
    for (const auto& c : cases) {
        const textc::Result r = textc::CompileTables({{"sk.txt", c.first}, {"cs.txt", c.second}});
        EXPECT_TRUE(HasError(r.errors, c.message)) << c.message << "\ngave:\n" << Joined(r.errors);
        // One mistake withholds the texts of both tables, even when the other table is correct, so
        // a caller never gets a partial result.
        EXPECT_TRUE(r.texts.empty()) << c.message;
    }
}

// An octal escape has at most three digits, so byte 82 becomes \202 and the "1" after it stays a
// character of its own. The quote, backslash and question mark are written as escapes too: 042,
// 134 and 077.
TEST(TextTables, LiteralsKeepEveryByte)
{
    // Octal escapes never run on into a following digit, as a hexadecimal one would.
    EXPECT_EQ(textc::CppLiteral("\x82"
                                "1a\"\\?"),
              "\"\\2021a\\042\\134\\077\"");
}

TEST(Texts, ShippedTablesCompileWithTheSameIdsAsTheProgramAndTheWindow)
{
    const std::filesystem::path dir = std::filesystem::path(KMITY_SOURCE_DIR) / "data/texts";
    std::vector<textc::SourceTable> tables;
    // The order must be that of the Language values, because the loop below casts the table index
    // t to a Language and uses it for both the compiled and the built-in texts.
    for (Language language : {Language::Slovak, Language::Czech, Language::English}) {
        const std::string name = std::string(LanguageCode(language)) + ".txt";
        tables.push_back({name, ReadFile(dir / name)});
    }
    const textc::Result r = textc::CompileTables(tables);
    ASSERT_TRUE(r.errors.empty()) << Joined(r.errors);
    // The program's ids in the code page, then the window's as written, each in file order.
    int program = 0, window = 0;
    // One list of ids feeds two numberings, and each id advances just its own counter. If the
    // first id were the program's and the second the window's, both would get n = 0, each in its
    // own enum.
    for (size_t i = 0; i < r.ids.size(); ++i) {
        const bool ofWindow = textc::IsWindowTextId(r.ids[i]);
        const int n = ofWindow ? window++ : program++;
        // Checked before n indexes the name array, so an id too many in the tables ends the test
        // instead of reading past the array.
        ASSERT_LT(n, ofWindow ? WindowTextIdCount : TextIdCount) << r.ids[i];
        EXPECT_EQ(r.ids[i], ofWindow ? WindowTextIdNames[n] : TextIdNames[n]);
        for (int t = 0; t < LanguageCount; ++t) {
            const Language language = static_cast<Language>(t);
            const std::string text = ofWindow ? WindowTextIn(language, static_cast<WindowTextId>(n))
                                              : TextIn(language, static_cast<TextId>(n));
            EXPECT_FALSE(text.empty()) << r.ids[i] << " in " << tables[t].name;
            // Window texts are compared in UTF-8 and program texts in code page bytes, the form in
            // which each is held.
            EXPECT_EQ(text, ofWindow ? r.utf8[t][i] : r.texts[t][i])
                << r.ids[i] << " in " << tables[t].name;
        }
    }
    // The loop shows that every id in the tables is known to the program; the two totals show the
    // reverse, that no enum value lacks a line in the tables.
    EXPECT_EQ(program, TextIdCount);
    EXPECT_EQ(window, WindowTextIdCount);
}

// The window's title is the program's name as the credit panel writes it, in every language.
TEST(Texts, WindowTitleIsTheCreditPanelsTitle)
{
    for (int t = 0; t < LanguageCount; ++t) {
        const Language language = static_cast<Language>(t);
        // The window's text is UTF-8 and the credit title is in the code page, so the title is
        // converted before the two are compared.
        EXPECT_EQ(WindowTextIn(language, WindowTextId::WindowTitle),
                  Utf8FromKamenicky(TextIn(language, TextId::CreditTitle)))
            << LanguageCode(language);
    }
}

// The language is state shared by the whole process. Slovak comes last so that later tests find it
// set, and a failed EXPECT does not stop the test before that.
TEST(Texts, TextFollowsTheRunsLanguage)
{
    SetLanguage(Language::Czech);
    EXPECT_EQ(std::string(Text(TextId::MenuEnd)), "Konec programu");
    SetLanguage(Language::English);
    EXPECT_EQ(std::string(Text(TextId::MenuEnd)), "Quit the program");
    SetLanguage(Language::Slovak);
    EXPECT_EQ(std::string(Text(TextId::MenuEnd)), "Koniec programu");
}

// The Slovak texts as the program's code held them, byte for byte, before the tables.
TEST(Texts, SlovakIsWhatTheProgramAlwaysDrew)
{
    // Rows are looked up by id, so their order is free. In a new row, a hexadecimal escape
    // followed by a digit or a letter from a to f needs a split literal.
    const struct {
        TextId id;
        const char* bytes;
    } cases[] = {
        {TextId::CreditTitle, "Kmity a vlny"},
        {TextId::CreditWhat, "Interakt\xa1vny program"},
        {TextId::CreditSubject, "z fyziky pre"},
        {TextId::CreditSchools, "stredn\x82 \xa8koly"},
        {TextId::CreditVersion, "verzia"},
        {TextId::MenuTitle, "MENU"},
        {TextId::MenuFreeOscillations, "Kmity"},
        {TextId::MenuForcedOscillations, "N\xA3ten\x82 kmity"},
        {TextId::MenuParallelComposition, "Skladanie\xBA\xB9kmitov"},
        {TextId::MenuPerpendicularComposition, "Skladanie\xC8\xBCkmitov"},
        {TextId::MenuProgressiveWaves, "Vlny"},
        {TextId::MenuStandingWaves, "Stojat\x82 vlny"},
        {TextId::MenuEnd, "Koniec programu"},
        {TextId::FamilyOscillations, "KMITY"},
        {TextId::FamilyWaves, "VLNY"},
        {TextId::StripUndamped, "N E T L M E N \x90   K M I T Y"},
        {TextId::StripDamped, "T L M E N \x90   K M I T Y"},
        {TextId::StripParallel, "S K L A D A N I E   R O V N O B E \x92 N \x9d C H  K M I T O V"},
        {TextId::StripPerpendicular, "S K L A D A N I E   K O L M \x9d C H   K M I T O V"},
        {TextId::StripProgressiveWaves,
         "P R I E \x80 N E  A  P O Z D \x8A \x92 N E   P O S T U P N \x90  V L N Y"},
        {TextId::StripStandingWaves,
         "P R I E \x80 N E  A  P O Z D \x8A \x92 N E   S T O J A T \x90  V L N Y"},
        {TextId::KeyHelp, "HELP"},
        {TextId::KeyMouse, "MOUSE"},
        {TextId::KeyExit, "EXIT"},
        {TextId::KeyStep, "STEP"},
        {TextId::KeyGraph, "GRAF"},
        {TextId::KeySet, "NASTAV"},
        {TextId::KeyStart, "\x9BTART"},
        {TextId::KeyChangeDamping, "ZME\xA5 b"},
        {TextId::KeyChange, "ZMENA"},
        {TextId::KeyTransverse, "TRANSV"},
        {TextId::KeyLongitudinal, "LONGIT"},
        {TextId::HelpButtons, "HELP     OK     CANCEL"},
        {TextId::FontsRefused, "error"},
        {TextId::SlowedBy, "spomalen\x82"},  // the instruments' caption, new
    };
    // A text added to the enum fails here until it gets a row of its own.
    EXPECT_EQ(static_cast<int>(std::size(cases)), TextIdCount) << "a Slovak text without a case";
    for (const auto& c : cases) {
        // TextIn is given the language, so the result does not depend on what an earlier test
        // passed to SetLanguage.
        EXPECT_EQ(std::string(TextIn(Language::Slovak, c.id)), c.bytes)
            << TextIdNames[static_cast<int>(c.id)];
    }
}

}  // namespace
