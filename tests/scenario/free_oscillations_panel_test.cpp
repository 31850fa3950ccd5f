// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panel of the free oscillations as a user works it in the running program:
// clicks on a row's arrows and on the key bar, the arrow keys, and the help window opened
// with F1 over the panel and closed again.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

TEST(PanelInTheProgram, ClicksKeysAndHelpOnTheFreeOscillations)
{
    ScratchFolder folder;
    const std::string script =
        "wait 20\n"
        "key Enter\n"  // the first menu item: free oscillations
        "wait 20\n"
        "click 495 60\n"  // plus arrow of the stiffness row
        "wait 3\n"
        "state " +
        (folder / "stiffness.json").string() +
        "\n"
        "key Up\n"
        "key Left\n"  // the mass one step down
        "wait 3\n"
        "state " +
        (folder / "mass.json").string() +
        "\n"
        "shot " +
        (folder / "before.png").string() +
        "\n"
        "key F1\n"
        "wait 5\n"
        "shot " +
        (folder / "help.png").string() +
        "\n"
        "key Esc\n"
        "wait 5\n"
        "shot " +
        (folder / "after.png").string() +
        "\n"
        "state " +
        (folder / "afterhelp.json").string() +
        "\n"
        "click 600 330\n"  // F10 on the key bar
        "wait 20\n"
        "state " +
        (folder / "menu.json").string() +
        "\n"
        "key Alt-X\n";
    const ProgramRun run = RunProgramScript(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json stiffness = ReadStateDump(folder / "stiffness.json");
    EXPECT_EQ(stiffness["sectionCode"], 1);
    EXPECT_EQ(stiffness["selectedRow"], 2);
    EXPECT_EQ(stiffness["rows"][2]["position"], 177);
    EXPECT_EQ(stiffness["rows"][2]["valueText"], "20.229");
    EXPECT_EQ(stiffness["rows"][4]["valueText"], "0.534");
    EXPECT_EQ(stiffness["springStretch"], 69);

    const nlohmann::json mass = ReadStateDump(folder / "mass.json");
    EXPECT_EQ(mass["selectedRow"], 1);
    EXPECT_EQ(mass["rows"][1]["position"], 96);
    EXPECT_EQ(mass["rows"][1]["valueText"], "0.137");
    EXPECT_EQ(mass["rows"][4]["valueText"], "0.517");

    // The window covers the middle of the screen and leaves it exactly as it was.
    const Shot before = ReadShot(folder / "before.png");
    const Shot help = ReadShot(folder / "help.png");
    const Shot after = ReadShot(folder / "after.png");
    ASSERT_EQ(before.rgb.size(), 640u * 350u * 3u);
    EXPECT_NE(help.rgb, before.rgb);
    EXPECT_EQ(help.At(300, 260), EgaColour(0x07));  // the window's light grey
    EXPECT_EQ(after.rgb, before.rgb);

    // The help was no command: the screen is still setting its parameters.
    const nlohmann::json afterHelp = ReadStateDump(folder / "afterhelp.json");
    EXPECT_EQ(afterHelp["sectionCode"], 1);
    EXPECT_EQ(afterHelp["helpTopic"], mass["helpTopic"]);
    EXPECT_EQ(afterHelp["rows"][1]["position"], 96);

    EXPECT_EQ(ReadStateDump(folder / "menu.json")["sectionCode"], 0);
}

}  // namespace
