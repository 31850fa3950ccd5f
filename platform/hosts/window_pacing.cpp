// SPDX-License-Identifier: GPL-3.0-or-later
// The window's clock and sleeps, and the picture it showed last.
#include "platform/hosts/window_pacing.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/mouse_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int64_t SteadyPacerClock::Now()
{
    auto sinceEpoch = Clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void SleepUntilTime(int64_t until)
{
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(until)));
}

// Rounded up to whole milliseconds: waking before the slot would only mean another sleep.
bool WaitForEventUntil(FramePacer& pacer, int64_t until, SDL_Event& event)
{
    int64_t now = pacer.Now();
    if (until <= now) return false;
    int64_t ms = (until - now + 999) / 1000;
    return SDL_WaitEventTimeout(&event, int(ms)) != 0;
}

// The cursor counts where it is shown: visible and on the visual page.
bool ShownPicture::Changed() const
{
    if (!valid) return true;
    bool nowGraphics = GraphicsInitialised();
    if (nowGraphics != graphics) return true;
    if (!nowGraphics) return false;
    int nowPage = GetVisualPage();
    if (nowPage != page || PageGeneration(nowPage) != generation) return true;
    uint8_t nowPalette[16];
    GetPalette(nowPalette);
    if (std::memcmp(nowPalette, palette, 16) != 0) return true;
    MouseDriverState m = MouseDriverSnapshot();
    bool cursor = MouseCursorVisible() && m.page == nowPage;
    if (cursor != cursorShown) return true;
    return cursor && (m.x != cursorX || m.y != cursorY);
}

void ShownPicture::Record()
{
    *this = ShownPicture{};
    valid = true;
    graphics = GraphicsInitialised();
    if (!graphics) return;
    page = GetVisualPage();
    generation = PageGeneration(page);
    GetPalette(palette);
    MouseDriverState m = MouseDriverSnapshot();
    cursorShown = MouseCursorVisible() && m.page == page;
    cursorX = m.x;
    cursorY = m.y;
}
