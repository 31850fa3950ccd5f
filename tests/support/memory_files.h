// SPDX-License-Identifier: GPL-3.0-or-later
// Files held in memory, a file source for tests and fuzz targets: the program opens them by
// name as it would open the files of its folder, and nothing touches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_source.h"

class MemoryFileSource : public FileSource {
public:
    // Puts `size` bytes under `name`, in place of an earlier file of that name. A file
    // opened before keeps reading the bytes it was opened with.
    void Put(const std::string& name, const uint8_t* data, size_t size);
    void Put(const std::string& name, std::string_view bytes);
    // Forgets one file, or all of them.
    void Remove(const std::string& name);
    void Clear();

    std::unique_ptr<FileReader> Open(std::string_view name) override;

private:
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>, std::less<>> files;
};
