// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder writes a desktop run as a script whose timing matches what happened: inputs
// at the polls where the program received them, idle polls folded into `wait N`.
#include "platform/hosts/input_recorder.h"

#include "platform/hosts/script.h"
#include "platform/program_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "." + std::to_string(getpid())))
        .string();
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file without its header comment.
std::string Body(const std::string& text) { return text.substr(text.find('\n') + 1); }

TEST(InputRecorder, WritesInputsAtTheirPolls)
{
    std::string path = TempPath("recorder_timing");
    ASSERT_TRUE(RecorderStart(path));
    // Poll 1, 2: nothing.  Poll 3: F1.  Poll 4: pointer moved and left button down (the poll
    // and then the right one down: the poll stays unused).  Poll 5, 6: nothing.  Poll 7: both
    // buttons up, then 'č' uses the poll.
    // Poll 8: Alt-X.  Poll 9: a shot.  Then the window is closed.
    RecordPollEnd();
    RecordPollEnd();
    RecordKey({true, 59});
    RecordPollEnd();
    RecordMove(100, 200);
    RecordLeftButton(true);
    RecordRightButton(true);
    RecordPollEnd();
    RecordPollEnd();
    RecordPollEnd();
    RecordRightButton(false);
    RecordLeftButton(false);
    RecordKey({false, 0x87});
    RecordPollEnd();
    RecordKey({true, 45});
    RecordPollEnd();
    RecordShot("shot1.png");
    RecordPollEnd();
    RecordPollEnd();
    RecorderFinish(true);
    EXPECT_FALSE(RecorderActive());
    EXPECT_EQ(Body(ReadAll(path)),
              "wait 2\nkey F1\nmove 100 200\ndown\ndown right\nwait 3\nup right\nup\nkey č\nkey "
              "Alt-X\nshot shot1.png\nwait 2\nquit\n");
    std::filesystem::remove(path);
}

TEST(InputRecorder, AFrameRateIsWrittenWhenItChangesAndPlaysBackFromItsPoll)
{
    std::string path = TempPath("recorder_rate");
    ASSERT_TRUE(RecorderStart(path));
    RecordFrameRate(30);  // the nominal rate needs no line
    RecordPollEnd();
    RecordFrameRate(45);
    RecordPollEnd();
    RecordFrameRate(45);
    RecordPollEnd();
    RecordFrameRate(30);
    RecorderFinish(false);
    const std::string body = Body(ReadAll(path));
    EXPECT_EQ(body, "wait 1\nrate 45\nwait 2\nrate 30\n");

    // Played back, each poll is a frame at the rate in force.
    ScriptRun run;
    run.commands = ParseScript(body).commands;
    std::vector<int> rates;
    while (ScriptPoll(run)) rates.push_back(run.frameRate);
    EXPECT_EQ(rates, (std::vector<int>{0, 45, 45}));
    EXPECT_EQ(run.frameRate, 30);
    std::filesystem::remove(path);
}

TEST(InputRecorder, ProgramEndingByItselfWritesNoQuit)
{
    std::string path = TempPath("recorder_end");
    ASSERT_TRUE(RecorderStart(path));
    RecordKey({true, 45});
    RecordPollEnd();
    RecorderFinish(false);
    EXPECT_EQ(Body(ReadAll(path)), "key Alt-X\n");
    std::filesystem::remove(path);
}

TEST(InputRecorder, LongIdleStretchesAreSplitIntoWaitsAScriptTakes)
{
    std::string path = TempPath("recorder_long_wait");
    ASSERT_TRUE(RecorderStart(path));
    for (uint32_t poll = 0; poll < 2 * LongestScriptWait + 1; ++poll) RecordPollEnd();
    RecordKey({true, 59});
    RecordPollEnd();
    RecorderFinish(false);
    EXPECT_EQ(Body(ReadAll(path)), "wait 2592000\nwait 2592000\nwait 1\nkey F1\n");
    const ScriptParseResult replay = ParseScript(ReadAll(path));
    EXPECT_TRUE(replay.ok) << replay.error;
    std::filesystem::remove(path);
}

TEST(InputRecorder, ALanguageOtherThanSlovakIsTheFirstCommand)
{
    std::string path = TempPath("recorder_language");
    for (Language language : {Language::Czech, Language::English, Language::Slovak}) {
        SetLanguage(language);
        ASSERT_TRUE(RecorderStart(path));
        RecordKey({true, 59});
        RecordPollEnd();
        RecorderFinish(false);
        const ScriptParseResult replay = ParseScript(ReadAll(path));
        ASSERT_TRUE(replay.ok) << replay.error;
        if (language == Language::Slovak) {
            // A Slovak run's recording is as it always was.
            EXPECT_EQ(Body(ReadAll(path)), "key F1\n");
            EXPECT_FALSE(replay.language.has_value());
        } else {
            EXPECT_EQ(Body(ReadAll(path)),
                      std::string("language ") + LanguageCode(language) + "\nkey F1\n");
            EXPECT_EQ(replay.language, language);
        }
    }
    SetLanguage(Language::Slovak);
    std::filesystem::remove(path);
}

TEST(InputRecorder, KeyNames)
{
    const std::pair<MappedKey, const char*> cases[] = {
        {{true, 59}, "F1"},      {{true, 68}, "F10"},   {{true, 94}, "Ctrl-F1"},
        {{true, 104}, "Alt-F1"}, {{true, 45}, "Alt-X"}, {{true, 72}, "Up"},
        {{true, 80}, "Down"},    {{true, 75}, "Left"},  {{true, 77}, "Right"},
        {{true, 73}, "PgUp"},    {{true, 81}, "PgDn"},  {{false, 13}, "Enter"},
        {{true, 71}, "Home"},    {{true, 79}, "End"},   {{false, 27}, "Esc"},
        {{false, 'a'}, "a"},     {{false, '7'}, "7"},   {{false, 0x9B}, "Š"},
        {{false, ' '}, "Space"}, {{false, '#'}, "#"},   {{true, 105}, ""},
        {{false, 0xDB}, ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(ScriptKeyName(key), name) << int(key.code);
}

// Every key the desktop can hand to the program, recorded and read back by the script
// parser, comes out as the same key at the same poll.
TEST(InputRecorder, RecordingParsesBackIntoTheSameInputs)
{
    std::vector<MappedKey> keys;
    for (uint8_t f = 59; f <= 68; f++) keys.push_back({true, f});
    for (int scan : {94, 104, 45, 72, 80, 75, 77, 73, 81, 71, 79})
        keys.push_back({true, static_cast<uint8_t>(scan)});
    for (int c = 0x20; c < 0x7F; c++) keys.push_back({false, uint8_t(c)});
    for (int c = 0x80; c <= 0xAB; c++) keys.push_back({false, uint8_t(c)});
    keys.push_back({false, 13});
    keys.push_back({false, 27});

    std::string path = TempPath("recorder_roundtrip");
    ASSERT_TRUE(RecorderStart(path));
    for (size_t i = 0; i < keys.size(); i++) {
        for (size_t idle = 0; idle < i % 3; idle++) RecordPollEnd();
        if (i % 5 == 0) RecordMove(int(i), int(i / 2));
        RecordKey(keys[i]);
        RecordPollEnd();
    }
    RecordLeftButton(true);
    RecordPollEnd();
    RecordLeftButton(false);
    RecordShot("end.png");
    RecorderFinish(true);

    ScriptParseResult parsed = ParseScript(ReadAll(path));
    ASSERT_TRUE(parsed.ok) << "line " << parsed.errorLine << ": " << parsed.error;
    // Replay the parse as polls: which key each poll brings, and where the pointer moves.
    std::vector<std::pair<long, MappedKey>> replayedKeys;
    std::vector<std::pair<long, int>> replayedMoves;
    long poll = 0;
    std::vector<ScriptOp> tail;
    for (const ScriptCommand& c : parsed.commands) {
        switch (c.op) {
            case ScriptOp::Wait:
                poll += c.count;
                break;
            case ScriptOp::Key:
                ASSERT_EQ(c.keys.size(), 1u);
                replayedKeys.push_back({poll++, {c.keys[0].extended, c.keys[0].code}});
                break;
            case ScriptOp::Move:
                replayedMoves.push_back({poll, c.x});
                break;
            default:
                tail.push_back(c.op);
                break;
        }
    }
    long expectedPoll = 0;
    ASSERT_EQ(replayedKeys.size(), keys.size());
    for (size_t i = 0; i < keys.size(); i++) {
        expectedPoll += i % 3;
        EXPECT_EQ(replayedKeys[i].first, expectedPoll) << "key " << i;
        EXPECT_EQ(replayedKeys[i].second, keys[i]) << "key " << i << " code " << int(keys[i].code);
        if (i % 5 == 0) {
            ASSERT_FALSE(replayedMoves.empty());
            EXPECT_EQ(replayedMoves.front(), (std::pair<long, int>{expectedPoll, int(i)}));
            replayedMoves.erase(replayedMoves.begin());
        }
        expectedPoll++;
    }
    EXPECT_EQ(tail, (std::vector<ScriptOp>{ScriptOp::Down, ScriptOp::Up, ScriptOp::Shot,
                                           ScriptOp::Quit}));
    EXPECT_EQ(poll, expectedPoll + 1);  // the poll of the button press passed without a key
    std::filesystem::remove(path);
}

// A classic run is recorded with the line that makes its replay classic too; another run
// without it.
TEST(InputRecorder, AClassicRunIsRecordedAsClassic)
{
    std::string path = TempPath("recorder_classic");
    for (bool classic : {true, false}) {
        SetClassicMode(classic);
        ASSERT_TRUE(RecorderStart(path));
        RecordKey({true, 59});
        RecordPollEnd();
        RecorderFinish(false);
        ScriptParseResult parsed = ParseScript(ReadAll(path));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.classic, classic);
        EXPECT_EQ(parsed.commands.size(), 1u);
    }
    SetClassicMode(false);
    std::filesystem::remove(path);
}

TEST(InputRecorder, UnwritableFileIsRefused)
{
    EXPECT_FALSE(RecorderStart("/nonexistent-dir/run.txt"));
    EXPECT_FALSE(RecorderActive());
}

}  // namespace
