// SPDX-License-Identifier: GPL-3.0-or-later
// Every still screen compared whole with its golden picture in tests/golden/: one pixel of a
// button's shadow, a letter or a tick that moves fails the test. After a wanted change of a
// picture, KMITY_UPDATE_GOLDEN=1 writes the new shots over the golden ones; look at each
// before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path GoldenDir = fs::path(KMITY_SOURCE_DIR) / "tests" / "golden";

struct StillScreen {
    const char* name;
    const char* keys;  // script lines that lead to the screen
};

// The menu item `n` (0 .. 5) chosen with the arrow keys.
std::string Item(int n)
{
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "key Down\n";
    return keys + "key Enter\nwait 2\n";
}

const StillScreen Screens[] = {
    {"title", "wait 1\n"},
    {"menu-second-item", "key Down\nwait 3\n"},
    {"mouse-speed-chooser", "key F5\nwait 2\n"},
    {"help-page", "key F1\nwait 2\n"},
    {"help-page-turned", "key F1\nkey PgDn\nwait 1\n"},
    {"free-oscillations", ""},
    {"forced-oscillations", ""},
    {"parallel-composition", ""},
    {"perpendicular-composition", ""},
    {"progressive-waves", ""},
    {"standing-waves", ""},
    {"free-oscillations-help", "key F1\nwait 1\n"},
};

// The script of screen `index`: the sections follow the menu's order.
std::string ScriptOf(size_t index)
{
    const std::string name = Screens[index].name;
    std::string keys = Screens[index].keys;
    static const char* sections[] = {"free-oscillations",    "forced-oscillations",
                                     "parallel-composition", "perpendicular-composition",
                                     "progressive-waves",    "standing-waves"};
    for (int n = 0; n < 6; ++n)
        if (name.rfind(sections[n], 0) == 0) keys = Item(n) + keys;
    return keys + "shot screen.png\n";
}

class GoldenScreens : public testing::TestWithParam<size_t> {};

TEST_P(GoldenScreens, ShotEqualsTheGoldenPicture)
{
    const StillScreen& screen = Screens[GetParam()];
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder, ScriptOf(GetParam()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path golden = GoldenDir / (std::string(screen.name) + ".png");
    if (std::getenv("KMITY_UPDATE_GOLDEN")) {
        fs::copy_file(folder / "screen.png", golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << "no golden picture " << golden;
    const Shot expected = ReadShot(golden);
    const Shot actual = ReadShot(folder / "screen.png");
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (actual.At(x, y) != expected.At(x, y) && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << screen.name << ": first difference at (" << firstX << ", " << firstY
                            << ")";
}

INSTANTIATE_TEST_SUITE_P(StillScreens, GoldenScreens, testing::Range(size_t{0}, std::size(Screens)),
                         [](const testing::TestParamInfo<size_t>& param) {
                             std::string name = Screens[param.param].name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
