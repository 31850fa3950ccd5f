// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts on the disk: reading a script (or a lesson) whole before anything runs, and the shot
// and state files that a headless script writes.
#include "platform/hosts/script_files.h"

#include "platform/hosts/host_options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/data_export.h"
#include "platform/language.h"
#include "platform/png_shot.h"
#include "platform/program_options.h"
#include "platform/state_dump.h"

namespace {

// A shot, state or export file that cannot be written (an export also when the screen has
// nothing to export) ends the run with the usual I/O error code.
constexpr int OutputFailedExitCode = 74;

// Writes the state dump as indented JSON.
bool WriteStateFile(const std::string& file)
{
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << BuildStateDump().dump(2) << '\n';
    out.close();
    return static_cast<bool>(out);
}

// Writes the data export as it stands; false when it cannot be written.
bool WriteExportFile(const std::string& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Reads all of `fd` into `text`; what is wrong when a read fails ("" when none does).
std::string ReadAll(int fd, std::string& text)
{
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return "is a folder, not a script";
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return "";
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (errno != EINTR) {
            return std::string("reading the script failed (") + std::strerror(errno) + ")";
        }
    }
}

// The text of a script file ("-": standard input); what is wrong when it cannot be read.
std::string ReadScriptText(const std::string& file, std::string& text)
{
    if (file == "-") return ReadAll(STDIN_FILENO, text);
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("cannot read the script (") + std::strerror(errno) + ")";
    std::string error = ReadAll(fd, text);
    close(fd);
    return error;
}

}  // namespace

// The picture, the dump or the export; the run ends when it cannot be written, and an export
// also when there is nothing to export (no file is written then).
void WriteScriptFile(const ScriptCommand& command)
{
    bool written = false;
    if (command.op == ScriptOp::Export) {
        std::string text;
        if (!BuildDataExport(text)) {
            std::fprintf(stderr,
                         "kmity: script line %d: nothing to export: the screen shows no graph "
                         "('%s' not written)\n",
                         command.line, command.file.c_str());
            std::exit(OutputFailedExitCode);
        }
        written = WriteExportFile(command.file, text);
    } else {
        written = command.op == ScriptOp::Shot ? WriteVisualPagePng(command.file)
                                               : WriteStateFile(command.file);
    }
    if (written) return;
    std::fprintf(stderr, "kmity: script line %d: cannot write '%s'\n", command.line,
                 command.file.c_str());
    std::exit(OutputFailedExitCode);
}

// The whole text first, then the parse; what is wrong is named by file (and line).
std::vector<ScriptCommand> LoadScriptOrExit(const std::string& file)
{
    const char* name = file == "-" ? "<stdin>" : file.c_str();
    std::string text;
    if (std::string error = ReadScriptText(file, text); !error.empty()) {
        std::fprintf(stderr, "kmity: %s: %s\n", name, error.c_str());
        std::exit(UsageExitCode);
    }
    ScriptParseResult parsed = ParseScript(text);
    if (!parsed.ok) {
        std::fprintf(stderr, "kmity: %s:%d: %s\n", name, parsed.errorLine, parsed.error.c_str());
        std::exit(UsageExitCode);
    }
    if (parsed.classic) SetClassicMode(true);
    // The script's language holds from the start (--lang, applied after this, over it).
    if (parsed.language) SetLanguage(*parsed.language);
    return std::move(parsed.commands);
}
