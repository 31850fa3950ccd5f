// SPDX-License-Identifier: GPL-3.0-or-later
// The run's mode on the key bar, run headless through every screen with a run: the button of
// F5 (STEP) drawn pressed while a run takes single steps (in the forced oscillations: while
// the sweep waits for F5), that of F8 (START) while it runs on, on both display pages; both
// raised once the run is over, and always raised in a classic run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

// Section palette values of the button's rim and shadow.
constexpr int White = 0x3F, DarkGrey = 0x38;

// The buttons of F5 and F8, counted from 0; button i's outer rectangle starts at x 63 i + 2.
constexpr int StepButton = 4, StartButton = 7;

enum class Look { Raised, Pressed, Other };

// A raised button is white along its top rim and dark along its bottom shadow; a pressed one
// the other way round.
Look ButtonLook(const Shot& shot, int button)
{
    const int x = 63 * button + 2 + 30;
    const uint32_t top = shot.At(x, 323), bottom = shot.At(x, 345);
    if (top == EgaColour(White) && bottom == EgaColour(DarkGrey)) return Look::Raised;
    if (top == EgaColour(DarkGrey) && bottom == EgaColour(White)) return Look::Pressed;
    return Look::Other;
}

struct RunScreen {
    const char* name;
    int menuItem;
    // What makes the run draw its next frame while it takes single steps.
    const char* nextFrame;
    // A key that ends the run and leaves the screen up, or "" when every end rebuilds it.
    const char* endKey;
};

const RunScreen Screens[] = {
    {"free oscillations", 0, "key Space", "F6"},
    {"forced oscillations", 1, "wait 1", "F9"},
    {"parallel composition", 2, "key Space", "F6"},
    {"perpendicular composition", 3, "key Space", ""},
    {"progressive waves", 4, "key Space", "F6"},
    {"standing waves", 5, "key Space", "F6"},
};

// What the two buttons look like at one moment, and on which page.
struct Moment {
    Look step, start;
    int page;
};

// Opens the screen, starts a run (F2), takes two frames in steps, lets it run on (F8) for two
// frames, and ends it; one shot and state dump at each moment.
std::vector<Moment> Follow(const RunScreen& screen, bool classic)
{
    std::string script = classic ? "classic\n" : "";
    for (int i = 0; i < screen.menuItem; ++i) script += "key Down\n";
    script += "key Enter\nwait 2\nkey F2\nwait 2\n";
    int moments = 0;
    auto Take = [&] {
        const std::string n = std::to_string(moments++);
        script += "shot m" + n + ".png\nstate m" + n + ".json\n";
    };
    Take();
    script += std::string(screen.nextFrame) + "\n";
    Take();
    // In steps the frame's first poll is not yet the wait for a key: F8 comes one poll later.
    script += "wait 1\nkey F8\nwait 3\n";
    Take();
    script += "wait 1\n";
    Take();
    if (*screen.endKey) {
        script += std::string("key ") + screen.endKey + "\nwait 2\n";
        Take();
    }

    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<Moment> seen;
    for (int i = 0; i < moments; ++i) {
        const std::string n = std::to_string(i);
        const Shot shot = ReadShot(folder / ("m" + n + ".png"));
        const int page = ReadStateDump(folder / ("m" + n + ".json"))["visualPage"];
        seen.push_back({ButtonLook(shot, StepButton), ButtonLook(shot, StartButton), page});
    }
    return seen;
}

TEST(RunModeOnTheKeyBar, StepOrStartIsPressedOnBothPagesDuringARun)
{
    for (const RunScreen& screen : Screens) {
        SCOPED_TRACE(screen.name);
        const std::vector<Moment> seen = Follow(screen, false);
        ASSERT_GE(seen.size(), 4u);
        for (int i : {0, 1}) {
            EXPECT_EQ(seen[i].step, Look::Pressed) << "in steps, moment " << i;
            EXPECT_EQ(seen[i].start, Look::Raised) << "in steps, moment " << i;
        }
        for (int i : {2, 3}) {
            EXPECT_EQ(seen[i].step, Look::Raised) << "running on, moment " << i;
            EXPECT_EQ(seen[i].start, Look::Pressed) << "running on, moment " << i;
        }
        // Each pair of moments saw both pages.
        EXPECT_NE(seen[0].page, seen[1].page);
        EXPECT_NE(seen[2].page, seen[3].page);
        if (seen.size() > 4) {
            EXPECT_EQ(seen[4].step, Look::Raised) << "after the run";
            EXPECT_EQ(seen[4].start, Look::Raised) << "after the run";
        }
    }
}

TEST(RunModeOnTheKeyBar, AClassicRunKeepsBothButtonsRaised)
{
    for (const RunScreen& screen : Screens) {
        SCOPED_TRACE(screen.name);
        for (const Moment& m : Follow(screen, true)) {
            EXPECT_EQ(m.step, Look::Raised);
            EXPECT_EQ(m.start, Look::Raised);
        }
    }
}

// In the forced oscillations F2 during a run stops the sweep until F5 or F8, and F5 takes
// one step and waits again: both are shown as single steps.
TEST(RunModeOnTheKeyBar, TheForcedSweepShowsStepAfterF2AndF5)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(folder,
                                            "key Down\nkey Enter\nwait 2\nkey F2\nkey F8\nwait 3\n"
                                            "shot running.png\nkey F2\nwait 3\nshot stopped.png\n"
                                            "key F8\nwait 3\nkey F5\nwait 12\nshot stepped.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Shot running = ReadShot(folder / "running.png");
    EXPECT_EQ(ButtonLook(running, StartButton), Look::Pressed);
    EXPECT_EQ(ButtonLook(running, StepButton), Look::Raised);
    for (const char* name : {"stopped.png", "stepped.png"}) {
        const Shot shot = ReadShot(folder / name);
        EXPECT_EQ(ButtonLook(shot, StepButton), Look::Pressed) << name;
        EXPECT_EQ(ButtonLook(shot, StartButton), Look::Raised) << name;
    }
}

}  // namespace
