// Help files written by the help tests: the bytes go into "help.hlp" in a scratch directory
// that becomes the current directory, and the index is loaded from there.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_index.h"

// A scratch directory of its own for each test program, made the current directory.
inline std::filesystem::path EnterHelpScratchDirectory()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("kmity_help_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    std::filesystem::current_path(dir);
    return dir;
}

// Writes `bytes` as help.hlp in the scratch directory (or removes it for an empty string).
inline void WriteHelpFile(const std::string& bytes)
{
    const std::filesystem::path file = EnterHelpScratchDirectory() / "help.hlp";
    if (HelpFile.handle != nullptr) FileClose(HelpFile);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes `bytes` as help.hlp and loads its index.
inline void LoadHelpBytes(const std::string& bytes)
{
    WriteHelpFile(bytes);
    LoadHelpIndex();
}

// A topic header line and its text.
inline std::string HelpTopicBytes(const std::string& title, const std::string& text)
{
    return "%" + title + "%\r\n" + text;
}
