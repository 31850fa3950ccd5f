// Data files, opened for reading, and the run-time error report that ends the program when a
// file cannot be opened or read, or memory runs out. Data files are looked for in the current
// directory, or in the search directories the program's entry sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Run-time error numbers.
constexpr int FileNotFoundError = 2;
constexpr int ReadPastEndError = 100;
constexpr int HeapOverflowError = 203;

// Writes "Runtime error N at L" on standard output, where L names the place, and ends the
// program with exit code N.
[[noreturn]] void RunTimeError(int number, std::string_view location);

// One line of text on the text screen (standard output), before graphics or after it.
void WriteTextLine(std::string_view line);

// A file opened for reading, with a record size for record reads (1 for byte reads).
struct DataFile {
    void* handle = nullptr;
    unsigned recordSize = 1;
};

// The directories data files are looked for in, in order; none (the default) means the
// current directory alone.
void SetDataSearchDirectories(std::vector<std::string> directories);
// The path of data file `name` in the first search directory that holds it; `name` itself
// when none does (or no directories are set).
std::string FindDataFile(std::string_view name);

// Opens data file `name`; a missing file is run-time error 2 at `name`, and when search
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

// Memory for saved screen areas; an allocation that fails is run-time error 203.
void* AllocateBlock(size_t size, std::string_view location);
void ReleaseBlock(void* block);
