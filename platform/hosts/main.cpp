// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the program binary: reads the host options, sets up the chosen host and runs
// the program. Closing the window or the end of a script unwinds to here as a normal end.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/file_source.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/hosts/host_desktop.h"
#include "platform/hosts/host_headless.h"
#include "platform/hosts/host_options.h"
#include "platform/installed_data.h"
#include "platform/language.h"
#include "platform/program_entry.h"
#include "platform/program_options.h"

namespace {

// The installed program's data folder, set by the build.

// The host the options ask for.
std::unique_ptr<Host> CreateHost(const HostOptions& options)
{
    if (options.headless) return CreateHeadlessHost(options.scriptFile);
    return CreateDesktopHost(options);
}

// Where the data files are looked for: the current directory first, as the program always
// did, then beside the executable (the build tree's data folder), then the installed data
// folder, first as seen from the executable (an unpacked package), then where the install put
// it. --data-dir names the one folder to use instead.
void SetDataFolders(bool dataDirGiven)
{
    std::error_code ec;
    std::vector<std::string> folders = {std::filesystem::current_path(ec).string()};
    if (!dataDirGiven) {
        std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            folders.push_back((executable.parent_path() / "data").string());
            folders.push_back((executable.parent_path() / DataDirFromBinaryDir()).string());
        }
        if (InstalledDataDir()[0] != '\0') folders.push_back(InstalledDataDir());
    }
    std::vector<std::string> distinct;
    for (const std::string& folder : folders) {
        bool seen = false;
        for (const std::string& other : distinct)
            seen = seen || std::filesystem::equivalent(folder, other, ec);
        if (!seen && !folder.empty()) distinct.push_back(folder);
    }
    SetDataSearchDirectories(distinct);
}

}  // namespace

// Options, host, data directory, then the program; its result is the exit code.
int main(int argc, char** argv)
{
    const HostOptions options = ParseHostOptions(argc, argv);
    SetClassicMode(options.classic);
    // The language: --lang, else the locale in the window and Slovak in a script's run (the
    // same pictures everywhere), which the script's `language` line may change; --lang holds.
    SetLanguage(
        options.language.value_or(options.headless ? Language::Slovak : LanguageOfEnvironment()));
    // The host comes first, so that the files the options name are found from where the
    // program was started.
    std::unique_ptr<Host> host = CreateHost(options);
    if (options.language) SetLanguage(*options.language);
    if (!options.dataDir.empty() && chdir(options.dataDir.c_str()) != 0) {
        std::fprintf(stderr, "kmity: cannot change to the data directory '%s'\n",
                     options.dataDir.c_str());
        return UsageExitCode;
    }
    // The program's files are those of the data folders, on the disk.
    SetDataFolders(!options.dataDir.empty());
    DiskFileSource disk;
    SetFileSource(&disk);
    SetHost(host.get());
    int exitCode = 0;
    try {
        exitCode = ProgramMain();
    } catch (const HostClosed&) {
        // The program's own entry runs its shut-down; a close that gets past it ends quietly.
        exitCode = 0;
    } catch (const std::bad_alloc&) {
        RunTimeError(HeapOverflowError, "heap");
    }
    SetHost(nullptr);
    SetFileSource(nullptr);
    host.reset();
    return exitCode;
}
