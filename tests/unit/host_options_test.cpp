// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the program binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hosts/host_options.h"

namespace {

// Parses the arguments after the program's name.
HostOptions Parse(std::vector<std::string> args)
{
    // The name takes slot 0, as in the argv of main, so Parse({}) hands over a count of 1. The
    // insert must come before the pointers are taken, since it moves the strings.
    args.insert(args.begin(), "/some/where/kmity");
    std::vector<char*> argv;
    // These pointers reach into the strings of args, which stay alive until the call returns. No
    // null pointer closes the array, so its end is known from the count alone.
    for (std::string& a : args) argv.push_back(a.data());
    return ParseHostOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(HostOptions, NoOptionsIsTheWindowWithItsDefaults)
{
    HostOptions o = Parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.fps, 30);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_TRUE(o.mouseAbsolute);
    EXPECT_TRUE(o.scriptFile.empty());
    EXPECT_TRUE(o.playFile.empty());
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_FALSE(o.classic);
    EXPECT_TRUE(o.shotDir.empty());
    // Without --lang the field stays empty, which keeps "not asked for" apart from a chosen
    // Slovak.
    EXPECT_FALSE(o.language.has_value());
}

TEST(HostOptions, EveryOptionInBothSpellings)
{
    HostOptions o = Parse({"--headless", "--script", "-", "--data-dir=build/data"});
    EXPECT_TRUE(o.headless);
    // A lone dash is taken as the option's value, although it begins like an option.
    EXPECT_EQ(o.scriptFile, "-");
    EXPECT_EQ(o.dataDir, "build/data");
    o = Parse({"--script=run.txt", "--headless"});
    EXPECT_EQ(o.scriptFile, "run.txt");
    o = Parse({"--fps", "5", "--fullscreen", "--mouse", "captured", "--record", "r.txt"});
    // 5 here and 240 below are the ends of the accepted range; 4 and 241 are refused in the next
    // test.
    EXPECT_EQ(o.fps, 5);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.mouseAbsolute);
    EXPECT_EQ(o.recordFile, "r.txt");
    // When an option is repeated the last one wins: captured, then absolute, leaves mouseAbsolute
    // true.
    o = Parse({"--fps=240", "--mouse=captured", "--mouse=absolute"});
    EXPECT_EQ(o.fps, 240);
    EXPECT_TRUE(o.mouseAbsolute);
    o = Parse({"--shot-dir", "obrazky"});
    EXPECT_EQ(o.shotDir, "obrazky");
    o = Parse({"--play=lessons/rezonancia.script"});
    EXPECT_EQ(o.playFile, "lessons/rezonancia.script");
    o = Parse({"--classic", "--headless", "--script", "s"});
    EXPECT_TRUE(o.classic);
    o = Parse({"--lang", "cs"});
    // An empty optional equals no language, so this checks both that one was set and which.
    EXPECT_EQ(o.language, Language::Czech);
    o = Parse({"--lang=en", "--headless", "--script", "-"});
    EXPECT_EQ(o.language, Language::English);
    o = Parse({"--lang=sk"});
    EXPECT_EQ(o.language, Language::Slovak);
}

TEST(HostOptions, MistakesGiveTheUsageAndCode64)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"-h"},
        {"extra"},
        {"--fps", "4"},
        {"--fps", "241"},
        {"--fps", "30x"},
        {"--fps"},
        {"--mouse", "relative"},
        {"--headless"},         // headless needs a script
        {"--script", "s.txt"},  // a script needs headless
        {"--headless", "--script", "s", "--record", "r"},
        {"--fullscreen=yes"},
        {"--classic=yes"},
        {"--data-dir="},
        {"--shot-dir"},
        {"--shot-dir="},
        {"--play"},
        {"--play", "l.script", "--headless", "--script", "s"},
        {"--play", "l.script", "--record", "r"},
        {"--lang", "cz"},
        {"--lang=EN"},
        {"--lang"},
    };
    for (const auto& args : bad) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        // Parse ends the process, so each case runs in a child process, whose exit code and error
        // output are checked while the loop goes on.
        EXPECT_EXIT(Parse(args), ::testing::ExitedWithCode(64), "usage: kmity") << shown;
    }
}

TEST(HostOptions, HelpAndVersionEndAtOnce)
{
    // The empty pattern matches whatever is on the error output, so only the exit code 0 is
    // tested.
    EXPECT_EXIT(Parse({"--help"}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Parse({"--version"}), ::testing::ExitedWithCode(0), "");
}

}  // namespace
