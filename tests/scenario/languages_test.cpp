// SPDX-License-Identifier: GPL-3.0-or-later
// The program in Czech and English beside Slovak, run headless: --lang and the script's
// `language` line pick the texts and the help file, a headless run stays Slovak whatever the
// locale, and Slovak stays as it always was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

// Screen areas of the main menu (inclusive).
struct Area {
    const char* what;
    int x1, y1, x2, y2;
};
constexpr Area CreditPanel{"credit panel", 1, 1, 149, 69};
constexpr Area MenuItems{"menu items", 403, 38, 547, 138};
constexpr Area UpperPicture{"upper picture", 151, 1, 399, 140};
constexpr Area FirstKeyButton{"F1 button", 2, 322, 62, 346};
constexpr Area LastKeyButton{"ALT-X button", 569, 322, 629, 346};

// Pixels of `area` that differ between two shots.
int Differing(const Shot& a, const Shot& b, const Area& area)
{
    int count = 0;
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x) count += a.At(x, y) != b.At(x, y);
    return count;
}

// A scratch folder with the help file of each language: the menu is drawn whichever help
// file is read, so where a build has no translated help the Slovak one stands in for it.
class LanguageFolder : public ScratchFolder {
public:
    LanguageFolder()
    {
        for (const char* name : {"help-cs.hlp", "help-en.hlp"})
            if (!fs::exists(*this / name)) fs::copy_file(*this / "help.hlp", *this / name);
    }
};

// The main menu as a run with `options` and `firstLine` before the script shows it.
Shot MenuShot(const std::string& options, const std::string& firstLine = "")
{
    LanguageFolder folder;
    const ProgramRun run = RunProgramScript(folder, firstLine + "wait 3\nshot menu.png\n", options);
    EXPECT_EQ(run.exitCode, 0) << options << "\n" << run.output;
    return ReadShot(folder / "menu.png");
}

TEST(Languages, CzechAndEnglishMenusDifferFromSlovakWhereTheirTextsDo)
{
    const Shot slovak = MenuShot("");
    const Shot czech = MenuShot("--lang cs");
    const Shot english = MenuShot("--lang=en");
    for (const Area& area : {CreditPanel, MenuItems}) {
        EXPECT_GT(Differing(slovak, czech, area), 50) << area.what;
        EXPECT_GT(Differing(slovak, english, area), 50) << area.what;
    }
    // The pictures have no words; English keys its F1 and ALT-X buttons as Slovak does
    // (HELP, EXIT), Czech names them NÁPOVĚDA and KONEC.
    EXPECT_EQ(Differing(slovak, czech, UpperPicture), 0);
    EXPECT_EQ(Differing(slovak, english, UpperPicture), 0);
    EXPECT_EQ(Differing(slovak, english, FirstKeyButton), 0);
    EXPECT_EQ(Differing(slovak, english, LastKeyButton), 0);
    EXPECT_GT(Differing(slovak, czech, FirstKeyButton), 20);
    EXPECT_GT(Differing(slovak, czech, LastKeyButton), 20);
    // "Kmitání" runs on where "Kmity" has ended.
    EXPECT_GT(Differing(slovak, czech, {"after Kmity", 441, 38, 452, 50}), 5);
}

TEST(Languages, ScriptLineAndOptionGiveTheSameRunAndTheOptionHolds)
{
    const Shot byOption = MenuShot("--lang cs");
    const Shot byLine = MenuShot("", "language cs\n");
    EXPECT_EQ(byOption.rgb, byLine.rgb);
    // --lang over the script's line.
    EXPECT_EQ(MenuShot("--lang en", "language cs\n").rgb, MenuShot("--lang en").rgb);
    EXPECT_EQ(MenuShot("--lang sk", "language en\n").rgb, MenuShot("").rgb);
}

TEST(Languages, HeadlessRunsStaySlovakWhateverTheLocale)
{
    const Shot slovak = MenuShot("");
    const char* saved = std::getenv("LC_ALL");
    const std::string kept = saved ? saved : "";
    setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    const Shot underCzechLocale = MenuShot("");
    if (saved)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(slovak.rgb, underCzechLocale.rgb);
}

TEST(Languages, EachLanguageReadsItsOwnHelpFile)
{
    {
        // Czech reads help-cs.hlp alone; its run-time error line is Czech.
        LanguageFolder folder;
        fs::remove(folder / "help-cs.hlp");
        const ProgramRun run = RunProgramScript(folder, "shot menu.png\n", "--lang cs");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("Běhová chyba 2 v souboru help-cs.hlp"), std::string::npos)
            << run.output;
        EXPECT_FALSE(fs::exists(folder / "menu.png"));
    }
    {
        LanguageFolder folder;
        fs::remove(folder / "help.hlp");
        fs::remove(folder / "help-cs.hlp");
        const ProgramRun run =
            RunProgramScript(folder, "key F1\nwait 2\nstate s.json\n", "--lang en");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(folder / "s.json"));
    }
    {
        LanguageFolder folder;
        fs::remove(folder / "help-en.hlp");
        const ProgramRun run = RunProgramScript(folder, "language en\nshot menu.png\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("Runtime error 2 at help-en.hlp"), std::string::npos)
            << run.output;
    }
}

// A Czech and an English run go through every screen (set-up, a run, the help) and back to
// the menu, and end normally.
TEST(Languages, EveryScreenRunsInCzechAndEnglish)
{
    for (const char* language : {"cs", "en"}) {
        for (int item = 0; item < 6; ++item) {
            LanguageFolder folder;
            std::string script = std::string("language ") + language + "\n";
            for (int k = 0; k < item; ++k) script += "key Down\n";
            script +=
                "key Enter\nwait 3\nkey F2\nkey F8\nwait 20\nkey F1\nwait 2\nkey Esc\nwait 1\n"
                "key F10\nwait 3\nstate back.json\n";
            const ProgramRun run = RunProgramScript(folder, script);
            EXPECT_EQ(run.exitCode, 0) << language << " item " << item << "\n" << run.output;
            ASSERT_TRUE(fs::exists(folder / "back.json")) << language << " item " << item;
            EXPECT_EQ(ReadStateDump(folder / "back.json")["sectionCode"], 0)
                << language << " item " << item;
        }
    }
}

}  // namespace
