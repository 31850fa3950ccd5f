// SPDX-License-Identifier: GPL-3.0-or-later
// While a demonstration animates, every frame that reaches the screen carries the mouse
// cursor: the cursor is visible and on the page being shown at the moment the page is shown.
#include <gtest/gtest.h>

#include "tests/support/screens_by_number.h"

#include <functional>
#include <ostream>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/virtual_clock_host.h"
#include "screens/free_oscillations.h"
#include "screens/parallel_composition.h"
#include "screens/perpendicular_composition.h"
#include "screens/wave_screen.h"
#include "tests/unit/screens_test_setup.h"

namespace {

// Starts a run with `runKey`, lets it run continuously for a number of frames, then leaves
// with F10; counts the frames shown while the run goes on and those shown without the cursor.
class FrameWatchHost : public VirtualClockHost {
public:
    explicit FrameWatchHost(uint8_t key) : runKey(key) {}
    int shownFrames = 0, framesWithoutCursor = 0;

    void Poll() override
    {
        ++polls;
        if (polls == 3) KeyboardPushExtended(runKey);
        if (polls == 6) {
            KeyboardPushExtended(ScanCode::F8);
            running = true;
        }
        if (running && shownFrames >= 60) {
            KeyboardPushExtended(ScanCode::F10);
            running = false;
        }
        if (polls > 100000) throw HostClosed{};
    }
    void VisualPageChanged(int page) override
    {
        if (!running) return;
        ++shownFrames;
        const MouseDriverState mouse = MouseDriverSnapshot();
        if (!MouseCursorVisible() || mouse.page != page) ++framesWithoutCursor;
    }

private:
    uint8_t runKey;
    int polls = 0;
    bool running = false;
};

struct AnimatedScreen {
    const char* name;
    std::function<void()> run;
    uint8_t runKey;
};

void PrintTo(const AnimatedScreen& screen, std::ostream* os) { *os << screen.name; }

class AnimationCursor : public ::testing::TestWithParam<AnimatedScreen> {};

TEST_P(AnimationCursor, EveryShownFrameCarriesTheCursor)
{
    StartScreenGraphics(KMITY_DATA_DIR);
    FrameWatchHost host(GetParam().runKey);
    SetHost(&host);
    try {
        GetParam().run();
    } catch (const HostClosed&) {
        ADD_FAILURE() << "the screen did not leave on F10";
    }
    SetHost(nullptr);
    StopScreenGraphics();
    EXPECT_GE(host.shownFrames, 60);
    EXPECT_EQ(host.framesWithoutCursor, 0) << "of " << host.shownFrames << " frames";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnimationCursor,
    ::testing::Values(
        AnimatedScreen{"FreeOscillations", [] { RunScreen(Section::FreeOscillations); },
                       ScanCode::F2},
        AnimatedScreen{"ParallelComposition", [] { RunScreen(Section::ParallelComposition); },
                       ScanCode::F4},
        AnimatedScreen{"PerpendicularComposition",
                       [] { RunScreen(Section::PerpendicularComposition); }, ScanCode::F4},
        AnimatedScreen{"ProgressiveWaves", [] { RunScreen(Section::ProgressiveWaves); },
                       ScanCode::F2},
        AnimatedScreen{"StandingWaves", [] { RunScreen(Section::StandingWaves); }, ScanCode::F3}),
    [](const ::testing::TestParamInfo<AnimatedScreen>& param) {
        return std::string(param.param.name);
    });

}  // namespace
