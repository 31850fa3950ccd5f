// SPDX-License-Identifier: GPL-3.0-or-later
// The help window driven as a user drives it: keys go into the keyboard buffer and the
// pointer and buttons into the mouse driver, one step per keyboard poll.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "core/app_state.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "help_fixture.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/virtual_clock_host.h"
#include "shell/program_state.h"

namespace {

// A host that carries out one step at each keyboard poll and ends the run when the steps
// are used up (so a window that does not close fails the test instead of hanging).
class StepHost : public VirtualClockHost {
public:
    std::deque<std::function<void()>> steps;

    void Poll() override
    {
        if (steps.empty()) throw HostClosed{};
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
};

// Titles of the test file: topic n is "Tn".
std::string Title(int n) { return "T" + std::to_string(n); }
std::string Link(int n) { return "\x02" + Title(n) + "\x02"; }

// 24 lines of one word: two pages of 20 and 4 lines.
std::string TwoPages()
{
    std::string s;
    for (int i = 0; i < 24; ++i) s += "line\r\n";
    return s;
}

// The help file of these tests: 55 topics.
std::string TestHelpFile()
{
    std::string file = "preamble\r\n";
    for (int n = 1; n <= 55; ++n) {
        std::string text;
        switch (n) {
            case 1:
                text = "see " + Link(2) + " or " + Link(3) + " or \x02Nowhere\x02 end";
                break;
            case 2:
                text = TwoPages() + TwoPages() + "back to " + Link(1) + " or " + Link(3);
                break;
            case 3:
                text = "plain " + Link(4);
                break;
            case 5:
                text = "self " + Link(5);
                break;
            case 38:
                text = "help on help, see " + Link(3);
                break;
            case 39:
                text = "speeds";
                for (int k = 40; k <= 51; ++k) text += " " + Link(k);
                break;
            case 55:
                text = "last " + Link(1);
                break;
            default:
                text = "topic " + std::to_string(n);
                break;
        }
        file += HelpTopicBytes(Title(n), text + "\r\n");
    }
    return file + "\x1a";
}

// Screen points of the standard window's buttons and boxes.
struct Point {
    int x, y;
};
constexpr Point CloseBox{150, 76}, OkButton{313, 252}, CancelButton{380, 252}, HelpButton{248, 252},
    PageUpBox{487, 76}, PageDownBox{487, 264};

class HelpDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        LoadHelpBytes(TestHelpFile());
        ASSERT_EQ(HelpIndex.count, 55);
        RegisterBGIdriver(BuiltInDisplayDriver());
        InitGraph(VgaDriver, VgaMode640x350, "");
        // The program keeps the cursor shown while a screen waits.
        for (int i = MouseDriverSnapshot().hideCount; i > 0; --i) {
            MouseRegisters regs;
            regs.ax = MouseFunction::Show;
            MouseInterrupt(regs);
        }
        SetHost(&host);
    }
    void TearDown() override { SetHost(nullptr); }

    // Steps: a key, a press and a release of the left button, a look at the window.
    void Key(uint8_t character)
    {
        host.steps.push_back([character] { KeyboardPushCharacter(character); });
    }
    void Extended(uint8_t scan)
    {
        host.steps.push_back([scan] { KeyboardPushExtended(scan); });
    }
    void Press(Point p, uint16_t buttons = 1)
    {
        host.steps.push_back([p, buttons] {
            MouseDriverMoveAbsolute(p.x, p.y);
            MouseDriverSetButtons(buttons);
        });
    }
    void Release()
    {
        host.steps.push_back([] { MouseDriverSetButtons(0); });
    }
    void Click(Point p, uint16_t buttons = 1)
    {
        Press(p, buttons);
        Release();
    }
    // Records topic, page and selected link as the window stands at that poll.
    void Look()
    {
        host.steps.push_back([this] {
            seen.push_back(
                {HelpDialog.shown.topic, HelpDialog.shown.page, HelpDialog.selectedLink});
        });
    }

    // Opens the standard window with `topic` and returns the topic handed back.
    int16_t Run(int16_t topic)
    {
        SetActivePage(0);
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        ShowHelpDialog(120, 70, 400, 200, 9, 0, topic);
        return topic;
    }

    struct Seen {
        int16_t topic, page, link;
        bool operator==(const Seen&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Seen& s)
        {
            return out << "(topic " << s.topic << ", page " << s.page << ", link " << s.link << ")";
        }
    };
    StepHost host;
    std::vector<Seen> seen;
};

}  // namespace

TEST_F(HelpDialogTest, EscClosesAndRestoresTheScreenExactly)
{
    // A screen of stripes on both pages.
    for (int page = 0; page < PageCount; ++page) {
        SetActivePage(page);
        for (int y = 0; y < ScreenHeight; ++y) {
            SetColor((y / 3 + page) % 16);
            Line(0, y, ScreenWidth - 1, y);
        }
    }
    const std::vector<uint8_t> page0(PagePixels(0), PagePixels(0) + ScreenWidth * ScreenHeight);
    const std::vector<uint8_t> page1(PagePixels(1), PagePixels(1) + ScreenWidth * ScreenHeight);
    SetColor(7);
    SetFillStyle(SlashFill, 4);
    const int hidden = MouseDriverSnapshot().hideCount;

    host.steps.push_back([] {
        // While open: the window is drawn and the cursor kept inside it.
        const uint8_t* p = PagePixels(0);
        EXPECT_EQ(p[70 * ScreenWidth + 120], 13);
        EXPECT_EQ(p[248 * ScreenWidth + 303], 10);  // the OK button
        const MouseDriverState m = MouseDriverSnapshot();
        EXPECT_EQ(m.xMin, 120);
        EXPECT_EQ(m.xMax, 516);
        EXPECT_EQ(m.yMin, 70);
        EXPECT_EQ(m.yMax, 266);
        EXPECT_TRUE(MouseCursorVisible());
    });
    Extended(ScanCode::PgDn);
    Key(EscKey);
    EXPECT_EQ(Run(2), 2);

    EXPECT_TRUE(std::equal(page0.begin(), page0.end(), PagePixels(0)));
    EXPECT_TRUE(std::equal(page1.begin(), page1.end(), PagePixels(1)));
    EXPECT_EQ(GetColor(), 7);
    EXPECT_EQ(GetFillSettings().pattern, SlashFill);
    EXPECT_EQ(GetFillSettings().color, 4);
    const MouseDriverState m = MouseDriverSnapshot();
    EXPECT_EQ(m.xMax, 634);
    EXPECT_EQ(m.yMax, 344);
    EXPECT_EQ(m.hideCount, hidden);
    EXPECT_EQ(GetVisualPage(), 0);
}

TEST_F(HelpDialogTest, PagesForwardAndBackWithinTheTopic)
{
    // Topic 2 has three pages.
    Look();
    Extended(ScanCode::PgDn);
    Look();
    Key('Q');  // Shift-Q is the same byte as PgDn's scan code
    Look();
    Extended(ScanCode::PgDn);  // the topic ends on page 3
    Look();
    Extended(ScanCode::PgUp);
    Look();
    Key('I');
    Look();
    Extended(ScanCode::PgUp);  // nothing before page 1
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(2), 2);
    const std::vector<Seen> expected = {{2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 3, 0},
                                        {2, 2, 0}, {2, 1, 0}, {2, 1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(HelpDialog.shown.lineHeight, 12);  // paging back sets the line height
}

TEST_F(HelpDialogTest, ArrowsSelectLinksAndEnterFollows)
{
    // Topic 1: links to T2, T3 and to a title no topic has.
    Key(EnterKey);  // nothing selected: nothing happens
    Look();
    Extended(ScanCode::Right);
    Look();
    Extended(ScanCode::Right);
    Extended(ScanCode::Right);
    Look();
    Key(EnterKey);  // a link to no topic does nothing
    Look();
    Extended(ScanCode::Right);  // from the last back to the first
    Look();
    Extended(ScanCode::Left);  // from the first to the last
    Look();
    Extended(ScanCode::Left);
    Look();
    Key(EnterKey);  // follows T3
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(1), 3);
    const std::vector<Seen> expected = {{1, 1, 0}, {1, 1, 1}, {1, 1, 3}, {1, 1, 3},
                                        {1, 1, 1}, {1, 1, 3}, {1, 1, 2}, {3, 1, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, SelectedLinkIsDrawnInverted)
{
    // Topic 1's first link "T2" stands at window x 52 .. 68 on baseline 25, the second
    // "T3" at 100 .. 116. A selected link lies on a bar (x - 1, y - 9) .. (x + width, y)
    // in colour 10 with its text in 9; a plain one is text in 10 on the window colour 9.
    const auto colours = [](int x1, int x2, int y1, int y2) {
        std::set<int> found;
        const uint8_t* p = PagePixels(0);
        for (int y = 70 + y1; y <= 70 + y2; ++y)
            for (int x = 120 + x1; x <= 120 + x2; ++x) found.insert(p[y * ScreenWidth + x]);
        return found;
    };
    const std::set<int> bar{10}, window{9}, both{9, 10};
    Extended(ScanCode::Right);
    host.steps.push_back([&] {
        EXPECT_EQ(colours(51, 68, 16, 16), bar);
        EXPECT_EQ(colours(51, 51, 16, 25), bar);
        EXPECT_EQ(colours(52, 68, 17, 25), both);
        EXPECT_EQ(colours(99, 116, 16, 16), window);
    });
    Extended(ScanCode::Right);
    host.steps.push_back([&] {
        EXPECT_EQ(colours(51, 68, 16, 16), window);
        EXPECT_EQ(colours(52, 68, 17, 25), both);
        EXPECT_EQ(colours(99, 116, 16, 16), bar);
    });
    Key(EscKey);
    Run(1);
}

TEST_F(HelpDialogTest, LeftArrowWithNothingSelectedSelectsTheLast)
{
    Extended(ScanCode::Left);
    Look();
    Key('M');  // "M" acts as the right arrow
    Look();
    Key(EscKey);
    Run(1);
    const std::vector<Seen> expected = {{1, 1, 3}, {1, 1, 1}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, AltF1GoesBackAlongFollowedLinks)
{
    // 2 page 1 -> page 2 -> page 3 -> link T3 -> link T4, then back twice and once more.
    Extended(ScanCode::PgDn);
    Extended(ScanCode::PgDn);
    Extended(ScanCode::Left);  // the last link of topic 2's last page: T3
    Key(EnterKey);
    Extended(ScanCode::Right);
    Key(EnterKey);  // T4
    Look();
    Extended(ScanCode::AltF1);
    Look();
    Key('h');  // "h" acts as Alt-F1
    Look();
    Extended(ScanCode::AltF1);  // nothing left to go back to
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(2), 2);
    const std::vector<Seen> expected = {{4, 1, 0}, {3, 1, 0}, {2, 3, 0}, {2, 3, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, HelpOnHelpAndEscBack)
{
    Extended(ScanCode::PgDn);
    Extended(ScanCode::F1);
    Look();
    Extended(ScanCode::F1);  // already shown: nothing
    Look();
    Key(EscKey);  // back where F1 was pressed
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(2), 2);
    const std::vector<Seen> expected = {{38, 1, 0}, {38, 1, 0}, {2, 2, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, HelpOnHelpKeepsTheHistory)
{
    Extended(ScanCode::Right);
    Key(EnterKey);  // 1 -> 2
    Key(';');       // ";" acts as F1
    Key(EscKey);
    Extended(ScanCode::AltF1);
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(1), 1);
    const std::vector<Seen> expected = {{1, 1, 0}};
    EXPECT_EQ(seen, expected);
}

// As the help on the window tells: the first Esc after F1 goes back to where F1 was pressed,
// even after links were followed from there; reached again by Alt-F1, the topic closes on Esc.
TEST_F(HelpDialogTest, EscAfterTheHelpOnHelp)
{
    Extended(ScanCode::F1);
    Extended(ScanCode::Right);
    Key(EnterKey);  // 38 -> 3
    Look();
    Key(EscKey);  // back to topic 1
    Look();
    Extended(ScanCode::AltF1);  // back along the link: topic 38
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(1), 38);
    const std::vector<Seen> expected = {{3, 1, 0}, {1, 1, 0}, {38, 1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(HelpDialogTest, LastPageOfTheFile)
{
    // Topic 55 ends with the end mark: paging does nothing and keeps the window open, and F1
    // shows the help on the window there as on any other page; Esc comes back to it.
    Extended(ScanCode::PgDn);
    Extended(ScanCode::PgUp);
    Look();
    Extended(ScanCode::F1);
    Look();
    Key(EscKey);
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(55), 55);
    const std::vector<Seen> expected = {{55, 1, 0}, {38, 1, 0}, {55, 1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(HelpDialogTest, LastPageOfTheFileFollowsLinks)
{
    Extended(ScanCode::Right);
    Key(EnterKey);
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(55), 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(HelpDialogTest, HistoryKeepsItsFiftyEntries)
{
    // Topic 5 links to itself: 52 steps fill the history; going back 50 times returns to
    // the start, and one more does nothing.
    for (int i = 0; i < 52; ++i) {
        Extended(ScanCode::Right);
        Key(EnterKey);
    }
    host.steps.push_back([] { EXPECT_EQ(HelpDialog.level, MaxHelpHistory + 1); });
    for (int i = 0; i < 50; ++i) Extended(ScanCode::AltF1);
    host.steps.push_back([] { EXPECT_EQ(HelpDialog.level, 1); });
    Key(EscKey);
    EXPECT_EQ(Run(5), 5);
}

TEST_F(HelpDialogTest, MouseSpeedChoiceSetsTheRatioAtOnce)
{
    for (int i = 0; i < 6; ++i) Extended(ScanCode::Right);
    Key(EnterKey);  // the sixth link: topic 45
    host.steps.push_back([] {
        EXPECT_EQ(MouseDriverSnapshot().ratioX, 7);
        EXPECT_EQ(MouseDriverSnapshot().ratioY, 7);
        EXPECT_EQ(AppState.mouseSpeed, 7);
    });
    Key(EscKey);
    AppState.mouseSpeed = DefaultMouseSpeed;
    EXPECT_EQ(Run(39), 45);
    EXPECT_EQ(AppState.mouseSpeed, 7);
}

TEST_F(HelpDialogTest, OtherTopicsLeaveTheRatio)
{
    MouseRegisters regs;
    regs.ax = MouseFunction::SetRatio;
    regs.cx = regs.dx = 5;
    MouseInterrupt(regs);
    Extended(ScanCode::Right);
    Key(EnterKey);
    Key(EscKey);
    EXPECT_EQ(Run(1), 2);
    EXPECT_EQ(MouseDriverSnapshot().ratioX, 5);
}

TEST_F(HelpDialogTest, ClickOnALinkSelectsItAndOkFollows)
{
    // Topic 1's first link, "T2", stands after "see " at window x 52, baseline 25.
    const Point onLink{120 + 55, 70 + 20};
    Click(onLink);
    Look();
    host.steps.push_back([this] { EXPECT_EQ(host.Milliseconds(), 1000u); });
    Click(OkButton);
    Look();
    Key(EscKey);
    EXPECT_EQ(Run(1), 2);
    const std::vector<Seen> expected = {{1, 1, 1}, {2, 1, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, ButtonsAndBoxes)
{
    struct Case {
        const char* name;
        Point at;
        uint16_t buttons;
        bool closes;
        Seen after;  // when the window stays open
    };
    const Case cases[] = {
        {"close box", CloseBox, 1, true, {}},
        {"close box, left edge", {141, 72}, 1, true, {}},
        {"close box, right edge", {164, 81}, 1, true, {}},
        {"left of the close box", {140, 76}, 1, false, {2, 2, 0}},
        {"below the close box", {150, 82}, 1, false, {2, 2, 0}},
        {"cancel", CancelButton, 1, true, {}},
        {"cancel, edges", {409, 256}, 1, true, {}},
        {"right of cancel", {410, 252}, 1, false, {2, 2, 0}},
        {"help", HelpButton, 1, false, {38, 1, 0}},
        {"help, edges", {231, 248}, 1, false, {38, 1, 0}},
        {"page up", PageUpBox, 1, false, {2, 1, 0}},
        {"page down", PageDownBox, 1, false, {2, 3, 0}},
        {"page down, edges", {471, 260}, 1, false, {2, 3, 0}},
        {"ok with nothing selected", OkButton, 1, false, {2, 2, 0}},
        {"right button", CloseBox, 2, false, {2, 2, 0}},
        {"both buttons", CloseBox, 3, false, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        host.steps.clear();
        MouseDriverSetButtons(0);
        Extended(ScanCode::PgDn);  // start on page 2 of topic 2
        Click(c.at, c.buttons);
        Look();
        Key(EscKey);
        Key(EscKey);
        EXPECT_EQ(Run(2), 2);
        if (c.closes) {
            EXPECT_TRUE(seen.empty());
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0], c.after);
        }
    }
}

TEST_F(HelpDialogTest, HoldingThePageDownBoxPagesOn)
{
    Press(PageDownBox);
    Look();
    Look();  // the topic ends on page 3: held on, the button pages no further
    Look();
    Release();
    Key(EscKey);
    EXPECT_EQ(Run(2), 2);
    const std::vector<Seen> expected = {{2, 2, 0}, {2, 3, 0}, {2, 3, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpDialogTest, SixteenthPageIsRefused)
{
    // A topic of 16 pages: paging stops on page 15.
    std::string text;
    for (int i = 0; i < 16; ++i) text += TwoPages().substr(0, 20 * 6);
    std::string file;
    for (int n = 1; n <= 55; ++n) file += HelpTopicBytes(Title(n), n == 1 ? text : "x");
    LoadHelpBytes(file + "\x1a");
    for (int i = 0; i < 16; ++i) Extended(ScanCode::PgDn);
    Look();
    Key(EscKey);
    Run(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].page, MaxHelpPages);
}
