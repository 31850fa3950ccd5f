// SPDX-License-Identifier: GPL-3.0-or-later
// The program from start-up through the main menu: how it ends, what it shows, and what the
// menu and the mouse-speed chooser leave behind. Each test runs the real binary headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

// Palette entry values of the main screen.
constexpr int DarkGrey = 0x38, LightGrey = 0x07;

TEST(ProgramEnd, LastItemAndAltXEndTheProgramAtOnce)
{
    struct Case {
        const char* name;
        const char* keys;
    } cases[] = {
        {"last item by Enter",
         "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n"},
        {"last item by Up from the first", "key Up\nkey Enter\n"},
        {"Alt-X in the menu", "key Alt-X\n"},
        {"the menu's button ALT-X EXIT", "click 600 330\n"},
        {"Alt-X inside free oscillations", "key Enter\nwait 2\nkey Alt-X\n"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // The line after the ending key is never reached when the program ends there.
        const ProgramRun run = RunProgramScript(folder, std::string(c.keys) + "state after.json\n");
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        EXPECT_FALSE(fs::exists(folder / "after.json")) << c.name;
    }
}

TEST(ProgramEnd, MinusCharacterAndF10DoNotEndTheMenu)
{
    // "-" has Alt-X's code without the extended flag; the key F10 (unlike the click on the
    // button that stands where F10 does on the other screens) has nothing to leave here.
    for (const char* key : {"key -\n", "key F10\n"}) {
        ScratchFolder folder;
        const ProgramRun run =
            RunProgramScript(folder, std::string(key) + "wait 1\nstate after.json\n");
        EXPECT_EQ(run.exitCode, 0) << key;
        ASSERT_TRUE(fs::exists(folder / "after.json")) << key;
        EXPECT_EQ(ReadStateDump(folder / "after.json")["sectionCode"], 0) << key;
    }
}

TEST(ProgramStart, MissingHelpFileStopsBeforeGraphics)
{
    ScratchFolder folder;
    fs::remove(folder / "help.hlp");
    const ProgramRun run = RunProgramScript(folder, "shot menu.png\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("Runtime error 2 at"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(folder / "menu.png"));
}

TEST(ProgramStart, PictureFileMissingOrShort)
{
    for (const auto& [size, code] :
         {std::pair{-1, 2}, std::pair{0, 100}, std::pair{20000, 100}, std::pair{35583, 100}}) {
        ScratchFolder folder;
        if (size < 0) {
            fs::remove(folder / "obr.pic");
        } else {
            fs::resize_file(folder / "obr.pic", static_cast<uintmax_t>(size));
        }
        const ProgramRun run = RunProgramScript(folder, "state after.json\n");
        EXPECT_EQ(run.exitCode, code) << "size " << size << "\n" << run.output;
        EXPECT_NE(run.output.find("Runtime error " + std::to_string(code) + " at"),
                  std::string::npos)
            << run.output;
    }
}

TEST(ProgramStart, MouseAndStateAfterStartUp)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder, "state start.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto state = ReadStateDump(folder / "start.json");
    EXPECT_EQ(state["mouseSpeed"], 3);
    EXPECT_EQ(state["mouse"]["ratioX"], 5);
    EXPECT_EQ(state["mouse"]["ratioY"], 5);
    EXPECT_EQ(state["sectionCode"], 0);
    EXPECT_EQ(state["selectedRow"], 0);
    EXPECT_EQ(state["helpTopic"], 1);  // the first poll comes before any item's topic
    EXPECT_EQ(state["graphDriver"], 9);
    EXPECT_EQ(state["graphMode"], 1);
}

TEST(MainMenu, TitlePaletteIsTheSameOnEveryVisit)
{
    ScratchFolder folder;
    // First poll of the first visit; then into free oscillations and back with F10, whose
    // first menu poll is the same moment of the animation.
    const ProgramRun run = RunProgramScript(
        folder, "state first.json\nwait 7\nkey Enter\nkey F10\nstate second.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto first = ReadStateDump(folder / "first.json");
    const auto second = ReadStateDump(folder / "second.json");
    EXPECT_EQ(first["palette"], second["palette"]);
    EXPECT_EQ(first["paletteShadow"], second["paletteShadow"]);
    EXPECT_EQ(second["sectionCode"], 0);
    EXPECT_EQ(second["selectedRow"], 0);
}

TEST(MainMenu, HighlightExistsOnPageZeroOnly)
{
    ScratchFolder folder;
    const ProgramRun run =
        RunProgramScript(folder, "shot a.png\nstate a.json\nwait 1\nshot b.png\nstate b.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int pageA = ReadStateDump(folder / "a.json")["visualPage"];
    const int pageB = ReadStateDump(folder / "b.json")["visualPage"];
    ASSERT_NE(pageA, pageB);
    const Shot page0 = ReadShot(folder / (pageA == 0 ? "a.png" : "b.png"));
    const Shot page1 = ReadShot(folder / (pageA == 0 ? "b.png" : "a.png"));
    // Inside item 0's frame, left of its text.
    EXPECT_EQ(page0.At(405, 43), EgaColour(DarkGrey));
    EXPECT_EQ(page1.At(405, 43), EgaColour(LightGrey));
}

// The highlight lives on page 0 only; the item texts must stand on the same pixels on both
// pages, so that they keep still while the pages alternate, also after the highlight moved.
TEST(MainMenu, ItemTextsStandStillWhileTheHighlightMoves)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, "key Down\nkey Down\nwait 1\nshot a.png\nstate a.json\nwait 1\nshot b.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const bool aIsPage0 = ReadStateDump(folder / "a.json")["visualPage"] == 0;
    const Shot page0 = ReadShot(folder / (aIsPage0 ? "a.png" : "b.png"));
    const Shot page1 = ReadShot(folder / (aIsPage0 ? "b.png" : "a.png"));
    // The MENU heading's box is white on both pages; the texts are written in that white.
    const uint32_t white = page1.At(405, 5);
    ASSERT_EQ(page0.At(405, 5), white);
    for (int item = 0; item < 7; ++item) {
        int differing = 0, written = 0;
        for (int y = 39 + 15 * item; y <= 47 + 15 * item; ++y) {
            for (int x = 403; x <= 547; ++x) {
                const bool ink0 = page0.At(x, y) == white, ink1 = page1.At(x, y) == white;
                written += ink1;
                differing += ink0 != ink1;
            }
        }
        EXPECT_GT(written, 0) << "item " << item;
        EXPECT_EQ(differing, 0) << "item " << item;
    }
}

// Only the flips move the page being drawn: a demonstration that left page 1 drawn hands the
// menu a first frame drawn on page 0 while page 1 is shown.
TEST(MainMenu, PagesGoOnFromWhereTheDemonstrationLeftThem)
{
    ScratchFolder folder;
    // In free oscillations the stiffness step redraws the figure on page 1.
    const ProgramRun run = RunProgramScript(folder,
                                            "key Enter\nkey Down\nkey Down\nkey Right\n"
                                            "state demo.json\nkey F10\nstate menu.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto demo = ReadStateDump(folder / "demo.json");
    ASSERT_EQ(demo["sectionCode"], 1);
    ASSERT_EQ(demo["activePage"], 1);
    const auto menu = ReadStateDump(folder / "menu.json");
    EXPECT_EQ(menu["sectionCode"], 0);
    EXPECT_EQ(menu["activePage"], 0);
    EXPECT_EQ(menu["visualPage"], 1);
}

TEST(MainMenu, MouseSpeedChoiceAndCancel)
{
    {
        ScratchFolder folder;
        // The seventh link of the chooser leads to topic 46.
        std::string script = "key F5\n";
        for (int i = 0; i < 7; ++i) script += "key Right\n";
        script += "key Enter\nkey Esc\nwait 2\nstate after.json\n";
        const ProgramRun run = RunProgramScript(folder, script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto state = ReadStateDump(folder / "after.json");
        EXPECT_EQ(state["mouseSpeed"], 6);
        EXPECT_EQ(state["mouse"]["ratioX"], 6);
        EXPECT_EQ(state["mouse"]["ratioY"], 6);
    }
    {
        // Leaving the chooser without a choice keeps the speed and the ratio of start-up.
        ScratchFolder folder;
        const ProgramRun run =
            RunProgramScript(folder, "key F5\nkey Esc\nwait 2\nstate after.json\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto state = ReadStateDump(folder / "after.json");
        EXPECT_EQ(state["mouseSpeed"], 3);
        EXPECT_EQ(state["mouse"]["ratioX"], 5);
        EXPECT_EQ(state["mouse"]["ratioY"], 5);
    }
}

// The chooser reached through the link on the second page of the main menu's help (F1)
// sets the speed for good: a run of a demonstration afterwards moves the cursor with it,
// and so does the menu after the demonstration's still phases.
TEST(MainMenu, MouseSpeedChosenThroughTheHelpHolds)
{
    ScratchFolder folder;
    std::string script = "key F1\nkey PgDn\nkey Right\nkey Right\nkey Enter\n";
    for (int i = 0; i < 7; ++i) script += "key Right\n";
    script +=
        "key Enter\nkey Esc\nwait 2\nstate menu.json\n"
        "key Enter\nwait 2\nkey F2\nkey Space\nstate run.json\n"
        "key F10\nwait 2\nstate back.json\n";
    const ProgramRun run = RunProgramScript(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto menu = ReadStateDump(folder / "menu.json");
    EXPECT_EQ(menu["sectionCode"], 0);
    EXPECT_EQ(menu["mouseSpeed"], 6);
    EXPECT_EQ(menu["mouse"]["ratioX"], 6);
    const auto during = ReadStateDump(folder / "run.json");
    EXPECT_EQ(during["sectionCode"], 1);
    EXPECT_EQ(during["mouseSpeed"], 6);
    EXPECT_EQ(during["mouse"]["ratioX"], 6);
    EXPECT_EQ(during["mouse"]["ratioY"], 6);
    const auto back = ReadStateDump(folder / "back.json");
    EXPECT_EQ(back["sectionCode"], 0);
    EXPECT_EQ(back["mouseSpeed"], 6);
    EXPECT_EQ(back["mouse"]["ratioX"], 8);  // the still phases' ratio, speed + 2
}

}  // namespace
