// SPDX-License-Identifier: GPL-3.0-or-later
// When the desktop host opens its window: a display must be named, and SDL's drivers that
// show nothing count only when SDL_VIDEODRIVER asks for them.
#include "platform/hosts/host_desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopHost, AWindowIsTriedOnlyWhereADisplayOrADriverIsNamed)
{
    const struct {
        const char *display, *wayland, *driver;
        bool tried;
    } cases[] = {
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "offscreen", true},
        {nullptr, nullptr, "x11", true},  // SDL then says why it cannot
        {nullptr, nullptr, nullptr, false},
        {"", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayNamed(c.display, c.wayland, c.driver), c.tried)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.driver ? c.driver : "-");
}

TEST(DesktopHost, DriversThatShowNothingServeOnlyWhenAskedFor)
{
    const struct {
        const char *chosen, *asked;
        bool shows;
    } cases[] = {
        {"x11", nullptr, true},           {"wayland", "x11,wayland", true},
        {"offscreen", nullptr, false},    {"offscreen", "x11", false},
        {"offscreen", "offscreen", true}, {"dummy", "DUMMY", true},
        {"dummy", "x11,dummy", true},     {"dummy", "dummyx", false},
        {"offscreen", "", false},         {nullptr, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriverShowsWindow(c.chosen, c.asked), c.shows)
            << (c.chosen ? c.chosen : "-") << " asked " << (c.asked ? c.asked : "-");
}

}  // namespace
