// Files in memory, the run-time error as an exception, and the feeding host of the fuzz
// targets. The file functions behave as the program's own: records and bytes, seeking past
// the end allowed, reading past it run-time error 100, a missing file run-time error 2.
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

// The files the current input provides.
std::map<std::string, std::vector<uint8_t>>& Files()
{
    static std::map<std::string, std::vector<uint8_t>> files;
    return files;
}

// What a DataFile's handle points to: a file and a byte offset in it.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t offset;
};

std::set<MemoryFile*> OpenFiles;
std::set<void*> Blocks;
int Errors = 0;

// Using a file that is not open: a fault of the program.
MemoryFile& Open(DataFile& file)
{
    if (file.handle == nullptr) RunTimeError(103, "file not open");
    return *static_cast<MemoryFile*>(file.handle);
}

}  // namespace

void FuzzPutFile(const std::string& name, const uint8_t* data, size_t size)
{
    Files()[name].assign(data, data + size);
}

void FuzzResetFiles()
{
    for (MemoryFile* open : OpenFiles) delete open;
    OpenFiles.clear();
    for (void* block : Blocks) std::free(block);
    Blocks.clear();
    Files().clear();
    Errors = 0;
}

int FuzzRunTimeErrors() { return Errors; }

size_t FuzzBlocksHeld() { return Blocks.size(); }

// The error report of a fuzz run: counted and thrown, the input's run ends there.
void RunTimeError(int number, std::string_view)
{
    ++Errors;
    throw FuzzRunTimeError{number};
}

void WriteTextLine(std::string_view) {}

// Files in memory have no directories: a name is found as it is.
std::string FindDataFile(std::string_view name) { return std::string(name); }

void FileOpen(DataFile& file, std::string_view name, unsigned recordSize)
{
    auto found = Files().find(std::string(name));
    if (found == Files().end()) RunTimeError(FileNotFoundError, name);
    MemoryFile* open = new MemoryFile{&found->second, 0};
    OpenFiles.insert(open);
    file.handle = open;
    file.recordSize = recordSize == 0 ? 1 : recordSize;
}

void FileReadRecords(DataFile& file, void* buffer, unsigned count)
{
    MemoryFile& open = Open(file);
    const size_t bytes = static_cast<size_t>(count) * file.recordSize;
    const size_t left = open.offset < open.bytes->size() ? open.bytes->size() - open.offset : 0;
    if (left < bytes) {
        // The old reader had read what there was before it failed.
        if (left > 0) std::memcpy(buffer, open.bytes->data() + open.offset, left);
        open.offset += left;
        RunTimeError(ReadPastEndError, "read");
    }
    std::memcpy(buffer, open.bytes->data() + open.offset, bytes);
    open.offset += bytes;
}

uint8_t FileReadByte(DataFile& file)
{
    MemoryFile& open = Open(file);
    if (open.offset >= open.bytes->size()) RunTimeError(ReadPastEndError, "read byte");
    return (*open.bytes)[open.offset++];
}

uint32_t FilePosition(DataFile& file)
{
    MemoryFile& open = Open(file);
    return static_cast<uint32_t>(open.offset / file.recordSize);
}

void FileSeek(DataFile& file, uint32_t record)
{
    MemoryFile& open = Open(file);
    open.offset = static_cast<size_t>(record) * file.recordSize;
}

uint32_t FileSizeInRecords(DataFile& file)
{
    MemoryFile& open = Open(file);
    return static_cast<uint32_t>(open.bytes->size() / file.recordSize);
}

bool FileAtEnd(DataFile& file)
{
    MemoryFile& open = Open(file);
    return open.offset >= open.bytes->size();
}

void FileClose(DataFile& file)
{
    if (file.handle == nullptr) return;
    MemoryFile* open = static_cast<MemoryFile*>(file.handle);
    OpenFiles.erase(open);
    delete open;
    file.handle = nullptr;
}

void* AllocateBlock(size_t size, std::string_view location)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) RunTimeError(HeapOverflowError, location);
    Blocks.insert(block);
    return block;
}

void ReleaseBlock(void* block)
{
    Blocks.erase(block);
    std::free(block);
}

// Hands out the next step once the keyboard has nothing left to read.
void FuzzHost::Poll()
{
    if (++polls > pollLimit) throw HostClosed{};
    if (beforeStep) beforeStep(*this);
    if (KeyboardPending() > 0) return;
    if (next >= inputs.size()) throw HostClosed{};
    const FuzzInput& step = inputs[next++];
    switch (step.kind) {
        case FuzzInput::Character:
            KeyboardPushCharacter(step.code);
            break;
        case FuzzInput::Extended:
            KeyboardPushExtended(step.code);
            break;
        case FuzzInput::MouseAt:
            MouseDriverMoveAbsolute(step.x, step.y);
            MouseDriverSetButtons(1);
            break;
        case FuzzInput::MouseUp:
            MouseDriverSetButtons(0);
            break;
    }
}

void FuzzSetUpGraphics()
{
    static bool done = false;
    if (done) return;
    done = true;
    InstallUpperGlyphs();
    RegisterBGIdriver(BuiltInDisplayDriver());
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    InitGraph(VgaDriver, VgaMode640x350, "");
}
