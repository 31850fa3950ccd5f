// SPDX-License-Identifier: GPL-3.0-or-later
// Help files written by the help tests: the bytes become "help.hlp" among files held in memory,
// which are made the file source, and the index is loaded from there.
#pragma once

#include <string>

#include "help/help_index.h"
#include "platform/file_source.h"
#include "tests/support/memory_files.h"

// The files of the help tests.
inline MemoryFileSource& HelpTestFiles()
{
    static MemoryFileSource files;
    return files;
}

// Puts `bytes` as help.hlp (or removes it for an empty string), closing the help file that was
// open, and makes these files the ones the program reads.
inline void WriteHelpFile(const std::string& bytes)
{
    if (HelpFile.handle != nullptr) FileClose(HelpFile);
    SetFileSource(&HelpTestFiles());
    if (bytes.empty())
        HelpTestFiles().Remove("help.hlp");
    else
        HelpTestFiles().Put("help.hlp", bytes);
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
