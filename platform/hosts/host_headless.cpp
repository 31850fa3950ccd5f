// The headless host: no window and no waiting. Input comes from a script carried out at the
// program's keyboard polls, and the clock is virtual: a pause advances it at once.
#include "platform/hosts/host_headless.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/hosts/script.h"
#include "platform/hosts/script_files.h"

namespace {

constexpr int BadScriptExitCode = 64;

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::vector<ScriptCommand> commands)
    {
        run.commands = std::move(commands);
        run.output = WriteScriptFile;
    }

    // Carries out the script up to this poll; once it has ended every poll ends the run.
    void Poll() override
    {
        if (!ScriptPoll(run)) throw HostClosed{};
    }
    // Nothing to wait for: the next poll is taken at once.
    void WaitForInput() override { Poll(); }
    void Delay(unsigned milliseconds) override { clock += milliseconds; }
    uint64_t Milliseconds() override { return clock; }
    // Nothing is shown: a shot reads the visual page when the script asks for it.
    void VisualPageChanged(int) override {}

private:
    ScriptRun run;
    uint64_t clock = 0;
};

// The whole script text, from a file or standard input; exit 64 when it cannot be read.
std::string ReadScript(const std::string& scriptFile)
{
    if (scriptFile == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(scriptFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kmity: cannot read the script '%s'\n", scriptFile.c_str());
        std::exit(BadScriptExitCode);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The script is read and checked before anything runs. The files it writes are named from
// the directory the program was started in, whatever directory the program moves to later.
std::unique_ptr<Host> CreateHeadlessHost(const std::string& scriptFile)
{
    ScriptParseResult parsed = ParseScript(ReadScript(scriptFile));
    if (!parsed.ok) {
        std::fprintf(stderr, "kmity: %s:%d: %s\n",
                     scriptFile == "-" ? "<stdin>" : scriptFile.c_str(), parsed.errorLine,
                     parsed.error.c_str());
        std::exit(BadScriptExitCode);
    }
    for (ScriptCommand& command : parsed.commands) {
        if (!command.file.empty())
            command.file = std::filesystem::absolute(command.file).lexically_normal().string();
    }
    return std::make_unique<HeadlessHost>(std::move(parsed.commands));
}
