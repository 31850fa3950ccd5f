// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which host runs the program and how. Mistakes are reported with the
// usage and exit code 64, the usual code of a wrong command line.
#include "platform/hosts/host_options.h"

#include "platform/program_version.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The program's name as it was started, without its directory.
std::string ProgramName(int argc, char** argv)
{
    // argc can be 0 and argv[0] null, and a string_view must not be built from a null pointer, so
    // both are tested before argv[0] is used.
    std::string_view name = argc > 0 && argv[0] != nullptr ? argv[0] : "kmity";
    size_t slash = name.find_last_of('/');
    // For "/usr/bin/kmity" the last slash is at 8, so 9 characters go and "kmity" is left. A name
    // without a slash is kept whole.
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // A path that ends in a slash leaves nothing after the cut, so the fixed name stands in for
    // it.
    return std::string(name.empty() ? "kmity" : name);
}

// The options, one a line.
void PrintUsage(std::FILE* stream, const std::string& name)
{
    // The pieces join into one format string whose only conversion is the %s for the name; a
    // percent sign added to the text would have to be doubled.
    std::fprintf(stream,
                 "usage: %s [options]\n"
                 "  --headless --script FILE   run without a window, input from the script FILE\n"
                 "                             (- reads the script from standard input)\n"
                 "  --record FILE              write every input to FILE as a script\n"
                 "  --play FILE                play the script FILE (a lesson) in the window; the\n"
                 "                             first key or click takes over\n"
                 "  --fps N                    frames per second of the window, 5 to 240 (30)\n"
                 "  --fullscreen               start in full screen\n"
                 "  --mouse absolute|captured  the program's cursor stands where the pointer\n"
                 "                             points (default), or the window captures the\n"
                 "                             pointer and its motion moves the cursor at the\n"
                 "                             program's mouse speed (Ctrl-F10 releases it)\n"
                 "  --data-dir DIR             change to DIR first and read the data files from\n"
                 "                             there only (else: the current directory, the\n"
                 "                             data beside the program, the installed data)\n"
                 "  --shot-dir DIR             F12 writes its pictures into DIR (default: the\n"
                 "                             desktop's pictures folder, else ~/Pictures)\n"
                 "  --classic                  the original's picture and input: the key bar\n"
                 "                             does not show the run's mode, sliders are not\n"
                 "                             dragged, Home and End do nothing (the original's\n"
                 "                             faults that are mended stay mended)\n"
                 "  --lang sk|cs|en            the language: Slovak, Czech or English (the\n"
                 "                             window follows the locale, headless runs Slovak)\n"
                 "  --help                     show this and exit\n"
                 "  --version                  show the version and exit\n"
                 "exit codes: 0 a normal end; 64 a wrong command line or script; 69 no display\n"
                 "to open the window on (run --headless); 2, 100, 203 the program's run-time\n"
                 "errors (a data file missing, a data file too short, no memory left)\n",
                 name.c_str());
}

// A wrong command line: what is wrong, the usage, exit code 64.
[[noreturn]] void Fail(const std::string& name, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
    PrintUsage(stderr, name);
    // Since this never returns, callers need no return or else after Fail and may rely on the
    // checked condition from there on.
    std::exit(UsageExitCode);
}

// A whole decimal number in low..high, or false.
bool ParseNumber(const std::string& text, int low, int high, int& value)
{
    // The length limit keeps the sum below from overflowing: six digits give at most 999999.
    // Leading zeros count towards it, so "030" is 30 but "0000030" is refused.
    if (text.empty() || text.size() > 6) return false;
    int result = 0;
    for (char c : text) {
        // Signs, spaces and points are refused too, so "-5", "+5" and "5.0" all fail.
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    if (result < low || result > high) return false;
    // Written only on success; after a false return the caller's variable still holds its old
    // value.
    value = result;
    return true;
}

}  // namespace

// Reads every argument; options that take a value accept it as the next argument or after '='.
HostOptions ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    const std::string name = ProgramName(argc, argv);
    // These record that an option was seen, for the checks of combinations after the loop.
    bool scriptGiven = false, recordGiven = false, playGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        std::string value;
        bool inlineValue = false;
        size_t equals = option.find('=');
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". Arguments that
        // don't begin with "--" are left whole.
        if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
            // Kept apart from the value's text because "--fps=" has an inline value that is empty;
            // it must not fall through to the next argument.
            inlineValue = true;
        }
        // The value of an option that needs one.
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) Fail(name, "option " + option + " needs a value");
            // i is captured by reference, so advancing it here also makes the loop skip the value.
            // The argument is taken as it stands, whatever it begins with, which lets "-" through
            // for --script.
            return argv[++i];
        };
        // Stops a switch from silently ignoring a value, as in "--headless=no".
        auto noValue = [&]() {
            if (inlineValue) Fail(name, "option " + option + " takes no value");
        };

        if (option == "--help") {
            // Arguments are handled from left to right: --help ends the run before later mistakes
            // are seen, but a mistake ahead of it is reported first.
            noValue();
            PrintUsage(stdout, name);
            std::exit(0);
        } else if (option == "--version") {
            noValue();
            std::printf("kmity %s\n", ProgramVersion);
            std::exit(0);
        } else if (option == "--headless") {
            noValue();
            options.headless = true;
        } else if (option == "--fullscreen") {
            noValue();
            options.fullscreen = true;
        } else if (option == "--classic") {
            noValue();
            options.classic = true;
        } else if (option == "--script") {
            options.scriptFile = takeValue();
            scriptGiven = true;
            // Catches "--script=" as well as an empty argument passed from the shell.
            if (options.scriptFile.empty()) Fail(name, "--script needs a file name");
        } else if (option == "--record") {
            options.recordFile = takeValue();
            recordGiven = true;
            if (options.recordFile.empty()) Fail(name, "--record needs a file name");
        } else if (option == "--play") {
            options.playFile = takeValue();
            playGiven = true;
            if (options.playFile.empty()) Fail(name, "--play needs a file name");
        } else if (option == "--fps") {
            std::string text = takeValue();
            // The number goes straight into options.fps. The range in the message is plain text
            // and has to be changed along with the two constants.
            if (!ParseNumber(text, MinFramesPerSecond, MaxFramesPerSecond, options.fps))
                Fail(name, "--fps needs a whole number from 5 to 240, not '" + text + "'");
        } else if (option == "--mouse") {
            std::string mode = takeValue();
            if (mode == "captured")
                options.mouseAbsolute = false;
            else if (mode == "absolute")
                options.mouseAbsolute = true;
            else
                Fail(name, "--mouse is absolute or captured, not '" + mode + "'");
        } else if (option == "--lang") {
            std::string code = takeValue();
            Language language = Language::Slovak;
            if (!LanguageFromCode(code, language))
                Fail(name, "--lang is sk, cs or en, not '" + code + "'");
            // Set only when the option is given, so an explicit "sk" can still be told from no
            // --lang at all.
            options.language = language;
        } else if (option == "--data-dir") {
            options.dataDir = takeValue();
            if (options.dataDir.empty()) Fail(name, "--data-dir needs a directory");
        } else if (option == "--shot-dir") {
            options.shotDir = takeValue();
            if (options.shotDir.empty()) Fail(name, "--shot-dir needs a directory");
        } else {
            // Shows the argument as typed, since option has already lost anything from '=' on. No
            // value was taken on this path, so i still points at it.
            Fail(name, "unknown option '" + std::string(argv[i]) + "'");
        }
    }
    // Combinations are checked after the loop so that the options may come in any order.
    if (options.headless && !scriptGiven) Fail(name, "--headless needs --script FILE");
    if (scriptGiven && !options.headless) Fail(name, "--script works only with --headless");
    if (recordGiven && options.headless) Fail(name, "--record works only with a window");
    if (playGiven && options.headless)
        Fail(name, "--play works only with a window (headless runs take --script)");
    // Both belong to the window, so the checks on headless above do not catch this pair.
    if (playGiven && recordGiven) Fail(name, "--play and --record cannot be combined");
    return options;
}
