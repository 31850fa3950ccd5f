// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the headless host's script language. The input is parsed as a script; a script
// that is taken is then carried out poll by poll (without writing its shots and state dumps)
// against the keyboard buffer and the mouse driver.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/hosts/script.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ScriptParseResult parsed =
        ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) return 0;
    ScriptRun run;
    for (const ScriptCommand& command : parsed.commands) {
        if (command.op == ScriptOp::Shot || command.op == ScriptOp::State ||
            command.op == ScriptOp::Export)
            continue;
        run.commands.push_back(command);
        // Long waits are carried out the same way as short ones; keep them short here.
        if (run.commands.back().count > 50) run.commands.back().count = 50;
    }
    ResetPlatformState();
    for (int poll = 0; poll < 100000 && ScriptPoll(run); ++poll) {
        while (KeyboardPending() > 0) ReadKey();
        MouseRegisters read;
        read.ax = MouseFunction::Read;
        MouseInterrupt(read);
    }
    ResetPlatformState();
    return 0;
}
