// SPDX-License-Identifier: GPL-3.0-or-later
// Running the program headless from a test: a scratch folder with the run-time data, a script,
// and what the run left behind (exit code, standard output, state dumps and shots).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A fresh folder under the system's temporary folder holding copies of the built data files;
// removed again when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// The longest a headless run of a test may take; one that takes longer is stopped, with exit
// code 124, instead of holding the test up.
constexpr int ProgramRunSeconds = 120;

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the program headless in `folder` with `script` (the script language of the headless
// host) and waits for it to end; `options` go on the command line after the script's.
ProgramRun RunProgramScript(const ScratchFolder& folder, const std::string& script,
                            const std::string& options = "");

// The JSON that a `state FILE` line wrote.
nlohmann::json ReadStateDump(const std::filesystem::path& file);

// A shot written by a `shot FILE` line: 640 x 350 pixels of RGB.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // The colour at (x, y) as 0xRRGGBB.
    uint32_t At(int x, int y) const;
};
Shot ReadShot(const std::filesystem::path& file);

// The RGB (0xRRGGBB) of an EGA palette value.
uint32_t EgaColour(int value);
