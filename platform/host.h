// The host: whatever shows the visual page and delivers input (a desktop window, a headless
// script, later a browser page). The platform's waits all go through it, so the program
// never blocks anywhere else.
#pragma once

#include <cstdint>

class Host {
public:
    virtual ~Host() = default;
    // One keyboard poll: take in pending events (headless: carry out the script up to the
    // next poll). May throw HostClosed.
    virtual void Poll() = 0;
    // Nothing to read: wait for the next event or frame slot, then poll. May throw HostClosed.
    virtual void WaitForInput() = 0;
    // A pause of the program. May throw HostClosed.
    virtual void Delay(unsigned milliseconds) = 0;
    // Milliseconds since the host started (virtual in headless runs).
    virtual uint64_t Milliseconds() = 0;
    // The visual page changed: pace and present.
    virtual void VisualPageChanged(int page) = 0;
};

// Thrown out of a wait when the window is closed or the script has ended; the program's
// entry catches it and runs its normal shut-down.
struct HostClosed {};

void SetHost(Host* host);
// The current host; a headless host with no script when none was set (tests).
Host& CurrentHost();
