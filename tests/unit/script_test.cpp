// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host's script language: parsing, the timing of each command, and the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hosts/host_headless.h"
#include "platform/hosts/script.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform_state.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptParse, EveryCommand)
{
    // In a text line the # is typed, as the keys expected for ab#c show, while after key, up and
    // export it opens a comment. The line ending in CR LF checks that the CR does not become part
    // of the file name.
    ScriptParseResult r = ParseScript(
        "# a comment line\n"
        "key F1\n"
        "  KEY alt-x   # trailing comment\n"
        "text ab#c\n"
        "wait 25\n"
        "\n"
        "move 639 349\n"
        "down\n"
        "up # released\n"
        "click 0 0\n"
        "shot out/a.png\n"
        "state s.json\r\n"
        "EXPORT data/free.csv # the graph\n"
        "quit");
    ASSERT_TRUE(r.ok) << r.errorLine << ": " << r.error;
    ASSERT_EQ(r.commands.size(), 12u);
    const std::vector<ScriptOp> ops = {ScriptOp::Key,   ScriptOp::Key,    ScriptOp::Text,
                                       ScriptOp::Wait,  ScriptOp::Move,   ScriptOp::Down,
                                       ScriptOp::Up,    ScriptOp::Click,  ScriptOp::Shot,
                                       ScriptOp::State, ScriptOp::Export, ScriptOp::Quit};
    for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(r.commands[i].op, ops[i]) << "command " << i;
    // With the flag set the code is an extended one, so F1 is {true, 59}; with it clear the code
    // is the character itself.
    EXPECT_EQ(r.commands[0].keys, (std::vector<ScriptKey>{{true, 59}}));
    EXPECT_EQ(r.commands[0].line, 2);
    EXPECT_EQ(r.commands[1].keys, (std::vector<ScriptKey>{{true, 45}}));
    EXPECT_EQ(r.commands[2].keys,
              (std::vector<ScriptKey>{{false, 'a'}, {false, 'b'}, {false, '#'}, {false, 'c'}}));
    EXPECT_EQ(r.commands[3].count, 25u);
    EXPECT_EQ(r.commands[4].x, 639);
    EXPECT_EQ(r.commands[4].y, 349);
    EXPECT_EQ(r.commands[4].line, 7);
    EXPECT_EQ(r.commands[8].file, "out/a.png");
    EXPECT_EQ(r.commands[9].file, "s.json");
    EXPECT_EQ(r.commands[10].file, "data/free.csv");
}

TEST(ScriptParse, KeyNames)
{
    struct Case {
        const char* name;
        bool extended;
        int code;
    };
    // Names of several letters match in either case, but a single character is taken as written: x
    // and X give different codes. Function keys run on from 59, so F10 is 59 + 9 = 68, while F11
    // and F12 are 133 and 134.
    const Case cases[] = {
        {"F1", true, 59},
        {"f10", true, 68},
        {"F11", true, 133},
        {"F12", true, 134},
        {"Enter", false, 13},
        {"ESC", false, 27},
        {"Up", true, 72},
        {"down", true, 80},
        {"Left", true, 75},
        {"RIGHT", true, 77},
        {"PgUp", true, 73},
        {"pgdn", true, 81},
        {"Home", true, 71},
        {"END", true, 79},
        {"Alt-X", true, 45},
        {"ctrl-F1", true, 94},
        {"Alt-F1", true, 104},
        {"Space", false, ' '},
        {"x", false, 'x'},
        {"X", false, 'X'},
        {"#", false, '#'},
        {"7", false, '7'},
        // Slovak letters type their Kamenicky codes.
        {"č", false, 0x87},
        {"Č", false, 0x80},
        {"á", false, 0xA0},
        {"ľ", false, 0x8C},
        {"ô", false, 0x93},
        {"Ž", false, 0x92},
    };
    for (const Case& c : cases) {
        ScriptKey key{};
        ASSERT_TRUE(ParseScriptKey(c.name, key)) << c.name;
        EXPECT_EQ(key, (ScriptKey{c.extended, static_cast<uint8_t>(c.code)})) << c.name;
    }
    // F0 and F13 fall outside F1 to F12, Ctrl-X has no code although Alt-X does, and the euro sign
    // is valid UTF-8 without a key code. C1 81 is an overlong form of A and 81 a lone continuation
    // byte; neither may decode to a letter.
    for (const char* bad : {"", "F13", "F0", "xy", "Ctrl-X", "€", "Alt+X", "\xC1\x81", "\x81"}) {
        ScriptKey key{};
        EXPECT_FALSE(ParseScriptKey(bad, key)) << bad;
    }
}

TEST(ScriptParse, MalformedLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // Columns count from 1 at the start of the line, command word included: in "text ab" the blank
    // is column 5, a and b are 6 and 7, so the bad byte after them is at 8. The upper limit of
    // wait is 30 * 60 * 60 * 24 = 2592000 polls.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"key", "missing argument"},
        {"key F13", "unknown key 'F13'"},
        {"key F1 F2", "unexpected 'F2'"},
        {"text", "text needs"},
        {"text ", "text needs"},
        {"text \x01", "without a key code"},
        {"text caf\xE2\x82\xAC", "without a key code (U+20AC)"},
        // Bytes that are not UTF-8: cut off, an overlong "A", a surrogate, a stray continuation.
        {"text \xC3", "the text is not valid UTF-8 (byte 0xC3 at column 6)"},
        {"text ab\xC1\x81", "the text is not valid UTF-8 (byte 0xC1 at column 8)"},
        {"text \xED\xA0\x80", "the text is not valid UTF-8 (byte 0xED at column 6)"},
        {"text a\x81", "the text is not valid UTF-8 (byte 0x81 at column 7)"},
        {"key \xC1\x81", "the key name is not valid UTF-8 (byte 0xC1 at column 5)"},
        {"key  \x80", "the key name is not valid UTF-8 (byte 0x80 at column 6)"},
        {"wait", "missing argument"},
        {"wait -1", "wait needs"},
        {"wait 1.5", "wait needs"},
        {"wait 99999999999", "wait needs"},
        {"wait 2592001", "from 0 to 2592000 (a day at 30 polls a second), not '2592001'"},
        {"rate", "missing argument (rate N)"},
        {"instruments", "missing argument (instruments on|off)"},
        {"instruments maybe", "instruments takes on or off, not 'maybe'"},
        {"rate 4", "frames a second from 5 to 240, not '4'"},
        {"rate 241", "frames a second from 5 to 240"},
        {"rate 30 fps", "unexpected 'fps'"},
        {"move 10", "missing argument"},
        {"move 640 0", "screen pixel"},
        {"move 0 350", "screen pixel"},
        {"move a b", "screen pixel"},
        {"click 5 5 5", "unexpected '5'"},
        {"down now", "left or right"},
        {"up left right", "unexpected 'right'"},
        {"quit 0", "unexpected '0'"},
        {"shot", "missing argument"},
        {"state a b", "unexpected 'b'"},
        {"export", "missing argument (export FILE)"},
        {"export a.csv b.csv", "unexpected 'b.csv' (export FILE)"},
        {"classic", "before the first command"},
        {"classic now", "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        // The bad line stands third, after a command and a comment. So the comment has to count
        // towards the line number, and classic comes after a command, the place where it is
        // refused.
        ScriptParseResult r =
            ParseScript(std::string("key F1\n# fine so far\n") + c.line + "\nkey F2\n");
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.errorLine, 3) << c.line;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.line << " gave: " << r.error;
        EXPECT_TRUE(r.commands.empty()) << c.line;
    }
}

TEST(ScriptParse, TextAsEditorsSaveItAndAsItShouldNotBe)
{
    using namespace std::string_literals;
    // A byte-order mark before the first line is no part of it.
    ScriptParseResult r = ParseScript("\xEF\xBB\xBFwait 1\nkey F1\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].count, 1u);
    EXPECT_FALSE(ParseScript("key F1\n\xEF\xBB\xBFwait 1\n").ok) << "only at the very start";
    EXPECT_EQ(ParseScript("wait 2592000\n").commands.at(0).count, 2592000u);

    // A word of a million characters must not flood the message: 80 are quoted and three dots mark
    // the cut. A word of exactly 80 is shown whole, without dots.
    const std::string longWord(1000000, 'x');
    const std::string quoted80 = "'" + std::string(80, 'x') + "...'";
    std::string longLetters;
    // Each of these letters takes two bytes, so a cut made by bytes would stop after 40 of them.
    for (int i = 0; i < 100; ++i) longLetters += "č";
    std::string letters80;
    for (int i = 0; i < 80; ++i) letters80 += "č";
    const struct {
        // A std::string, since a char pointer would end at the NUL byte that some cases carry. The
        // s suffix on their literals keeps the full length for the same reason.
        std::string script;
        std::string error;  // the whole message
    } cases[] = {
        // A NUL byte is named, wherever it stands, and nothing after it is quoted.
        {"key a\0b\n"s, "a NUL byte at column 6 (a script is UTF-8 text)"},
        {"# a comment \0\n"s, "a NUL byte at column 13 (a script is UTF-8 text)"},
        {"\xFF\xFEk\0e\0y\0"s, "a NUL byte at column 4 (a script is UTF-8 text)"},
        // A quoted word is cut after 80 characters, a letter being one however many bytes.
        {"key " + longWord, "unknown key " + quoted80},
        {longWord + " 1", "unknown command " + quoted80},
        {"wait 1 " + longWord, "unexpected " + quoted80 + " (wait N)"},
        {"wait " + longWord,
         "wait needs a number of polls from 0 to 2592000 (a day at 30 polls a "
         "second), not " +
             quoted80},
        {"key " + longLetters, "unknown key '" + letters80 + "...'"},
        {"key " + std::string(80, 'y'), "unknown key '" + std::string(80, 'y') + "'"},
        // Stray continuation bytes count one each.
        {"key " + std::string(200, '\x80'),
         "the key name is not valid UTF-8 (byte 0x80 at column 5)"},
        {"down " + std::string(200, '\x80'),
         "down takes left or right, not '" + std::string(80, '\x80') + "...'"},
    };
    // The case that begins with FF FE is refused for its first NUL, at column 4, and not for those
    // two bytes, which are no UTF-8 either.
    for (const auto& c : cases) {
        r = ParseScript(c.script);
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_EQ(r.errorLine, 1) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ScriptParse, AClassicLineBeforeTheCommandsMakesTheRunClassic)
{
    ScriptParseResult r = ParseScript("# a lesson\nCLASSIC\nkey F1\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.classic);
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.commands[0].op, ScriptOp::Key);
    EXPECT_FALSE(ParseScript("key F1\n").classic);
}

TEST(ScriptParse, LanguageLineBeforeTheFirstCommandSetsTheRunsLanguage)
{
    ScriptParseResult r = ParseScript("# recorded\n  LANGUAGE cs  # Czech\nkey F1\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.language, Language::Czech);
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.commands[0].line, 3);
    EXPECT_FALSE(ParseScript("key F1\n").language.has_value());
    EXPECT_EQ(ParseScript("language en\n").language, Language::English);

    const struct {
        const char* script;
        int line;
        const char* message;
    } bad[] = {
        {"key F1\nlanguage cs\n", 2, "before the first command"},
        {"language cs\nlanguage en\n", 2, "named twice"},
        {"language\n", 1, "missing argument (language sk|cs|en)"},
        {"language cz\n", 1, "not 'cz'"},
        {"language cs en\n", 1, "unexpected 'en'"},
    };
    for (const auto& c : bad) {
        r = ParseScript(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.errorLine, c.line) << c.script;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.script << " gave: " << r.error;
        EXPECT_FALSE(r.language.has_value()) << c.script;
    }
}

// Carries out `script` poll by poll and notes at each poll what the program would see: the
// codes read from the keyboard and the mouse as one read finds it.
std::vector<std::string> Trace(const char* script, bool readMouse = true)
{
    // Every trace starts from the same keyboard and mouse, the pointer at 320,175 with no button
    // down. The state is not reset at the end, and the click test reads on from what is left.
    ResetPlatformState();
    ScriptParseResult parsed = ParseScript(script);
    // An ASSERT does not compile in a function that returns a value, so a failed parse is only
    // recorded and the run goes on with an empty list.
    EXPECT_TRUE(parsed.ok) << parsed.error;
    ScriptRun run;
    run.commands = parsed.commands;
    std::vector<std::string> polls;
    // Each call carries out the commands up to the next one that takes a poll and returns true, or
    // false once the script has ended. Commands that take no poll, such as move or down, show
    // their effect in the poll that follows.
    while (ScriptPoll(run)) {
        std::string seen;
        // The buffer holds 15 keys of two codes at most.
        for (int read = 0; KeyboardPending() > 0; ++read) {
            // Fifteen keys of two codes make 30 reads, numbered 0 to 29. If a code is still
            // pending after them, the buffer is not emptying and the loop might never end.
            if (read == 30) {
                ADD_FAILURE() << "the keyboard does not empty";
                return polls;
            }
            seen += std::to_string(ReadKey()) + " ";
        }
        // Reading the mouse has an effect: it ends a click. A caller that wants to see the button
        // stay down passes false.
        if (readMouse) {
            MouseRegisters regs;
            regs.ax = MouseFunction::Read;
            MouseInterrupt(regs);
            seen += "@" + std::to_string(regs.cx) + "," + std::to_string(regs.dx) + " b" +
                    std::to_string(regs.bx);
        }
        polls.push_back(seen);
        if (polls.size() > 100) break;
    }
    return polls;
}

TEST(ScriptRun, EachCommandTakesItsPolls)
{
    const std::vector<std::string> polls = Trace(
        "move 10 20\n"
        "down\n"
        "key a\n"    // poll 1, together with the move and the press before it
        "text bc\n"  // polls 2 and 3
        "up\n"
        "wait 2\n"           // polls 4 and 5, the release already in force
        "wait 0\n"           // no poll
        "key Alt-X\n"        // poll 6
        "click 100 200\n");  // poll 7; the release comes with the read
    // One entry for each poll: 1 for key a, 2 for text bc, 2 for wait 2, 1 for Alt-X and 1 for the
    // click make 7. An extended key is read as 0 and then its code, hence 0 45.
    const std::vector<std::string> expected = {
        "97 @10,20 b1", "98 @10,20 b1",   "99 @10,20 b1", "@10,20 b0",
        "@10,20 b0",    "0 45 @10,20 b0", "@100,200 b1",
    };
    EXPECT_EQ(polls, expected);
}

TEST(ScriptRun, TheRightButtonIsPressedAndReleasedByName)
{
    // Without a name, down and up mean the left button. The buttons are bits, 1 for left and 2 for
    // right, so both give b3 and the plain up takes it back to b2.
    const std::vector<std::string> polls = Trace(
        "down right\n"
        "key a\n"  // poll 1: right alone
        "down LEFT\n"
        "key b\n"  // poll 2: both
        "up\n"
        "key c\n"  // poll 3: right again
        "up right\n"
        "key d\n");  // poll 4: none
    const std::vector<std::string> expected = {"97 @320,175 b2", "98 @320,175 b3", "99 @320,175 b2",
                                               "100 @320,175 b0"};
    EXPECT_EQ(polls, expected);
}

TEST(ScriptRun, AClickLastsUntilTheProgramReadsTheButtons)
{
    // Without a read in between the button stays down over later polls.
    EXPECT_EQ(Trace("click 5 6\nwait 2\n", false).size(), 3u);
    // The snapshot does not count as a read, so the button is still down for the first call below.
    // That call reports the press and releases the button, and the second finds 0.
    EXPECT_EQ(MouseDriverSnapshot().buttons, 1);
    MouseRegisters regs;
    regs.ax = MouseFunction::Read;
    MouseInterrupt(regs);
    EXPECT_EQ(regs.bx, 1);
    MouseInterrupt(regs);
    EXPECT_EQ(regs.bx, 0);
}

TEST(ScriptRun, TheScriptEndsAtQuitOrAfterItsLastLine)
{
    EXPECT_EQ(Trace("").size(), 0u);
    EXPECT_EQ(Trace("move 1 1\n").size(), 0u) << "lines that take no poll end in the first one";
    EXPECT_EQ(Trace("key a\nquit\nkey b\n"), (std::vector<std::string>{"97 @320,175 b0"}));
    EXPECT_EQ(Trace("wait 3\n").size(), 3u);
}

// A script file in the temporary directory.
std::string ScriptFile(const std::string& name, const std::string& text)
{
    fs::path path = fs::temp_directory_path() / ("kmity_script_" + name + ".txt");
    // Binary mode writes the bytes as given, line ends included. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(HeadlessHost, PollsFollowTheScriptAndTheClockIsVirtual)
{
    // The keyboard buffer is shared and this test does not reset the platform state, so keys left
    // by an earlier test would spoil the count of 2 below.
    KeyboardClear();
    std::unique_ptr<Host> host = CreateHeadlessHost(ScriptFile("host", "key F5\nwait 1\n"));
    // Delays add to the clock, 1500 + 20 = 1520 from a start at 0, and use up no poll: F5 is typed
    // by the Poll after them.
    host->Delay(1500);
    host->Delay(20);
    EXPECT_EQ(host->Milliseconds(), 1520u);
    host->Poll();
    EXPECT_EQ(KeyboardPending(), 2);
    host->WaitForInput();  // a wait is one more poll
    // The script had two polls, one for the key and one for wait 1, and both are spent.
    EXPECT_THROW(host->Poll(), HostClosed);
    EXPECT_THROW(host->Poll(), HostClosed) << "an ended script stays ended";
    KeyboardClear();
    fs::remove(fs::temp_directory_path() / "kmity_script_host.txt");
}

TEST(HeadlessHost, AMalformedScriptStopsBeforeAnythingRuns)
{
    const std::string file = ScriptFile("bad", "key F1\nwait 2\nkey F99\n");
    // The host exits the process, so the check runs in a child and the test goes on. The last
    // argument is a regular expression matched against the child's stderr, which is why a literal
    // bracket is escaped further down.
    EXPECT_EXIT(CreateHeadlessHost(file), ::testing::ExitedWithCode(64),
                "kmity_script_bad.txt:3: unknown key 'F99'");
    // An overlong "A" is no letter A: the line is refused before anything runs.
    const std::string overlong = ScriptFile("overlong", "key F1\ntext \xC1\x81\n");
    EXPECT_EXIT(CreateHeadlessHost(overlong), ::testing::ExitedWithCode(64),
                "kmity_script_overlong.txt:2: the text is not valid UTF-8");
    fs::remove(overlong);
    EXPECT_EXIT(CreateHeadlessHost("/nonexistent/script.txt"), ::testing::ExitedWithCode(64),
                "kmity: /nonexistent/script.txt: cannot read the script \\(No such file");
    fs::remove(file);
}

}  // namespace
