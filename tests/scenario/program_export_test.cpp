// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data export through the headless host's `export` line: where no graph is
// published (the main menu, a run under --classic) there is nothing to export, and the run
// ends naming the line without writing a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

TEST(ProgramExport, NothingPublishedIsNothingToExport)
{
    struct Case {
        const char* name;
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"the main menu", "wait 2\nexport out.csv\n", 2},
        {"a classic run of free oscillations",
         "classic\nkey Enter\nkey F2\nwait 1\nkey F8\nwait 20\nexport out.csv\n", 7},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, c.script);
        EXPECT_EQ(run.exitCode, 74) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find("kmity: script line " + std::to_string(c.line) +
                                  ": nothing to export"),
                  std::string::npos)
            << c.name << "\n" << run.output;
        EXPECT_FALSE(fs::exists(folder / "out.csv")) << c.name;
    }
}

}  // namespace
