// SPDX-License-Identifier: GPL-3.0-or-later
// Files held in memory: each opened file reads a shared copy of its bytes at its own position.
#include "tests/support/memory_files.h"

#include <cstring>

namespace {

// An opened file in memory: its bytes and a byte position in them.
class MemoryFileReader : public FileReader {
public:
    explicit MemoryFileReader(std::shared_ptr<const std::vector<uint8_t>> contents)
        : bytes(std::move(contents))
    {
    }

    size_t Read(void* buffer, size_t size) override
    {
        const size_t left = offset < bytes->size() ? bytes->size() - offset : 0;
        const size_t count = size < left ? size : left;
        if (count > 0) std::memcpy(buffer, bytes->data() + offset, count);
        offset += count;
        return count;
    }
    void Seek(uint64_t to) override { offset = static_cast<size_t>(to); }
    uint64_t Position() override { return offset; }
    uint64_t Size() override { return bytes->size(); }

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    size_t offset = 0;
};

}  // namespace

// Keeps a copy of the bytes under the name.
void MemoryFileSource::Put(const std::string& name, const uint8_t* data, size_t size)
{
    files[name] = std::make_shared<const std::vector<uint8_t>>(data, data + size);
}

// The same, from the bytes of a string.
void MemoryFileSource::Put(const std::string& name, std::string_view bytes)
{
    Put(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void MemoryFileSource::Remove(const std::string& name) { files.erase(name); }

void MemoryFileSource::Clear() { files.clear(); }

// The file of that name, at position 0; nullptr when there is none.
std::unique_ptr<FileReader> MemoryFileSource::Open(std::string_view name)
{
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<MemoryFileReader>(found->second);
}
