// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: running the program binary headless and reading back its state dumps and
// shots.
#include "tests/support/program_run.h"

#include <png.h>
#include <sys/wait.h>

#include <unistd.h>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    // The process id keeps test processes running side by side apart, the serial number the
    // folders within one process.
    static std::atomic<int> serial{0};
    path = fs::temp_directory_path() /
           ("kmity-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    // A folder left by an earlier process with the same id would otherwise mix its files with the
    // fresh copies.
    fs::remove_all(path);
    fs::create_directories(path);
    for (const auto& entry : fs::directory_iterator(KMITY_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), path / entry.path().filename());
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code does not throw on a file system error, which would be fatal
    // in a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

ProgramRun RunProgramScript(const ScratchFolder& folder, const std::string& script,
                            const std::string& options)
{
    const fs::path scriptFile = folder / "run.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptFile) << script;
    // The folder's own files only: a file taken out of it must be missed, not found beside
    // the binary. A run that does not end within its time is stopped (exit code 124).
    const std::string command =
        "cd '" + folder.Path().string() + "' && timeout -k 5 " + std::to_string(ProgramRunSeconds) +
        " '" KMITY_BINARY "' --headless --script run.script --data-dir . " + options + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start the program");
    std::array<char, 4096> buffer;
    size_t got;
    // Reads until the program's end of the pipe closes; a full pipe that nobody emptied would
    // block the program.
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    // A death by signal is given as shells give it: signal 9 becomes 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (run.exitCode == 124)
        run.output += "\n(the run was stopped after " + std::to_string(ProgramRunSeconds) + " s)";
    return run;
}

nlohmann::json ReadStateDump(const fs::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no state dump " + file.string());
    return nlohmann::json::parse(in);
}

uint32_t Shot::At(int x, int y) const
{
    // Rows lie one after another without padding, three bytes a pixel: at width 640, (2, 1) starts
    // at (640 + 2) * 3 = 1926.
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return (uint32_t{rgb.at(i)} << 16) | (uint32_t{rgb.at(i + 1)} << 8) | rgb.at(i + 2);
}

Shot ReadShot(const fs::path& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read shot " + file.string());
    // Set between the two libpng calls, since PNG_IMAGE_SIZE below depends on the format, and the
    // decoder converts the file's pixels to it.
    image.format = PNG_FORMAT_RGB;
    Shot shot;
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    shot.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot.rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot decode shot " + file.string());
    return shot;
}

uint32_t EgaColour(int value)
{
    // Each channel has two bits, the primary worth 0xAA and the secondary 0x55, both together
    // 0xFF. Value 20 has bits 2 and 4 set, so red is 0xAA, green 0x55 and blue 0: 0xAA5500.
    auto channel = [value](int primaryBit, int secondaryBit) {
        return static_cast<uint32_t>(
            0x55 * (2 * ((value >> primaryBit) & 1) + ((value >> secondaryBit) & 1)));
    };
    return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}
