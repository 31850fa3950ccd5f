// The command line: which host runs the program and how. Mistakes are reported with the
// usage and exit code 64, the usual code of a wrong command line.
#include "platform/hosts/host_options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int UsageExitCode = 64;
constexpr const char* Version = "1.0";

// The program's name as it was started, without its directory.
std::string ProgramName(int argc, char** argv)
{
    std::string_view name = argc > 0 && argv[0] != nullptr ? argv[0] : "kmity";
    size_t slash = name.find_last_of('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    return std::string(name.empty() ? "kmity" : name);
}

// The options, one a line.
void PrintUsage(std::FILE* stream, const std::string& name)
{
    std::fprintf(stream,
                 "usage: %s [options]\n"
                 "  --headless --script FILE   run without a window, input from the script FILE\n"
                 "                             (- reads the script from standard input)\n"
                 "  --record FILE              write every input to FILE as a script\n"
                 "  --fps N                    frames per second of the window, 5 to 240 (30)\n"
                 "  --fullscreen               start in full screen\n"
                 "  --mouse captured|absolute  the pointer moves the mouse by its motion while\n"
                 "                             captured (default), or stands where it points\n"
                 "  --data-dir DIR             change to DIR first; the program reads its files\n"
                 "                             from the current directory\n"
                 "  --lang sk|cs|en            the language: Slovak, Czech or English (the\n"
                 "                             window follows the locale, headless runs Slovak)\n"
                 "  --help                     show this and exit\n"
                 "  --version                  show the version and exit\n",
                 name.c_str());
}

// A wrong command line: what is wrong, the usage, exit code 64.
[[noreturn]] void Fail(const std::string& name, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
    PrintUsage(stderr, name);
    std::exit(UsageExitCode);
}

// A whole decimal number in low..high, or false.
bool ParseNumber(const std::string& text, int low, int high, int& value)
{
    if (text.empty() || text.size() > 6) return false;
    int result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    if (result < low || result > high) return false;
    value = result;
    return true;
}

}  // namespace

// Reads every argument; options that take a value accept it as the next argument or after '='.
HostOptions ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    const std::string name = ProgramName(argc, argv);
    bool scriptGiven = false, recordGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        std::string value;
        bool inlineValue = false;
        size_t equals = option.find('=');
        if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
            inlineValue = true;
        }
        // The value of an option that needs one.
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) Fail(name, "option " + option + " needs a value");
            return argv[++i];
        };
        auto noValue = [&]() {
            if (inlineValue) Fail(name, "option " + option + " takes no value");
        };

        if (option == "--help") {
            noValue();
            PrintUsage(stdout, name);
            std::exit(0);
        } else if (option == "--version") {
            noValue();
            std::printf("kmity %s\n", Version);
            std::exit(0);
        } else if (option == "--headless") {
            noValue();
            options.headless = true;
        } else if (option == "--fullscreen") {
            noValue();
            options.fullscreen = true;
        } else if (option == "--script") {
            options.scriptFile = takeValue();
            scriptGiven = true;
            if (options.scriptFile.empty()) Fail(name, "--script needs a file name");
        } else if (option == "--record") {
            options.recordFile = takeValue();
            recordGiven = true;
            if (options.recordFile.empty()) Fail(name, "--record needs a file name");
        } else if (option == "--fps") {
            std::string text = takeValue();
            if (!ParseNumber(text, MinFramesPerSecond, MaxFramesPerSecond, options.fps))
                Fail(name, "--fps needs a whole number from 5 to 240, not '" + text + "'");
        } else if (option == "--mouse") {
            std::string mode = takeValue();
            if (mode == "captured")
                options.mouseAbsolute = false;
            else if (mode == "absolute")
                options.mouseAbsolute = true;
            else
                Fail(name, "--mouse is captured or absolute, not '" + mode + "'");
        } else if (option == "--lang") {
            std::string code = takeValue();
            Language language = Language::Slovak;
            if (!LanguageFromCode(code, language))
                Fail(name, "--lang is sk, cs or en, not '" + code + "'");
            options.language = language;
        } else if (option == "--data-dir") {
            options.dataDir = takeValue();
            if (options.dataDir.empty()) Fail(name, "--data-dir needs a directory");
        } else {
            Fail(name, "unknown option '" + std::string(argv[i]) + "'");
        }
    }
    if (options.headless && !scriptGiven) Fail(name, "--headless needs --script FILE");
    if (scriptGiven && !options.headless) Fail(name, "--script works only with --headless");
    if (recordGiven && options.headless) Fail(name, "--record works only with a window");
    return options;
}
