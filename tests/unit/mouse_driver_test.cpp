// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver model and the program's mouse layer over it.
#include <gtest/gtest.h>

#include <vector>

#include "core/mouse.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"

namespace {

class MouseDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        MouseDriverRestart();
        bool present = false;
        uint16_t buttons = 0;
        MouseReset(present, buttons);
    }
    static MouseDriverState Now() { return MouseDriverSnapshot(); }
};

TEST_F(MouseDriver, ResetAnswersPresentWithTwoButtonsAndHidesTheCursor)
{
    MouseDriverMoveAbsolute(5, 5);
    MouseShow();
    bool present = false;
    uint16_t buttons = 0;
    MouseReset(present, buttons);
    EXPECT_TRUE(present);
    EXPECT_EQ(buttons, 2);
    EXPECT_FALSE(MouseCursorVisible());
    MouseDriverState s = Now();
    EXPECT_EQ(s.x, 320);
    EXPECT_EQ(s.y, 175);
    EXPECT_EQ(s.xMax, 639);
    EXPECT_EQ(s.yMax, 349);
    EXPECT_EQ(s.page, 0);
}

TEST_F(MouseDriver, HideAndShowNest)
{
    struct Case {
        const char* ops;
        bool visible;
    };
    const Case cases[] = {
        {"", false},                    // a reset leaves the cursor hidden
        {"s", true},     {"ss", true},  // a show on a visible cursor changes nothing...
        {"ssh", false},                 // ...so one hide hides it again
        {"shhs", false},                // hide, hide, show: still hidden
        {"shhss", true}, {"shhsss", true},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const char* op = c.ops; *op != 0; ++op) {
            if (*op == 's')
                MouseShow();
            else
                MouseHide();
        }
        EXPECT_EQ(MouseCursorVisible(), c.visible) << "sequence '" << c.ops << "'";
    }
}

TEST_F(MouseDriver, PositionStaysInsideTheRanges)
{
    MouseSetWindow(10, 100, 20, 200);
    MouseMoveTo(500, 5);
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouseRead(x, y, buttons);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 20);
    MouseDriverMoveAbsolute(-40, 1000);
    MouseRead(x, y, buttons);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 200);
    // A narrower range pulls the cursor in; a minimum above the maximum is exchanged.
    MouseSetXRange(60, 30);
    MouseSetYRange(150, 150);
    MouseRead(x, y, buttons);
    EXPECT_EQ(Now().xMin, 30);
    EXPECT_EQ(Now().xMax, 60);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 150);
    // Negative register values are signed.
    MouseSetXRange(-5, 3);
    MouseMoveTo(-100, 150);
    MouseRead(x, y, buttons);
    EXPECT_EQ(x, -5);
}

TEST_F(MouseDriver, PinHoldsTheCursorUntilTheWindowIsRestored)
{
    MouseSetStandardWindow();
    MouseMoveTo(200, 100);
    MousePin();
    MouseDriverMotion(400, -300);
    MouseDriverMoveAbsolute(0, 0);
    MouseMoveTo(50, 50);
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouseRead(x, y, buttons);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 100);
    MouseSetStandardWindow();
    MouseDriverMoveAbsolute(640, 350);
    MouseRead(x, y, buttons);
    EXPECT_EQ(x, 634);
    EXPECT_EQ(y, 344);
}

TEST_F(MouseDriver, RatioTurnsMickeysIntoPixelsKeepingRemainders)
{
    struct Case {
        int ratio;
        std::vector<int> steps;
        int pixels;
    };
    const Case cases[] = {
        {8, {10}, 10},  // 8 mickeys per 8 pixels: one to one
        {16, {10}, 5},
        {3, {3}, 8},                     // speed 1 while still: fast
        {14, {1, 1, 1, 1, 1, 1, 1}, 4},  // speed 12 while still: 56 / 14, nothing lost
        {14, {1}, 0},
        {5, {-3, -3}, -9},  // -48 / 5, truncated once over the whole motion
        {12, {6, -6}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        MouseSetWindow(-1000, 1000, -1000, 1000);
        MouseMoveTo(0, 0);
        MouseSetRatio(static_cast<int16_t>(c.ratio), static_cast<int16_t>(c.ratio));
        for (int step : c.steps) MouseDriverMotion(step, step);
        EXPECT_EQ(Now().x, c.pixels) << "ratio " << c.ratio;
        EXPECT_EQ(Now().y, c.pixels) << "ratio " << c.ratio;
    }
    // The two axes have ratios of their own.
    SetUp();
    MouseSetRatio(4, 32);
    MouseDriverMotion(4, 4);
    EXPECT_EQ(Now().x, 320 + 8);
    EXPECT_EQ(Now().y, 175 + 1);
}

TEST_F(MouseDriver, ButtonsAreBitsAndAScriptedClickEndsAfterOneRead)
{
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouseDriverSetButtons(3);
    MouseRead(x, y, buttons);
    EXPECT_EQ(buttons, 3);  // left and right together: state 3, not a left click
    MouseRead(x, y, buttons);
    EXPECT_EQ(buttons, 3);  // held buttons stay held

    MouseDriverSetButtons(1);
    MouseDriverReleaseAfterRead();
    MouseRead(x, y, buttons);
    EXPECT_EQ(buttons, 1);
    MouseRead(x, y, buttons);
    EXPECT_EQ(buttons, 0);
}

TEST_F(MouseDriver, WithoutADriverNothingHappensAndNoButtonIsSeen)
{
    MouseMoveTo(100, 100);
    MouseDriverSetPresent(false);
    bool present = true;
    uint16_t buttons = 7;
    MouseReset(present, buttons);
    EXPECT_FALSE(present);
    MouseShow();
    EXPECT_FALSE(MouseCursorVisible());
    MouseDriverSetButtons(1);
    MouseMoveTo(10, 10);
    MouseSetRatio(1, 1);
    int16_t x = 11, y = 22;
    MouseRead(x, y, buttons);
    EXPECT_EQ(buttons, 0);
    MouseDriverSetPresent(true);
    EXPECT_EQ(Now().x, 100);
    EXPECT_EQ(Now().ratioX, 8);
}

TEST_F(MouseDriver, CursorIsPaintedOnlyWhenVisibleOnTheShownPage)
{
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3, 0x55);
    const std::vector<uint8_t> untouched = rgb;
    MouseMoveTo(100, 50);
    PaintMouseCursor(rgb.data(), 0);
    EXPECT_EQ(rgb, untouched) << "hidden cursor painted";
    MouseShow();
    MouseSetPage(1);
    PaintMouseCursor(rgb.data(), 0);
    EXPECT_EQ(rgb, untouched) << "cursor of page 1 painted over page 0";
    PaintMouseCursor(rgb.data(), 1);
    auto pixel = [&](int x, int y) { return rgb[(static_cast<size_t>(y) * ScreenWidth + x) * 3]; };
    EXPECT_EQ(pixel(100, 50), 0x00);  // the hot spot is the tip of the outline
    EXPECT_EQ(pixel(101, 53), 0xFF);  // inside the arrow
    EXPECT_EQ(pixel(99, 50), 0x55);   // left of the tip: picture unchanged
    EXPECT_EQ(pixel(110, 50), 0x55);
    // At the corner of the screen the arrow is cut off, not written past the picture.
    MouseDriverMoveAbsolute(639, 349);
    PaintMouseCursor(rgb.data(), 1);
    EXPECT_EQ(pixel(639, 349), 0x00);
}

}  // namespace
