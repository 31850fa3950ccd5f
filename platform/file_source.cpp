// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the data search directories on disk (the current directory when none are set),
// and the choice of the source that every file is opened from.
#include "platform/file_source.h"

#include "platform/platform_state.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// A file of the disk, read through the C library's buffered stream.
class DiskFileReader : public FileReader {
public:
    explicit DiskFileReader(std::FILE* file) : stream(file) {}
    ~DiskFileReader() override { std::fclose(stream); }
    DiskFileReader(const DiskFileReader&) = delete;
    DiskFileReader& operator=(const DiskFileReader&) = delete;

    size_t Read(void* buffer, size_t size) override { return std::fread(buffer, 1, size, stream); }
    void Seek(uint64_t offset) override { std::fseek(stream, static_cast<long>(offset), SEEK_SET); }
    uint64_t Position() override { return static_cast<uint64_t>(std::ftell(stream)); }
    // Measured at the end of the file, the position then put back.
    uint64_t Size() override
    {
        const long here = std::ftell(stream);
        std::fseek(stream, 0, SEEK_END);
        const long size = std::ftell(stream);
        std::fseek(stream, here, SEEK_SET);
        return static_cast<uint64_t>(size);
    }

private:
    std::FILE* stream;
};

DiskFileSource Disk;
FileSource*& Current = PlatformState.fileSource;
std::vector<std::string>& SearchDirectories = PlatformState.searchDirectories;

}  // namespace

// Replaces the list.
void SetDataSearchDirectories(std::vector<std::string> directories)
{
    SearchDirectories = std::move(directories);
}

// The list set last.
const std::vector<std::string>& DataSearchDirectories() { return SearchDirectories; }

// The first directory whose file of that name exists. (A plain stat, not std::filesystem,
// which would add a fifth to the browser's module.)
std::string FindDataFile(std::string_view name)
{
    for (const std::string& directory : SearchDirectories) {
        const std::string path = directory + "/" + std::string(name);
        struct stat status;
        if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
    }
    return std::string(name);
}

// Opens a data file for reading in binary, from the first search directory that holds it
// (the current directory when none are set).
std::unique_ptr<FileReader> DiskFileSource::Open(std::string_view name)
{
    std::FILE* stream = std::fopen(FindDataFile(name).c_str(), "rb");
    if (stream == nullptr) return nullptr;
    return std::make_unique<DiskFileReader>(stream);
}

// Makes `source` the one files are opened from; nullptr brings back the disk.
void SetFileSource(FileSource* source) { Current = source; }

// The source set last, or the disk.
FileSource& CurrentFileSource() { return Current != nullptr ? *Current : Disk; }
