// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host: no window and no waiting. Input comes from a script carried out at the
// program's keyboard polls, and the clock is virtual: a pause advances it at once.
#include "platform/hosts/host_headless.h"

#include <filesystem>

#include "platform/hosts/script.h"
#include "platform/hosts/script_files.h"
#include "platform/language.h"
#include "platform/program_options.h"
#include "platform/virtual_clock_host.h"

namespace {

// The script's host. Nothing is waited for (a wait for input is the next poll) and nothing is
// shown: a shot reads the visual page when the script asks for it.
class HeadlessHost : public VirtualClockHost {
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

    // A poll is one frame at the rate the script set, or at the nominal rate.
    int FrameRate() override { return run.frameRate != 0 ? run.frameRate : NominalFrameRate; }

private:
    ScriptRun run;
};

}  // namespace

// The script is read and checked before anything runs, and its `language` line sets the
// language. The files it writes are named from the directory the program was started in,
// whatever directory the program moves to later.
std::unique_ptr<Host> CreateHeadlessHost(const std::string& scriptFile)
{
    std::vector<ScriptCommand> commands = LoadScriptOrExit(scriptFile);
    for (ScriptCommand& command : commands) {
        if (!command.file.empty())
            command.file = std::filesystem::absolute(command.file).lexically_normal().string();
    }
    return std::make_unique<HeadlessHost>(std::move(commands));
}
