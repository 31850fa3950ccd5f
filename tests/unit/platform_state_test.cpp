// SPDX-License-Identifier: GPL-3.0-or-later
// The reset of the machine: pages, settings, fonts, keyboard, mouse and memory blocks as before
// the program starts, while the host, the file source and the host's hook stay plugged in.
#include <gtest/gtest.h>

#include <vector>

#include "core/builtin_fonts.h"
#include "platform/file_source.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform_state.h"
#include "platform/virtual_clock_host.h"
#include "tests/support/memory_files.h"

namespace {

// Counts the pages the host is told about.
class ShowingHost : public VirtualClockHost {
public:
    std::vector<int> shown;
    void VisualPageChanged(int page) override { shown.push_back(page); }
};

TEST(PlatformState, TheMachineStartsAfreshAndWhatIsPluggedInStays)
{
    ShowingHost host;
    MemoryFileSource files;
    SetHost(&host);
    SetFileSource(&files);
    ResetPlatformState();
    InitGraph(VgaDriver, VgaMode640x350, "");
    ASSERT_EQ(RegisterBGIfont(TriplexFontData, TriplexFontSize), TriplexFont);
    SetActivePage(1);
    SetColor(4);
    PutPixel(10, 10, 7);
    const uint32_t generation = PageGeneration(1);
    KeyboardPushExtended(ScanCode::F1);
    MouseDriverMoveAbsolute(5, 6);
    MouseRegisters show;
    show.ax = MouseFunction::Show;
    MouseInterrupt(show);
    AllocateBlock(10, "test");

    ResetPlatformState();
    EXPECT_FALSE(GraphicsInitialised());
    EXPECT_EQ(PagePixels(1)[10 * ScreenWidth + 10], 0);
    EXPECT_NE(PageGeneration(1), generation) << "a host must see the cleared page as changed";
    EXPECT_EQ(KeyboardPending(), 0);
    const MouseDriverState mouse = MouseDriverSnapshot();
    EXPECT_EQ(mouse.x, ScreenWidth / 2);
    EXPECT_EQ(mouse.hideCount, 1);
    EXPECT_EQ(BlocksHeld(), 0u);
    InitGraph(VgaDriver, VgaMode640x350, "");
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetColor(), 15);
    // The triplex font is gone: its number draws nothing stroked, texts fall back to font 0.
    SetTextStyle(TriplexFont, 0, 1);
    EXPECT_EQ(TextWidth("ab"), 16);
    // The host still hears of the visual page, and files still come from memory.
    SetVisualPage(1);
    EXPECT_EQ(host.shown, std::vector<int>{1});
    EXPECT_EQ(&CurrentFileSource(), &files);
    SetFileSource(nullptr);
    SetHost(nullptr);
}

}  // namespace
