// Read-only data files in records or bytes, found in the search directories, the text
// screen's lines, and the run-time error report that ends the program when a file or memory
// fails it.
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

// Using a file that is not open: a fault of the program, reported like the others.
constexpr int FileNotOpenError = 103;

std::vector<std::string> SearchDirectories;

// The run-time error line on standard output, at once.
void WriteRunTimeError(int number, std::string_view location)
{
    std::fflush(stdout);
    std::printf("Runtime error %d at %.*s\n", number, static_cast<int>(location.size()),
                location.data());
    std::fflush(stdout);
}

// Where a data file was looked for, and how to name another folder.
void WriteSearchedPlaces(std::string_view name)
{
    std::string places;
    for (size_t i = 0; i < SearchDirectories.size(); ++i)
        places += (i == 0                              ? ""
                   : i + 1 == SearchDirectories.size() ? " and "
                                                       : ", ") +
                  SearchDirectories[i];
    std::fprintf(stderr,
                 "kmity: %.*s was looked for in %s; --data-dir DIR names the folder "
                 "that holds the program's data\n",
                 static_cast<int>(name.size()), name.data(), places.c_str());
}

// What a DataFile's handle points to.
struct OpenFile {
    std::FILE* stream;
    std::string name;
};

// The open file behind `file`, or the error report when there is none.
OpenFile& Open(DataFile& file, const char* operation)
{
    if (file.handle == nullptr) RunTimeError(FileNotOpenError, operation);
    return *static_cast<OpenFile*>(file.handle);
}

// Current byte offset of the file.
long ByteOffset(OpenFile& open) { return std::ftell(open.stream); }

// Where a read failed: the file's name and the byte it started at.
std::string ReadPlace(OpenFile& open, long offset)
{
    return open.name + ":" + std::to_string(offset);
}

// The file's length in bytes.
long ByteSize(OpenFile& open)
{
    long here = std::ftell(open.stream);
    std::fseek(open.stream, 0, SEEK_END);
    long size = std::ftell(open.stream);
    std::fseek(open.stream, here, SEEK_SET);
    return size;
}

}  // namespace

// The old run-time error: the text, then the end of the program with the error's number.
void RunTimeError(int number, std::string_view location)
{
    WriteRunTimeError(number, location);
    std::exit(number);
}

// Replaces the list.
void SetDataSearchDirectories(std::vector<std::string> directories)
{
    SearchDirectories = std::move(directories);
}

// The first directory whose file of that name exists.
std::string FindDataFile(std::string_view name)
{
    for (const std::string& directory : SearchDirectories) {
        std::filesystem::path path = std::filesystem::path(directory) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return std::string(name);
}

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
    std::FILE* stream = std::fopen(FindDataFile(name).c_str(), "rb");
    if (stream == nullptr) {
        WriteRunTimeError(FileNotFoundError, name);
        if (!SearchDirectories.empty()) WriteSearchedPlaces(name);
        std::exit(FileNotFoundError);
    }
    file.handle = new OpenFile{stream, std::string(name)};
    file.recordSize = recordSize == 0 ? 1 : recordSize;
}

// Reads whole records; a file that ends before them is error 100.
void FileReadRecords(DataFile& file, void* buffer, unsigned count)
{
    OpenFile& open = Open(file, "FileReadRecords");
    long start = ByteOffset(open);
    size_t bytes = static_cast<size_t>(count) * file.recordSize;
    if (std::fread(buffer, 1, bytes, open.stream) != bytes)
        RunTimeError(ReadPastEndError, ReadPlace(open, start));
}

// Reads one byte; at the end of the file, error 100.
uint8_t FileReadByte(DataFile& file)
{
    OpenFile& open = Open(file, "FileReadByte");
    int c = std::fgetc(open.stream);
    if (c == EOF) RunTimeError(ReadPastEndError, ReadPlace(open, ByteOffset(open)));
    return static_cast<uint8_t>(c);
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
    std::fseek(open.stream, static_cast<long>(record) * file.recordSize, SEEK_SET);
}

// The number of whole records in the file.
uint32_t FileSizeInRecords(DataFile& file)
{
    OpenFile& open = Open(file, "FileSizeInRecords");
    return static_cast<uint32_t>(ByteSize(open) / file.recordSize);
}

// Whether the position is at (or past) the end of the file.
bool FileAtEnd(DataFile& file)
{
    OpenFile& open = Open(file, "FileAtEnd");
    return ByteOffset(open) >= ByteSize(open);
}

// Closes the file; closing one that is not open does nothing.
void FileClose(DataFile& file)
{
    if (file.handle == nullptr) return;
    OpenFile* open = static_cast<OpenFile*>(file.handle);
    std::fclose(open->stream);
    delete open;
    file.handle = nullptr;
}

// Heap memory for a saved screen area; none left is error 203.
void* AllocateBlock(size_t size, std::string_view location)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) RunTimeError(HeapOverflowError, location);
    return block;
}

// Gives a block back.
void ReleaseBlock(void* block) { std::free(block); }
