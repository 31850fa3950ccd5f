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
#include "platform/language.h"
#include "platform/virtual_clock_host.h"

namespace {

constexpr int BadScriptExitCode = 64;

// The script's host. Nothing is waited for (a wait for input is the next poll) and nothing is
// shown: a shot reads the visual page when the script asks for it.
class HeadlessHost : public VirtualClockHost {
public:
    explicit HeadlessHost(std::vector<ScriptCommand> commands)
    {
        run.commands = std::move(commands);
    }

    // Carries out the script up to this poll; once it has ended every poll ends the run.
    void Poll() override
    {
        if (!ScriptPoll(run)) throw HostClosed{};
    }

private:
    ScriptRun run;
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

// The script is read and checked before anything runs, and its `language` line sets the
// language. The files it writes are named from the directory the program was started in,
// whatever directory the program moves to later.
std::unique_ptr<Host> CreateHeadlessHost(const std::string& scriptFile)
{
    ScriptParseResult parsed = ParseScript(ReadScript(scriptFile));
    if (!parsed.ok) {
        std::fprintf(stderr, "kmity: %s:%d: %s\n",
                     scriptFile == "-" ? "<stdin>" : scriptFile.c_str(), parsed.errorLine,
                     parsed.error.c_str());
        std::exit(BadScriptExitCode);
    }
    // The script's language holds from the start (--lang, applied after this, over it).
    if (parsed.language) SetLanguage(*parsed.language);
    for (ScriptCommand& command : parsed.commands) {
        if (!command.file.empty())
            command.file = std::filesystem::absolute(command.file).lexically_normal().string();
    }
    return std::make_unique<HeadlessHost>(std::move(parsed.commands));
}
