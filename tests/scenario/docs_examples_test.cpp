// SPDX-License-Identifier: GPL-3.0-or-later
// The examples of docs/: every fenced block tagged `script` in docs/*.md runs headless to its
// end without a message, and where a comment after it names what its shot shows, the shot
// shows that: the pixels of the colour fill the box named, and nothing of the colour lies
// just around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

// How far a side of the box may lie from the pixels, and how far around it none may be.
constexpr int SideTolerance = 3, ClearMargin = 8;

// What a shot of an example shows: pixels of `colour` filling x1..x2, y1..y2.
struct ShotCheck {
    std::string file;
    uint32_t colour = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Example {
    std::string where;  // the document and the line of the block
    std::string script;
    std::vector<ShotCheck> checks;
};

// A check comment as the documents write it, or false.
bool ParseCheck(const std::string& line, ShotCheck& check)
{
    char file[256];
    unsigned colour = 0;
    int end = -1;
    const int fields =
        std::sscanf(line.c_str(), "<!-- shot %255s shows #%6x from (%d, %d) to (%d, %d) -->%n",
                    file, &colour, &check.x1, &check.y1, &check.x2, &check.y2, &end);
    if (fields != 6 || end != static_cast<int>(line.size())) return false;
    check.file = file;
    check.colour = colour;
    return true;
}

// The examples of one document; a check comment that follows no block, or that is not
// written as the documents write them, is a problem.
std::vector<Example> FindExamples(const fs::path& doc, std::vector<std::string>& problems)
{
    std::ifstream in(doc);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<Example> examples;
    bool afterBlock = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where = doc.filename().string() + ":" + std::to_string(i + 1);
        if (lines[i] == "```script") {
            Example example{where, "", {}};
            for (++i; i < lines.size() && lines[i] != "```"; ++i) example.script += lines[i] + "\n";
            if (i == lines.size()) problems.push_back(where + ": the block does not end");
            examples.push_back(example);
            afterBlock = true;
        } else if (lines[i].rfind("<!-- shot", 0) == 0) {
            ShotCheck check;
            if (!afterBlock || !ParseCheck(lines[i], check)) {
                problems.push_back(where + ": " + lines[i]);
                continue;
            }
            examples.back().checks.push_back(check);
        } else if (!lines[i].empty()) {
            afterBlock = false;
        }
    }
    return examples;
}

// What is wrong with the shot against the check, or "" when it shows what the check says.
std::string CheckShot(const Shot& shot, const ShotCheck& check)
{
    int left = shot.width, top = shot.height, right = -1, bottom = -1;
    const int fromX = std::max(0, check.x1 - ClearMargin),
              toX = std::min(shot.width - 1, check.x2 + ClearMargin);
    const int fromY = std::max(0, check.y1 - ClearMargin),
              toY = std::min(shot.height - 1, check.y2 + ClearMargin);
    for (int y = fromY; y <= toY; ++y) {
        for (int x = fromX; x <= toX; ++x) {
            if (shot.At(x, y) != check.colour) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return "no pixel of the colour";
    const std::string found = "the colour fills (" + std::to_string(left) + ", " +
                              std::to_string(top) + ") to (" + std::to_string(right) + ", " +
                              std::to_string(bottom) + ")";
    const bool fits =
        std::abs(left - check.x1) <= SideTolerance && std::abs(top - check.y1) <= SideTolerance &&
        std::abs(right - check.x2) <= SideTolerance && std::abs(bottom - check.y2) <= SideTolerance;
    return fits ? "" : found;
}

// Every example of every document.
std::vector<Example> DocsExamples(std::vector<std::string>& problems)
{
    std::vector<Example> all;
    for (const auto& entry : fs::directory_iterator(fs::path(KMITY_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() != ".md") continue;
        std::vector<Example> found = FindExamples(entry.path(), problems);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

TEST(DocsExamples, EveryExampleRunsAndShowsWhatItSays)
{
    std::vector<std::string> problems;
    const std::vector<Example> examples = DocsExamples(problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ASSERT_FALSE(examples.empty()) << "no example in docs/";
    size_t checks = 0;
    for (const Example& example : examples) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, example.script);
        EXPECT_EQ(run.exitCode, 0) << example.where << "\n" << run.output;
        EXPECT_EQ(run.output, "") << example.where;
        for (const ShotCheck& check : example.checks) {
            ++checks;
            ASSERT_TRUE(fs::exists(folder / check.file)) << example.where << ": " << check.file;
            EXPECT_EQ(CheckShot(ReadShot(folder / check.file), check), "")
                << example.where << ": " << check.file;
        }
    }
    EXPECT_GT(checks, 0u) << "no example says what it draws";
}

// The first example's `wait 1` is what makes its F8 the first frame's step: without it the
// F8 falls on the frame's first read, the run stays in single steps and no curve is drawn.
TEST(DocsExamples, WithoutTheWaitBeforeTheFirstStepTheCurveIsNotDrawn)
{
    std::vector<std::string> problems;
    std::vector<Example> examples = DocsExamples(problems);
    auto example = std::find_if(examples.begin(), examples.end(), [](const Example& e) {
        return e.script.find("key F8") != std::string::npos && !e.checks.empty();
    });
    ASSERT_NE(example, examples.end());
    const size_t wait = example->script.find("wait 1 ");
    ASSERT_NE(wait, std::string::npos);
    std::string script = example->script;
    script.erase(wait, script.find('\n', wait) + 1 - wait);
    ScratchFolder folder;
    ASSERT_EQ(RunProgramScript(folder, script).exitCode, 0);
    const ShotCheck& check = example->checks[0];
    EXPECT_EQ(CheckShot(ReadShot(folder / check.file), check), "no pixel of the colour");
}

}  // namespace
