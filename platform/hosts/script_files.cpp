// The shot and state files of the headless host's scripts.
#include "platform/hosts/script_files.h"

#include "platform/hosts/host_options.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/language.h"
#include "platform/png_shot.h"
#include "platform/program_options.h"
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

// The whole text first, then the parse; the mistake is named by file and line.
std::vector<ScriptCommand> LoadScriptOrExit(const std::string& file)
{
    std::string text;
    if (file == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "kmity: cannot read the script '%s'\n", file.c_str());
            std::exit(UsageExitCode);
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ScriptParseResult parsed = ParseScript(text);
    if (!parsed.ok) {
        std::fprintf(stderr, "kmity: %s:%d: %s\n", file == "-" ? "<stdin>" : file.c_str(),
                     parsed.errorLine, parsed.error.c_str());
        std::exit(UsageExitCode);
    }
    if (parsed.classic) SetClassicMode(true);
    // The script's language holds from the start (--lang, applied after this, over it).
    if (parsed.language) SetLanguage(*parsed.language);
    return std::move(parsed.commands);
}
