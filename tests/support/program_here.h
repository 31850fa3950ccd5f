// SPDX-License-Identifier: GPL-3.0-or-later
// Running the whole program inside the test's own process, headless: a script carried out at
// its keyboard polls, and a look at the program's state at every poll. What the run leaves
// behind stays in this process for the test to look at (and to reset).
#pragma once

#include <functional>
#include <string>

#include "tests/support/program_run.h"

// Runs ProgramMain with the data files of `folder` (the current directory while it runs) and
// `script` (the headless host's script language; `shot` and `state` lines write their files
// there, as the headless host writes them); `atPoll` is called at every keyboard poll before
// the script's step. The run ends where the script ends, as a closed window ends it; at most
// `pollLimit` polls, where the run fails the test. Returns the program's exit code. The state
// is not reset first.
int RunProgramHere(const ScratchFolder& folder, const std::string& script,
                   const std::function<void()>& atPoll = {}, int pollLimit = 100000);
