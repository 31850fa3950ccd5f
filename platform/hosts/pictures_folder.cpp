// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the pictures and the documents folder the way the desktop's own programs do.
#include "platform/hosts/pictures_folder.h"

#include <cstdlib>
#include <fstream>

namespace {

// A value that is set and not empty.
bool Given(const char* value) { return value != nullptr && value[0] != '\0'; }

// The folder `name` names in a user-dirs.dirs file, or empty: the line
// NAME="$HOME/..." or NAME="/...".
std::filesystem::path FromUserDirs(const std::filesystem::path& file, const std::string& home,
                                   const std::string& name)
{
    std::ifstream in(file);
    std::string line;
    const std::string key = name + "=";
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            value = home + value.substr(5);
        }
        if (value.empty() || value.front() != '/') return {};
        return std::filesystem::path(value).lexically_normal();
    }
    return {};
}

// The desktop's folder `name` (XDG_PICTURES_DIR, XDG_DOCUMENTS_DIR): the environment's
// `value`, else the user-dirs.dirs line, else `fallback` in the home.
std::filesystem::path UserFolder(const PicturesEnvironment& env, const char* value,
                                 const std::string& name, const char* fallback)
{
    if (Given(value)) return value;
    const std::string home = Given(env.home) ? env.home : "";
    std::filesystem::path config;
    if (Given(env.configHome))
        config = env.configHome;
    else if (!home.empty())
        config = std::filesystem::path(home) / ".config";
    if (!config.empty()) {
        std::filesystem::path named = FromUserDirs(config / "user-dirs.dirs", home, name);
        if (!named.empty()) return named;
    }
    if (home.empty()) return {};
    return std::filesystem::path(home) / fallback;
}

}  // namespace

// HOME, XDG_CONFIG_HOME, XDG_PICTURES_DIR and XDG_DOCUMENTS_DIR as they are now.
PicturesEnvironment ProcessPicturesEnvironment()
{
    return {std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_PICTURES_DIR"),
            std::getenv("XDG_DOCUMENTS_DIR")};
}

// The first that names a folder.
std::filesystem::path PicturesFolder(const std::string& shotDir, const PicturesEnvironment& env)
{
    if (!shotDir.empty()) return shotDir;
    return UserFolder(env, env.picturesDir, "XDG_PICTURES_DIR", "Pictures");
}

std::filesystem::path DocumentsFolder(const PicturesEnvironment& env)
{
    return UserFolder(env, env.documentsDir, "XDG_DOCUMENTS_DIR", "Documents");
}
