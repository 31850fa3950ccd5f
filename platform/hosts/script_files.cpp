// The shot and state files of the headless host's scripts.
#include "platform/hosts/script_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/png_shot.h"
#include "platform/state_dump.h"

namespace {

// A shot or state file that cannot be written ends the run with the usual I/O error code.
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

}  // namespace

// The picture or the dump; the run ends when it cannot be written.
void WriteScriptFile(const ScriptCommand& command)
{
    bool written = command.op == ScriptOp::Shot ? WriteVisualPagePng(command.file)
                                                : WriteStateFile(command.file);
    if (written) return;
    std::fprintf(stderr, "kmity: script line %d: cannot write '%s'\n", command.line,
                 command.file.c_str());
    std::exit(OutputFailedExitCode);
}
