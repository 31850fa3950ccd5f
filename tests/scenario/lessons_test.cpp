// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons shipped in lessons/: each is a script the headless host carries out to its end,
// and the resonance lesson leaves the forced oscillations with both sweeps done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

// The text of a file.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Lessons, EveryShippedLessonRunsToItsEnd)
{
    int lessons = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KMITY_SOURCE_DIR) / "lessons")) {
        if (entry.path().extension() != ".script") continue;
        lessons++;
        ScratchFolder folder;
        const ProgramRun run =
            RunProgramScript(folder, ReadText(entry.path()) + "\nstate end.json\n");
        EXPECT_EQ(run.exitCode, 0) << entry.path() << "\n" << run.output;
        EXPECT_TRUE(fs::exists(folder / "end.json")) << entry.path() << " ended early";
    }
    EXPECT_GT(lessons, 0) << "no lesson in lessons/";
}

TEST(Lessons, TheResonanceLessonSweepsAtTwoDampings)
{
    ScratchFolder folder;
    const ProgramRun run = RunProgramScript(
        folder, ReadText(fs::path(KMITY_SOURCE_DIR) / "lessons" / "rezonancia.script") +
                    "\nstate end.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadStateDump(folder / "end.json");
    EXPECT_EQ(state["sectionCode"], 3);  // forced oscillations, running
    EXPECT_EQ(state["rows"][0]["valueText"], "0.171");
    EXPECT_EQ(state["rows"][3]["valueText"], "0.741");
    // The sweep has passed the natural angular frequency.
    EXPECT_GT(state["rows"][5]["value"].get<double>(), state["rows"][4]["value"].get<double>());
}

}  // namespace
