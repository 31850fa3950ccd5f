// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host end to end: the hosts' demo program run as a subprocess with scripts,
// checked by its exit code, its output, its state dumps and its shots.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts the demo program through the shell and judges it from outside, by its exit status and by
// the files it leaves behind. The fixture gives a test its own scratch directory; `Run` stores a
// script there and hands over to `RunDemo`, which changes into the directory, catches both output
// streams in files and returns their text with the exit code. State dumps then come back as JSON
// and shots as pixels. The directory outlives a single run, so a later run in the same test meets
// the files of the earlier ones, and some tests count on that.
const fs::path Demo = fs::path(KMITY_BINARY).parent_path() / "host_demo";

// `exitCode` is the program's own status, or -1 when the command did not end by a normal exit, a
// value that no expectation here asks for.
struct RunResult {
    int exitCode;
    std::string out, err;
};

// A scratch directory for one test.
class HostsDemo : public ::testing::Test {
protected:
    // Relative names in scripts and arguments are resolved from here, because `RunDemo` changes
    // into it first.
    fs::path dir;
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart, and the test's name does
        // the same for tests within one process.
        dir = fs::temp_directory_path() /
              ("kmity_hosts_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A failed test leaves its directory behind, and a later process may get the same id;
        // without this its old files could satisfy or upset a check such as "the file does not
        // exist".
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // After a failure the script, the outputs and the shots stay on disk to be looked at.
        if (!HasFailure()) fs::remove_all(dir);
    }

    // The length comes from the string, so NUL bytes are written too, and binary mode leaves line
    // ends alone. The stream is a temporary that closes at the end of the statement, so the file
    // is complete before a run starts. Its folder must exist already.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // A file that is missing or cannot be opened reads as an empty string, so a comparison with ""
    // does not prove that the file exists.
    std::string Read(const std::string& name)
    {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Text that is not JSON, the empty text of a missing dump included, throws and fails the test;
    // that is why callers check the exit code first.
    nlohmann::json State(const std::string& name) { return nlohmann::json::parse(Read(name)); }

    // Runs the demo in the scratch directory with `script` and any further arguments.
    RunResult Run(const std::string& script, const std::string& arguments = "",
                  const std::string& environment = "")
    {
        // Replaces the script of the run before; other files, such as demo.dat, stay for the next
        // run.
        Write("script.txt", script);
        return RunDemo(environment, "--headless --script script.txt " + arguments);
    }
    // Runs the demo in the scratch directory with the arguments (and redirections) given.
    RunResult RunDemo(const std::string& environment, const std::string& arguments)
    {
        // `environment` stands right before the program, so it may be assignments like `A=1` or an
        // `env -u NAME` prefix, and holds for this command alone. `arguments` is left unquoted so
        // that the shell splits it and obeys a `< FILE` inside it. Joined with `&&`, the demo does
        // not start if the change of directory fails.
        std::string command = "cd '" + dir.string() + "' && " + environment + " '" + Demo.string() +
                              "' " + arguments + " > out.txt 2> err.txt";
        int status = std::system(command.c_str());
        // The wait status packs the exit code together with the way the process ended, so it has
        // to be unpacked before it can be compared with a number like 64.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("out.txt"), Read("err.txt")};
    }
};

// An RGB PNG read back: width, height and pixels.
struct Picture {
    int width = 0, height = 0;
    // Three bytes a pixel, rows from the top down with no padding between them.
    std::vector<uint8_t> rgb;
    // Gives the pixel as 0xRRGGBB. The coordinates are not checked, so a caller first asserts the
    // width. In a picture 640 wide, (1, 2) starts at byte (2 * 640 + 1) * 3 = 3843.
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

// A failure shows as width and height 0, since they are set after the last step that can fail; the
// pixel buffer may have been sized by then.
Picture ReadPng(const fs::path& path)
{
    Picture picture;
    // libpng's simplified reader requires the structure zeroed and its version set before the
    // first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // Has to come between the two read calls: the first fills in the file's own format, and both
    // the buffer size below and the conversion follow the one set here.
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

// The exit code repeats the number in the message. The first run finds no demo.dat, the second
// finds one that is too short.
TEST_F(HostsDemo, FileFailuresEndWithTheirRunTimeErrors)
{
    RunResult r = Run("key r\nkey F1\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "Runtime error 2 at demo.dat\n");

    Write("demo.dat", std::string(40, '\x07'));  // two and a half of its four records
    r = Run("key r\n");
    EXPECT_EQ(r.exitCode, 100);
    EXPECT_EQ(r.out, "Runtime error 100 at demo.dat:0\n");

    // Under AddressSanitizer an allocation that is too large ends the process with the sanitizer's
    // report by default; this option hands the failure back to the program. Other builds ignore
    // the variable.
    r = Run("key m\n", "", "ASAN_OPTIONS=allocator_may_return_null=1");
    EXPECT_EQ(r.exitCode, 203);
    EXPECT_EQ(r.out, "Runtime error 203 at host demo\n");
}

TEST_F(HostsDemo, StateDumpHasThePlatformFieldsAndTheProgramsPart)
{
    // Byte i holds the value i, so element 63 being 63 shows that the order was kept as well as
    // the length.
    std::string data;
    for (int i = 0; i < 64; ++i) data += static_cast<char>(i);
    Write("demo.dat", data);
    RunResult r =
        Run("key F1\n"
            "text aá\n"
            "key r\n"
            "key d\n"  // a pause of 1000 ms on the virtual clock
            "click 100 120\n"
            "wait 3\n"
            "move 639 0\n"
            "state s.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    nlohmann::json s = State("s.json");
    // F1 arrives as 256 plus its scan code 59, and á as the single byte 0xA0 rather than its two
    // UTF-8 bytes. The whole list is compared, so the click, the wait and the move must add no
    // codes.
    EXPECT_EQ(s["demo"]["codes"], (std::vector<int>{256 + 59, 'a', 0xA0, 'r', 'd'}));
    EXPECT_EQ(s["demo"]["data"].size(), 64u);
    EXPECT_EQ(s["demo"]["data"][63], 63);
    // Exactly the pause of `key d`: the three polls of `wait 3` add nothing to this clock.
    EXPECT_EQ(s["demo"]["clock"], 1000);
    EXPECT_EQ(s["demo"]["dots"], nlohmann::json::parse("[[100, 120]]"));
    EXPECT_EQ(s["visualPage"], 0);
    EXPECT_EQ(s["palette"],
              (std::vector<int>{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
    const nlohmann::json& m = s["mouse"];
    for (const char* field :
         {"x", "y", "visible", "xMin", "xMax", "yMin", "yMax", "ratioX", "ratioY", "page"})
        EXPECT_TRUE(m.contains(field)) << field;
    EXPECT_EQ(m["x"], 639);
    EXPECT_EQ(m["y"], 0);
    EXPECT_EQ(m["visible"], true);
    EXPECT_EQ(m["ratioX"], 8);
    // With the ten names found above, a size of ten means that the dump has no further mouse
    // field.
    EXPECT_EQ(m.size(), 10u);
}

TEST_F(HostsDemo, ShotsShowTheVisualPageThroughThePaletteWithoutTheCursor)
{
    RunResult r =
        Run("move 200 200\n"  // the cursor's tip over the blue background
            "shot page0.png\n"
            "key Right\n"  // the square moves 10 pixels to the right
            "key p\n"
            "shot page1.png\n"
            "quit\n"
            "shot never.png\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
    Picture page0 = ReadPng(dir / "page0.png");
    ASSERT_EQ(page0.width, 640);
    ASSERT_EQ(page0.height, 350);
    EXPECT_EQ(page0.At(200, 200), 0x0000AAu) << "colour 1 of the default palette, no cursor";
    EXPECT_EQ(page0.At(201, 203), 0x0000AAu);
    EXPECT_EQ(page0.At(0, 0), 0xFFFFFFu) << "the white frame";
    EXPECT_EQ(page0.At(315, 170), 0xFFFF55u) << "the yellow square";
    Picture page1 = ReadPng(dir / "page1.png");
    ASSERT_EQ(page1.width, 640);
    EXPECT_EQ(page1.At(200, 200), 0xAA0000u) << "page 1's red background";
    // The square's shift seen from both sides: x = 315 was yellow on page 0 and is background
    // here, while x = 325, ten pixels on, is yellow.
    EXPECT_EQ(page1.At(315, 170), 0xAA0000u);
    EXPECT_EQ(page1.At(325, 170), 0xFFFF55u);
}

TEST_F(HostsDemo, EndsOnAltXOnTheEndOfTheScriptAndReadsScriptsFromStandardInput)
{
    EXPECT_EQ(Run("key Alt-X\nkey F1\nstate late.json\n").exitCode, 0);
    EXPECT_FALSE(fs::exists(dir / "late.json")) << "the script went on after the program ended";
    EXPECT_EQ(Run("").exitCode, 0);

    Write("input.txt", "key x\nstate piped.json\n");
    std::string command =
        "cd '" + dir.string() + "' && '" + Demo.string() + "' --headless --script - < input.txt";
    // A status of 0 already means a normal exit with code 0, so it needs no unpacking.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(State("piped.json")["demo"]["codes"], (std::vector<int>{'x'}));
}

TEST_F(HostsDemo, DataDirectoryIsWhereTheProgramReadsItsFiles)
{
    fs::create_directories(dir / "data");
    // The file exists in data/ alone; a program that looked in its starting directory would end
    // with run-time error 2.
    std::ofstream(dir / "data" / "demo.dat", std::ios::binary) << std::string(64, '\x05');
    RunResult r = Run("key r\nstate s.json\n", "--data-dir data");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(State("s.json")["demo"]["data"][0], 5) << "the state file is named from the start";

    r = Run("key r\n", "--data-dir nowhere");
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_NE(r.err.find("nowhere"), std::string::npos);
}

TEST_F(HostsDemo, AMalformedScriptIsRefusedBeforeAnythingRuns)
{
    RunResult r = Run("state early.json\nkey F1\n\nmove 700 0\n");
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_NE(r.err.find("script.txt:4:"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "early.json"));
    EXPECT_EQ(r.out, "");
}

TEST_F(HostsDemo, ScriptAndLessonFilesThatCannotBeTakenAreNamedWithWhatIsWrong)
{
    using namespace std::string_literals;
    Write("bom.txt", "\xEF\xBB\xBFquit\n");
    // The `s` suffix keeps the text after the NUL, where a plain literal would end at "key a".
    // Those five characters put the NUL at column 6.
    Write("nul.txt", "key a\0b\n"s);
    Write("long.txt", "key " + std::string(1000000, 'x') + "\n");
    // 30 polls * 86400 seconds = 2592000, the largest wait taken; the next file asks for one more.
    // The `quit` in front keeps the long wait from running, yet the line after it is still
    // checked.
    Write("day.txt", "quit\nwait 2592000\n");
    Write("longer.txt", "quit\nwait 2592001\n");
    fs::create_directory(dir / "folder");
    struct Case {
        const char* input;  // a file name, or "- < FILE" for standard input
        bool taken;
        std::string err;  // for a script refused, all of standard error
    };
    const Case cases[] = {
        {"bom.txt", true, ""},
        {"day.txt", true, ""},
        {"- < bom.txt", true, ""},
        {"folder", false, "kmity: folder: is a folder, not a script\n"},
        {".", false, "kmity: .: is a folder, not a script\n"},
        {"- < folder", false, "kmity: <stdin>: is a folder, not a script\n"},
        {"missing.txt", false,
         "kmity: missing.txt: cannot read the script (No such file or directory)\n"},
        // A read that fails part of the way: address 0 of the program's own memory.
        {"/proc/self/mem", false,
         "kmity: /proc/self/mem: reading the script failed (Input/output error)\n"},
        {"nul.txt", false, "kmity: nul.txt:1: a NUL byte at column 6 (a script is UTF-8 text)\n"},
        {"long.txt", false, "kmity: long.txt:1: unknown key '" + std::string(80, 'x') + "...'\n"},
        {"longer.txt", false,
         "kmity: longer.txt:2: wait needs a number of polls from 0 to 2592000 (a day at 30 polls "
         "a second), not '2592001'\n"},
    };
    // Headless the script runs (and ends at its `quit`); in the window the lesson is read
    // before the display is looked for, so a lesson taken meets the missing display.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    for (const Case& c : cases) {
        for (const char* mode : {"--headless --script ", "--play "}) {
            // The third character tells the modes apart: 'h' in --headless, 'p' in --play.
            const bool play = mode[2] == 'p';
            RunResult r = RunDemo(noDisplay, mode + std::string(c.input));
            const std::string where = std::string(mode) + c.input;
            if (c.taken) {
                EXPECT_EQ(r.exitCode, play ? 69 : 0) << where << "\n" << r.err;
            } else {
                EXPECT_EQ(r.exitCode, 64) << where;
                EXPECT_EQ(r.err, c.err) << where;
                EXPECT_EQ(r.out, "") << where;
            }
        }
    }
}

TEST_F(HostsDemo, AnUnreadableScriptIsNamed)
{
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    Write("locked.txt", "quit\n");
    // Clean-up still works, since removing a file needs rights on its directory and not on the
    // file.
    fs::permissions(dir / "locked.txt", fs::perms::none);
    RunResult r = RunDemo("", "--headless --script locked.txt");
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_EQ(r.err, "kmity: locked.txt: cannot read the script (Permission denied)\n");
}

TEST_F(HostsDemo, TheCommandLineIsCheckedFirst)
{
    struct Case {
        const char* arguments;
        int exitCode;
        const char* out;
        const char* err;
    };
    // `out` must match exactly while `err` is looked for as a part, so the empty `err` of
    // --version matches whatever was written there.
    const Case cases[] = {
        {"--version", 0, "kmity " KMITY_PROJECT_VERSION "\n", ""},
        {"--fps 1000", 64, "", "--fps needs a whole number from 5 to 240"},
        {"--bogus", 64, "", "unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        std::string command = "cd '" + dir.string() + "' && '" + Demo.string() + "' " +
                              c.arguments + " > out.txt 2> err.txt";
        int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << c.arguments;
        EXPECT_EQ(Read("out.txt"), c.out) << c.arguments;
        EXPECT_NE(Read("err.txt").find(c.err), std::string::npos) << c.arguments;
        if (c.exitCode == 64) {
            EXPECT_NE(Read("err.txt").find("usage:"), std::string::npos) << c.arguments;
        }
    }
}

TEST_F(HostsDemo, AnOutputThatCannotBeWrittenEndsTheRun)
{
    RunResult r = Run("shot missing-dir/a.png\n");
    EXPECT_EQ(r.exitCode, 74);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
}

// `export FILE` writes the program's data export as it stands, named from where the program
// was started, as `shot` is; with nothing to export it ends the run like an output that
// cannot be written, and says why.
TEST_F(HostsDemo, ExportWritesTheProgramsDataOrEndsWhenThereIsNone)
{
    fs::create_directories(dir / "data");
    RunResult r = Run("key a\nwait 1\nexport a.csv\nkey b\nwait 1\nexport out/b.csv\n",
                      "--data-dir data");
    EXPECT_EQ(r.exitCode, 74) << r.err;  // out/ is no folder
    // The literal is split because a hex escape takes in as many hex digits as follow, and the c
    // of "code" is one. 97 is 'a'; the 'b' comes after this export and so is absent. The file lies
    // beside data/, not in it.
    EXPECT_EQ(Read("a.csv"), "\xEF\xBB\xBF" "code\r\n97\r\n");
    EXPECT_NE(r.err.find("line 6"), std::string::npos) << r.err;
    fs::create_directories(dir / "out");
    r = Run("key a\nkey b\nwait 1\nexport out/b.csv\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Read("out/b.csv"), "\xEF\xBB\xBF" "code\r\n97\r\n98\r\n");

    r = Run("wait 1\nexport none.csv\nkey a\n");
    EXPECT_EQ(r.exitCode, 74);
    EXPECT_EQ(r.err, "kmity: script line 2: nothing to export: the screen shows no graph "
                     "('" + (dir / "none.csv").string() + "' not written)\n");
    EXPECT_FALSE(fs::exists(dir / "none.csv"));
}

}  // namespace
