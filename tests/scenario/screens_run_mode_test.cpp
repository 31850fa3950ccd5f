// SPDX-License-Identifier: GPL-3.0-or-later
// The run mode of the demonstrations that run in single steps: only the function keys F5 and
// F8 switch it. The plain characters whose codes equal their scan codes ('?' is 63 like F5,
// 'B' is 66 like F8) are ordinary keys: in step mode they advance one frame, and while the
// frames run they change nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

struct Screen {
    const char* name;
    const char* open;  // menu keys that open the screen
    const char* run;   // the key that starts a run whose picture changes from frame to frame
};

const Screen Screens[] = {
    {"free oscillations", "key Enter\n", "key F2\n"},
    {"parallel composition", "key Down\nkey Down\nkey Enter\n", "key F2\n"},
    {"perpendicular composition", "key Down\nkey Down\nkey Down\nkey Enter\n", "key F4\n"},
    {"progressive waves", "key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", "key F2\n"},
};

// True when the two shots are the same picture.
bool SamePicture(const Shot& a, const Shot& b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// Runs `keys` after a run has started (the first of them is the key its first frame waits
// for), then shoots the screen twice 30 polls apart: the two
// shots are equal when the run waits for steps and differ when its frames run by themselves.
bool FramesRunOn(const Screen& screen, const std::string& keys)
{
    ScratchFolder folder;
    const std::string script = std::string(screen.open) + screen.run + "wait 1\n" + keys +
                               "wait 30\nshot a.png\nwait 30\nshot b.png\n";
    const ProgramRun run = RunProgramScript(folder, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return !SamePicture(ReadShot(folder / "a.png"), ReadShot(folder / "b.png"));
}

TEST(RunMode, OnlyTheFunctionKeysSwitchIt)
{
    for (const Screen& screen : Screens) {
        SCOPED_TRACE(screen.name);
        // The run starts in step mode; F8 lets it run, F5 brings the steps back.
        EXPECT_FALSE(FramesRunOn(screen, ""));
        EXPECT_TRUE(FramesRunOn(screen, "key F8\n"));
        EXPECT_FALSE(FramesRunOn(screen, "key F8\nwait 5\nkey F5\n"));
        // 'B' is one step, not F8; '?' while running is no F5.
        EXPECT_FALSE(FramesRunOn(screen, "key B\n"));
        EXPECT_TRUE(FramesRunOn(screen, "key F8\nwait 5\nkey ?\n"));
    }
}

}  // namespace
