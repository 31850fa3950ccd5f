// SPDX-License-Identifier: GPL-3.0-or-later
// A host without a window, whose clock is virtual: a pause advances it at once and nothing
// waits. Polls find nothing to take in, a wait for input is one more poll, and nothing is
// shown; the headless host, the tests, the fuzz targets and the review tools derive from it
// and override what they add.
#pragma once

#include <cstdint>

#include "platform/host.h"

class VirtualClockHost : public Host {
public:
    void Poll() override {}
    void WaitForInput() override { Poll(); }
    void Delay(unsigned milliseconds) override { clock += milliseconds; }
    uint64_t Milliseconds() override { return clock; }
    void VisualPageChanged(int) override {}

private:
    uint64_t clock = 0;
};
