// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the program run in the test's process by a script host.
#include "tests/support/program_here.h"

#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/hosts/script.h"
#include "platform/hosts/script_files.h"
#include "platform/program_entry.h"
#include "platform/virtual_clock_host.h"

namespace fs = std::filesystem;

namespace {

// Carries out a script at the polls, after the test's look at the state.
class ScriptHereHost : public VirtualClockHost {
public:
    ScriptHereHost(ScriptRun script, const std::function<void()>& look, int limit)
        : run(std::move(script)), atPoll(look), pollLimit(limit)
    {
    }

    void Poll() override
    {
        // With a limit of 3, polls 1 to 3 go through and the fourth fails the test. HostClosed
        // then unwinds out of ProgramMain.
        if (++polls > pollLimit) {
            ADD_FAILURE() << "the run took more than " << pollLimit << " polls";
            throw HostClosed{};
        }
        if (atPoll) atPoll();
        if (!ScriptPoll(run)) throw HostClosed{};
    }

private:
    ScriptRun run;
    // A reference, not a copy: the function must outlive the host. The default argument of
    // RunProgramHere lives until that call is over.
    const std::function<void()>& atPoll;
    int pollLimit;
    int polls = 0;
};

}  // namespace

int RunProgramHere(const ScratchFolder& folder, const std::string& script,
                   const std::function<void()>& atPoll, int pollLimit)
{
    const ScriptParseResult parsed = ParseScript(script);
    // A script with an error fails the test but does not stop it; the run goes on with the
    // commands the parser returned.
    EXPECT_TRUE(parsed.ok) << parsed.errorLine << ": " << parsed.error;
    ScriptRun run;
    run.commands = parsed.commands;
    run.output = WriteScriptFile;
    const fs::path started = fs::current_path();
    fs::current_path(folder.Path());
    ScriptHereHost host(std::move(run), atPoll, pollLimit);
    SetHost(&host);
    int exitCode = -1;
    try {
        exitCode = ProgramMain();
    } catch (const HostClosed&) {
        // The end of the script and the poll limit both arrive here and give 0, so only the
        // recorded failure tells them apart.
        exitCode = 0;
    }
    // The host is a local of this function, so it is taken out before it goes.
    SetHost(nullptr);
    fs::current_path(started);
    return exitCode;
}
