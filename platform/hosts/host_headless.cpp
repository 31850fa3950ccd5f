// The headless host: no window and no waiting. Input comes from a script carried out at the
// program's keyboard polls, and the clock is virtual: a pause advances it at once.
#include "platform/hosts/host_headless.h"

#include <filesystem>

#include "platform/hosts/script.h"

namespace {

class HeadlessHost : public Host {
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

}  // namespace

// The script is read and checked before anything runs. The files it writes are named from
// the directory the program was started in, whatever directory the program moves to later.
std::unique_ptr<Host> CreateHeadlessHost(const std::string& scriptFile)
{
    std::vector<ScriptCommand> commands = LoadScriptOrExit(scriptFile);
    for (ScriptCommand& command : commands) {
        if (!command.file.empty())
            command.file = std::filesystem::absolute(command.file).lexically_normal().string();
    }
    return std::make_unique<HeadlessHost>(std::move(commands));
}
