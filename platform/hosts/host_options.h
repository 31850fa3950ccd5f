// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the program binary: host-level options only; without any the program
// behaves as it always did, but for today's comforts (which --classic turns off) and the
// faults that are mended.
#pragma once

#include <optional>
#include <string>

#include "platform/hosts/frame_pacer.h"
#include "platform/language.h"

// The exit code of a wrong option or a script with a mistake.
constexpr int UsageExitCode = 64;

struct HostOptions {
    bool headless = false;
    std::string scriptFile;            // headless: the script, "-" for standard input
    std::string recordFile;            // desktop: write every input as a script
    std::string playFile;              // desktop: a lesson (a script) to play in the window
    int fps = DefaultFramesPerSecond;  // desktop frame rate, 5..240
    bool fullscreen = false;
    bool mouseAbsolute = true;  // desktop: the cursor stands where the pointer points; false:
                                // the pointer is captured and moves it at the mouse speed
    std::string dataDir;        // change to this directory first
    std::string shotDir;        // desktop: where F12 writes (else the pictures folder)
    bool classic = false;       // the original look and input, without today's comforts
    std::optional<Language> language;  // --lang; without it the locale or the script decides
};

// Parses the command line. --help and --version print and exit 0; a bad option prints what
// is wrong and the usage, and exits with code 64.
HostOptions ParseHostOptions(int argc, char** argv);
