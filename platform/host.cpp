// SPDX-License-Identifier: GPL-3.0-or-later
// The current host, and the one used when none was set: headless with nothing to deliver.
#include "platform/host.h"

#include "platform/platform_state.h"

#include "platform/graphics.h"
#include "platform/virtual_clock_host.h"

namespace {

// A host without window or script: polls find nothing, pauses advance a virtual clock, and a
// wait for input ends the run, since no input can ever come.
class IdleHost : public VirtualClockHost {
public:
    void WaitForInput() override { throw HostClosed{}; }
};

IdleHost DefaultHost;
Host*& Current = PlatformState.host;

// Every change of the visual page goes to the host, which paces and presents it.
void VisualPageChangedHook(int page) { CurrentHost().VisualPageChanged(page); }

}  // namespace

// Makes `host` the one every wait goes through; nullptr brings back the default.
void SetHost(Host* host)
{
    Current = host;
    SetVisualPageHook(VisualPageChangedHook);
}

// The host set last, or the idle one.
Host& CurrentHost() { return Current != nullptr ? *Current : DefaultHost; }
