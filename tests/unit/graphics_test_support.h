// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the graphics layer's tests: a fresh mode for every test and
// readers of the drawn page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

#include "platform/graphics.h"
#include "platform/platform_state.h"

// Every test starts from a fresh machine and a freshly set graphics mode.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformState();
        InitGraph(VgaDriver, VgaMode640x350, "");
        ASSERT_TRUE(GraphicsInitialised());
    }
    void TearDown() override { CloseGraph(); }
};

// The colour index of an absolute pixel of a page.
inline int PixelAt(int x, int y, int page = -1)
{
    return PagePixels(page < 0 ? GetActivePage() : page)[y * ScreenWidth + x];
}

// The smallest absolute rectangle holding every pixel of the page that is not 0.
struct Extent {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
    bool operator==(const Extent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Extent& e)
{
    return out << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom << ", "
               << e.count << " pixels";
}

// An extent from its corners and pixel count.
inline Extent Box(int left, int top, int right, int bottom, int count)
{
    return {left, top, right, bottom, count};
}

inline Extent PageExtent(int page = -1)
{
    Extent e;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (PixelAt(x, y, page) != 0) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
                ++e.count;
            }
    return e;
}
