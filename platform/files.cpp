// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only files in records or bytes, read through the installed file source (the disk's
// looks in the data search directories), the text screen's lines, memory for saved screen
// areas, and the run-time error report that ends the program when a file or memory fails it.
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "platform/file_source.h"
#include "platform/language.h"
#include "platform/platform_state.h"

namespace {

// Using a file that is not open: a fault of the program, reported like the others.
constexpr int FileNotOpenError = 103;

// The run-time error line on standard output, at once; a missing file and a read past a
// file's end name the file as their place.
void WriteRunTimeError(int number, std::string_view location)
{
    std::fflush(stdout);
    const RunTimeErrorWording words = RunTimeErrorWords();
    const bool inFile = number == FileNotFoundError || number == ReadPastEndError;
    std::printf("%s %d %s %.*s\n", words.error, number, inFile ? words.atFile : words.at,
                static_cast<int>(location.size()), location.data());
    std::fflush(stdout);
}

// Where a data file was looked for, and how to name another folder.
void WriteSearchedPlaces(std::string_view name, const std::vector<std::string>& directories)
{
    std::string places;
    for (size_t i = 0; i < directories.size(); ++i)
        places += (i == 0 ? "" : i + 1 == directories.size() ? " and " : ", ") + directories[i];
    std::fprintf(stderr,
                 "kmity: %.*s was looked for in %s; --data-dir DIR names the folder "
                 "that holds the program's data\n",
                 static_cast<int>(name.size()), name.data(), places.c_str());
}

// What a DataFile's handle points to.
struct OpenFile {
    std::unique_ptr<FileReader> reader;
    std::string name;
};

// What a run-time error does when not the report and the end, and the blocks of
// AllocateBlock not yet given back.
RunTimeErrorHandler& ErrorHandler = PlatformState.errorHandler;
std::set<void*>& HeldBlocks = PlatformState.heldBlocks;

// The open file behind `file`, or the error report when there is none.
OpenFile& Open(DataFile& file, const char* operation)
{
    if (file.handle == nullptr) RunTimeError(FileNotOpenError, operation);
    return *static_cast<OpenFile*>(file.handle);
}

// Current byte offset of the file.
uint64_t ByteOffset(OpenFile& open) { return open.reader->Position(); }

// Where a read failed: the file's name and the byte it started at.
std::string ReadPlace(OpenFile& open, uint64_t offset)
{
    return open.name + ":" + std::to_string(offset);
}

}  // namespace

// The old run-time error: the text, then the end of the program with the error's number.
void RunTimeError(int number, std::string_view location)
{
    if (ErrorHandler != nullptr) ErrorHandler(number, location);
    WriteRunTimeError(number, location);
    std::exit(number);
}

// A run-time error goes to `handler` from now on.
void SetRunTimeErrorHandler(RunTimeErrorHandler handler) { ErrorHandler = handler; }

// One line on standard output, at once.
void WriteTextLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Opens a file for reading; records of size 0 are taken as single bytes. Errors name the
// file as the program names it, wherever it was found.
void FileOpen(DataFile& file, std::string_view name, unsigned recordSize)
{
    std::unique_ptr<FileReader> reader = CurrentFileSource().Open(name);
    if (reader == nullptr) {
        if (ErrorHandler != nullptr) ErrorHandler(FileNotFoundError, name);
        WriteRunTimeError(FileNotFoundError, name);
        const std::vector<std::string>& directories = DataSearchDirectories();
        if (!directories.empty()) WriteSearchedPlaces(name, directories);
        std::exit(FileNotFoundError);
    }
    file.handle = new OpenFile{std::move(reader), std::string(name)};
    file.recordSize = recordSize == 0 ? 1 : recordSize;
}

// Reads whole records; a file that ends before them is error 100, with what there was read.
void FileReadRecords(DataFile& file, void* buffer, unsigned count)
{
    OpenFile& open = Open(file, "FileReadRecords");
    const uint64_t start = ByteOffset(open);
    const size_t bytes = static_cast<size_t>(count) * file.recordSize;
    if (open.reader->Read(buffer, bytes) != bytes)
        RunTimeError(ReadPastEndError, ReadPlace(open, start));
}

// Reads one byte; at the end of the file, error 100.
uint8_t FileReadByte(DataFile& file)
{
    OpenFile& open = Open(file, "FileReadByte");
    uint8_t byte = 0;
    if (open.reader->Read(&byte, 1) != 1)
        RunTimeError(ReadPastEndError, ReadPlace(open, ByteOffset(open)));
    return byte;
}

// The current position in whole records.
uint32_t FilePosition(DataFile& file)
{
    OpenFile& open = Open(file, "FilePosition");
    return static_cast<uint32_t>(ByteOffset(open) / file.recordSize);
}

// Moves to the start of record `record`; past the end is allowed until something is read.
void FileSeek(DataFile& file, uint32_t record)
{
    OpenFile& open = Open(file, "FileSeek");
    open.reader->Seek(static_cast<uint64_t>(record) * file.recordSize);
}

// The number of whole records in the file.
uint32_t FileSizeInRecords(DataFile& file)
{
    OpenFile& open = Open(file, "FileSizeInRecords");
    return static_cast<uint32_t>(open.reader->Size() / file.recordSize);
}

// Whether the position is at (or past) the end of the file.
bool FileAtEnd(DataFile& file)
{
    OpenFile& open = Open(file, "FileAtEnd");
    return ByteOffset(open) >= open.reader->Size();
}

// Closes the file; closing one that is not open does nothing.
void FileClose(DataFile& file)
{
    if (file.handle == nullptr) return;
    delete static_cast<OpenFile*>(file.handle);
    file.handle = nullptr;
}

// The whole file in one read, without the run-time errors of the record reads.
bool FileReadWhole(std::string_view name, std::vector<uint8_t>& bytes)
{
    std::unique_ptr<FileReader> reader = CurrentFileSource().Open(name);
    if (reader == nullptr) return false;
    bytes.resize(static_cast<size_t>(reader->Size()));
    return reader->Read(bytes.data(), bytes.size()) == bytes.size();
}

// Heap memory for a saved screen area; none left is error 203.
void* AllocateBlock(size_t size, std::string_view location)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) RunTimeError(HeapOverflowError, location);
    HeldBlocks.insert(block);
    return block;
}

// Gives a block back.
void ReleaseBlock(void* block)
{
    HeldBlocks.erase(block);
    std::free(block);
}

size_t BlocksHeld() { return HeldBlocks.size(); }

// Gives back every block still held.
void ReleaseAllBlocks()
{
    for (void* block : HeldBlocks) std::free(block);
    HeldBlocks.clear();
}
