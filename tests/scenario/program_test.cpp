// SPDX-License-Identifier: GPL-3.0-or-later
// The program binary under the headless host: a missing data file ends it with run-time
// error 2 before any drawing, and a script's end is a normal end with the whole state dump;
// --version names the version that the title screen shows and the build packages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "shell/title_screen.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in `dir` with the script `script`; the exit code, stdout in `out`.
int RunProgram(const fs::path& dir, const std::string& script, const std::string& arguments,
               std::string& out)
{
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() +
                          "' && '" KMITY_BINARY "' --headless --script script.txt " + arguments +
                          " > out.txt 2> err.txt";
    int status = std::system(command.c_str());
    std::ifstream in(dir / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HostsProgram : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        if (!fs::exists(KMITY_BINARY)) GTEST_SKIP() << "the program binary is not built yet";
        dir = fs::temp_directory_path() /
              ("kmity_program_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
};

TEST_F(HostsProgram, VersionIsTheOneOfTheTitleScreenAndOfTheBuild)
{
    const std::string command = "'" KMITY_BINARY "' --version > '" + (dir / "v.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "v.txt");
    std::string name, version;
    in >> name >> version;
    EXPECT_EQ(name, "kmity");
    EXPECT_EQ(VersionCreditLine(), "verzia " + version + ", 2026");
    EXPECT_EQ(version, KMITY_PROJECT_VERSION);
}

TEST_F(HostsProgram, WithoutItsHelpFileTheProgramStopsWithError2)
{
    // The error line as it always was; standard error says where the file was looked for.
    std::string out;
    EXPECT_EQ(RunProgram(dir, "key Alt-X\n", "--data-dir .", out), 2);
    EXPECT_EQ(out, "Runtime error 2 at help.hlp\n");
    std::ifstream in(dir / "err.txt");
    std::stringstream err;
    err << in.rdbuf();
    EXPECT_EQ(err.str(), "kmity: help.hlp was looked for in " + fs::canonical(dir).string() +
                             "; --data-dir DIR names the folder that holds the program's data\n");
}

TEST_F(HostsProgram, FromAnyFolderTheDataBesideTheBinaryAreFound)
{
    if (!fs::exists(fs::path(KMITY_DATA_DIR) / "help.hlp")) GTEST_SKIP() << "no data built yet";
    // The folder holds no data: the files come from the data folder beside the binary.
    std::string out;
    ASSERT_EQ(RunProgram(dir, "wait 5\nstate s.json\n", "", out), 0) << out;
    std::ifstream in(dir / "s.json");
    EXPECT_EQ(nlohmann::json::parse(in)["sectionCode"], 0);
    // A file in the current folder comes first: an empty help file is read, and ends the
    // start-up as a help file without its end mark does.
    std::ofstream(dir / "help.hlp") << "";
    EXPECT_EQ(RunProgram(dir, "wait 5\n", "", out), 100) << out;
}

TEST_F(HostsProgram, TheEndOfTheScriptIsANormalEndWithTheWholeDump)
{
    for (const char* name : {"help.hlp", "obr.pic"})
        if (!fs::exists(fs::path(KMITY_DATA_DIR) / name))
            GTEST_SKIP() << name << " is not built yet";
    std::string out;
    ASSERT_EQ(RunProgram(dir, "wait 5\nstate s.json\n", "--data-dir '" KMITY_DATA_DIR "'", out), 0)
        << out;
    std::ifstream in(dir / "s.json");
    nlohmann::json s = nlohmann::json::parse(in);
    for (const char* field :
         {"command", "sectionCode", "mouseSpeed", "rows", "visualPage", "palette", "mouse"})
        EXPECT_TRUE(s.contains(field)) << field;
}

}  // namespace
