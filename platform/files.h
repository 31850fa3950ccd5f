// SPDX-License-Identifier: GPL-3.0-or-later
// Files opened for reading from the installed file source (platform/file_source.h: on the
// disk the data files are looked for in the current directory, or in the search directories
// the program's entry sets; tests and fuzz targets put files in memory), memory for saved
// screen areas, and the run-time error report that ends the program when a file cannot be
// opened or read, or memory runs out. These functions stand on the file source, which knows
// nothing of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Run-time error numbers.
constexpr int FileNotFoundError = 2;
constexpr int ReadPastEndError = 100;
constexpr int HeapOverflowError = 203;

// Writes "Runtime error N at L" on standard output (worded in the run's language), where L
// names the place, and ends the program with exit code N.
[[noreturn]] void RunTimeError(int number, std::string_view location);
// What a run-time error does instead, for a fuzz target that must go on with its next input:
// the handler must not return (it throws). nullptr brings back the report and the end.
using RunTimeErrorHandler = void (*)(int number, std::string_view location);
void SetRunTimeErrorHandler(RunTimeErrorHandler handler);

// One line of text on the text screen (standard output), before graphics or after it.
void WriteTextLine(std::string_view line);

// A file opened for reading, with a record size for record reads (1 for byte reads).
struct DataFile {
    void* handle = nullptr;
    unsigned recordSize = 1;
};

// Opens `name` from the file source; a missing file is run-time error 2 at `name`, and when search
// directories are set a second line (on standard error) says where it was looked for.
void FileOpen(DataFile& file, std::string_view name, unsigned recordSize);
// Reads `count` records into `buffer`; fewer than that left is run-time error 100.
void FileReadRecords(DataFile& file, void* buffer, unsigned count);
// Reads one byte at the current position; at the end of the file, run-time error 100.
uint8_t FileReadByte(DataFile& file);
// Record position (in records) and seeking to a record; seeking past the end is allowed,
// the next read then fails.
uint32_t FilePosition(DataFile& file);
void FileSeek(DataFile& file, uint32_t record);
uint32_t FileSizeInRecords(DataFile& file);
bool FileAtEnd(DataFile& file);
void FileClose(DataFile& file);
// Reads the whole file `name` into `bytes`; false, and no error, when there is no such file
// or it cannot be read to its end.
bool FileReadWhole(std::string_view name, std::vector<uint8_t>& bytes);

// Memory for saved screen areas; an allocation that fails is run-time error 203.
void* AllocateBlock(size_t size, std::string_view location);
void ReleaseBlock(void* block);
// Blocks taken and not given back yet, and giving all of them back (a run cut short by a
// closed window, the end of a script or a run-time error may leave some behind).
size_t BlocksHeld();
void ReleaseAllBlocks();
