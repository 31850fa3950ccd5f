// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files come from: one narrow interface that opens a file by its name and
// reads it at a byte position. The hosts install the disk, whose files are looked for in the
// data search directories (the current directory when none are set; also what is used when
// nothing is installed); tests and fuzz targets install files held in memory. Every read of
// the program goes through the platform's file functions (platform/files.h), which read
// through the source installed here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One file opened for reading, at a byte position of its own.
class FileReader {
public:
    virtual ~FileReader() = default;
    // Copies up to `size` bytes from the position into `buffer` and moves the position past
    // them; returns how many there were (fewer at the end of the file, none past it).
    virtual size_t Read(void* buffer, size_t size) = 0;
    // Moves the position to byte `offset`; a position past the end is allowed.
    virtual void Seek(uint64_t offset) = 0;
    virtual uint64_t Position() = 0;
    // The file's length in bytes.
    virtual uint64_t Size() = 0;
};

// A place that files are opened from.
class FileSource {
public:
    virtual ~FileSource() = default;
    // Opens the file of that name; nullptr when there is none.
    virtual std::unique_ptr<FileReader> Open(std::string_view name) = 0;
};

// The directories the disk's data files are looked for in, in order; none (the default) means
// the current directory alone.
void SetDataSearchDirectories(std::vector<std::string> directories);
const std::vector<std::string>& DataSearchDirectories();
// The path of data file `name` in the first search directory that holds it; `name` itself
// when none does (or no directories are set).
std::string FindDataFile(std::string_view name);

// The files of the data search directories on disk.
class DiskFileSource : public FileSource {
public:
    std::unique_ptr<FileReader> Open(std::string_view name) override;
};

// Makes `source` the one every file is opened from; nullptr brings back the disk.
void SetFileSource(FileSource* source);
// The source installed last, or the disk.
FileSource& CurrentFileSource();
