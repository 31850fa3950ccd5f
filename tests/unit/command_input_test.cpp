// SPDX-License-Identifier: GPL-3.0-or-later
// Command input: keys from the keyboard buffer and clicks from the mouse driver turned into
// command codes, row selection, value steps and help requests, at the edges of every region.
#include <gtest/gtest.h>

#include <vector>

#include "core/app_state.h"
#include "help/help_dialog.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "screens/forced_oscillations.h"
#include "tests/unit/panel_coupling_setup.h"

// The help window as the command input calls it: every call is recorded, and the window hands
// back a topic of its own, as after following a link.
struct HelpCall {
    int16_t left, top, width, height;
    int colour;
    int16_t page, topic;
};
// Shared by the tests below: the fixture empties it before each test, and a test looping over
// several help requests must empty it itself, or the size checks count earlier calls too.
static std::vector<HelpCall> HelpCalls;

void ShowHelpDialog(int16_t left, int16_t top, int16_t w, int16_t h, int colour, int16_t page,
                    int16_t& topic)
{
    // The record has to be taken before the next line changes topic, otherwise the tests would see
    // 77 instead of the requested topic.
    HelpCalls.push_back({left, top, w, h, colour, page, topic});
    // 77 is none of the topics the tests expect, so a caller that kept the window's last topic in
    // AppState.helpTopic would be noticed in HelpKeys.
    topic = 77;
    // The window leaves its own drawing settings behind.
    SetViewPort(left, top, left + w, top + h, true);
    // Together with the changed viewport this gives the caller something to undo; HelpKeys checks
    // that the panel's or menu's viewport and the user font are back after the call.
    SetTextStyle(TriplexFont, 0, 2);
}

namespace {

// Fresh puts this into AppState.command, so a poll that writes no command can be told from one
// that does.
constexpr uint8_t Untouched = 99;  // a command no poll produces

// Screen row of a point on a slider, for the row pitch of 25 that the tests also pass to
// ReadCommand; row 2 gives 25 * 2 + 15 = 65.
int SliderY(int row) { return 25 * row + 15; }
// Slider positions count from 25 pixels inside the panel, whose viewport begins at screen column
// 110; position 175 is therefore column 310.
int SliderX(int position) { return 110 + 25 + position; }

// The input code works on global state, so the fixture rebuilds all of it before each test:
// screen, mouse, key buffer, recorded help calls, application state, layout and coupling. Enter
// then opens a demonstration, Click or a pushed key supplies input, and Pixel and Row read back
// what the poll drew and stored.
class CommandInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGraph(VgaDriver, VgaMode640x350, "");
        MouseDriverRestart();
        KeyboardClear();
        HelpCalls.clear();
        AppState = AppStateRecord{};
        SectionLayout = SectionLayoutRecord{};
        SetPanelCoupling(PanelCoupling{});
    }

    // A demonstration in its setting phase with row `row` highlighted.
    void Enter(Section section, int16_t row = 0)
    {
        // The layout comes first because the row read below is taken from it, and the viewport
        // must be set before DrawSlider, which draws relative to it. The key buffer and the mouse
        // are left as they were, so input prepared earlier survives a call to Enter.
        FillSectionLayout(section);
        UseSectionCoupling(section);
        SetViewPort(110, 0, 638, 130, true);
        AppState.selectedRow = row;
        const ParameterRow& r = SectionLayout.rows[row];
        // Colour 11 marks the highlighted row and 12 a plain one; the pixel checks below rely on
        // this pair. Only the chosen row is drawn, the others stay blank until a poll draws them.
        DrawSlider(r.zeroPosition, r.position, row, 25, 11);
        Fresh();
    }

    // What a screen does before a poll when it wants to see only new input.
    static void Fresh()
    {
        AppState.command = Untouched;
        AppState.extended = false;
        AppState.inputEvent = false;
    }

    // The left button (or `buttons`) held at a screen point.
    static void Click(int x, int y, uint16_t buttons = 1)
    {
        // The restart drops buttons held from an earlier click. The new button then stays down
        // until the next Click or restart, so every further poll sees it again.
        MouseDriverRestart();
        MouseDriverMoveAbsolute(x, y);
        MouseDriverSetButtons(buttons);
    }

    // Takes screen coordinates, not viewport ones, and reads the page being drawn to; hence
    // SliderX adds the panel's offset.
    static int Pixel(int x, int y) { return PagePixels(GetActivePage())[y * ScreenWidth + x]; }
    static const ParameterRow& Row(int r) { return SectionLayout.rows[r]; }
};

TEST_F(CommandInputTest, KeyBarButtonsAtTheirEdges)
{
    struct Case {
        int x, y;
        uint8_t command;  // Untouched: no button
        // True with an Untouched command means that the click fell on the bar but between or
        // beside its buttons: it counts as input yet chooses nothing.
        bool seen;        // extended and inputEvent set
    };
    // The bar answers for y from 321 to 341. Commands are scan codes, 60 for F2 up to 68 for F10;
    // the button spanning 131 to 185, for example, gives 61, F3. Column 5 belongs to the help
    // button and has its own test.
    const Case cases[] = {
        {30, 320, Untouched, false}, {30, 342, Untouched, false}, {100, 321, 60, true},
        {100, 341, 60, true},        {4, 330, Untouched, true},   {60, 330, Untouched, true},
        {61, 330, Untouched, true},  {62, 330, 60, true},         {122, 330, 60, true},
        {123, 330, Untouched, true}, {130, 330, Untouched, true}, {131, 330, 61, true},
        {185, 330, 61, true},        {194, 330, 62, true},        {311, 330, 63, true},
        {320, 330, 64, true},        {383, 330, 65, true},        {440, 330, 65, true},
        {441, 330, Untouched, true}, {445, 330, Untouched, true}, {446, 330, 66, true},
        {563, 330, 67, true},        {570, 330, Untouched, true}, {571, 330, 68, true},
        {626, 330, 68, true},        {627, 330, Untouched, true},
    };
    // The key bar must answer alike in both modes, unlike the rows of the panel, which need
    // editing.
    for (bool editing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "x " << c.x << " y " << c.y << " editing " << editing);
            Enter(Section::FreeOscillations);
            Click(c.x, c.y);
            ReadCommand(25, 3, editing);
            EXPECT_EQ(AppState.command, c.command);
            EXPECT_EQ(AppState.extended, c.seen);
            EXPECT_EQ(AppState.inputEvent, c.seen);
        }
    }
}

TEST_F(CommandInputTest, FirstButtonShowsTheScreensHelp)
{
    Enter(Section::FreeOscillations);
    Click(5, 330);
    ReadCommand(25, 3, false);
    ASSERT_EQ(HelpCalls.size(), 1u);
    EXPECT_EQ(HelpCalls[0].topic, 31);
    EXPECT_EQ(AppState.command, HelpShownCommand);
}

TEST_F(CommandInputTest, OnlyTheLeftButtonAloneClicks)
{
    // Bit 0 of the mask is the left button and bit 1 the right, so 2 is the right alone and 3 both
    // together. Each is tried on a key-bar button and on a row, as both kinds of target must
    // refuse it.
    for (uint16_t buttons : {uint16_t{2}, uint16_t{3}}) {
        Enter(Section::FreeOscillations);
        Click(150, 330, buttons);
        ReadCommand(25, 3, true);
        Click(300, 25 * 2 + 10, buttons);
        ReadCommand(25, 3, true);
        EXPECT_EQ(AppState.command, Untouched);
        EXPECT_FALSE(AppState.inputEvent);
        EXPECT_EQ(AppState.selectedRow, 0);
    }
}

TEST_F(CommandInputTest, ClickPausesAndRepeatsWhileHeld)
{
    // Row 2 starts at 175 and one click on the right arrow adds 2, so two polls with the button
    // still down give 179, and their pauses add up to 200 ms.
    Enter(Section::FreeOscillations, 2);
    Click(490, 25 * 2 + 10);
    const uint64_t start = ClockMilliseconds();
    ReadCommand(25, 3, true);
    ReadCommand(25, 3, true);
    EXPECT_EQ(ClockMilliseconds() - start, 200u);
    EXPECT_EQ(Row(2).position, 179);
}

TEST_F(CommandInputTest, MainMenuItemsAtTheirEdges)
{
    struct Case {
        int x, y;
        int16_t item;  // -1: nothing chosen
    };
    // Item n covers y from 38 + 15n to 48 + 15n and x from 404 to 546: item 1 is 53 to 63, item 6
    // is 128 to 138. The four rows between items choose nothing, and neither do points of the
    // demonstration panel.
    const Case cases[] = {
        {403, 38, -1},  {404, 38, 0},           {546, 48, 0},  {547, 38, -1}, {450, 37, -1},
        {450, 49, -1},  {450, 53, 1},           {450, 63, 1},  {450, 78, 2},  {450, 93, 3},
        {450, 98, 4},   {450, 123, 5},          {450, 128, 6}, {450, 138, 6}, {450, 139, -1},
        {200, 100, -1}, {300, 25 * 2 + 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        FillSectionLayout(Section::MainMenu);
        AppState.selectedRow = 5;
        Fresh();
        // Set beforehand to show that a menu click leaves the flag alone: the click reports Enter
        // but, unlike the key bar, touches neither extended nor inputEvent.
        AppState.extended = true;
        Click(c.x, c.y);
        ReadMenuCommand(true);
        EXPECT_EQ(AppState.command, c.item < 0 ? Untouched : EnterKey);
        EXPECT_EQ(AppState.selectedRow, c.item < 0 ? 5 : c.item);
        EXPECT_TRUE(AppState.extended);
        EXPECT_FALSE(AppState.inputEvent);
    }
    // Without editing the menu answers nothing.
    Fresh();
    Click(450, 40);
    ReadMenuCommand(false);
    EXPECT_EQ(AppState.command, Untouched);
}

TEST_F(CommandInputTest, RowsAndArrowsAtTheirEdges)
{
    struct Case {
        int x, y;
        int16_t selected;  // the row current afterwards
        int16_t position;  // of row 2 afterwards
        bool event;
    };
    // Row 2 answers for y from 25 * 2 + 3 = 53 to 25 * 2 + 21 = 71 and x from 103 to 636. Its
    // arrows span 114 to 131 and 487 to 504 and move the position by 2, from 175 to 173 or 177.
    // Elsewhere in the row a click only selects it and raises no input event.
    const Case cases[] = {
        {300, 52, 0, 175, false}, {300, 53, 2, 175, false}, {300, 71, 2, 175, false},
        {300, 72, 0, 175, false}, {102, 60, 0, 175, false}, {103, 60, 2, 175, false},
        {636, 60, 2, 175, false}, {637, 60, 0, 175, false}, {113, 60, 2, 175, false},
        {114, 60, 2, 173, true},  {131, 60, 2, 173, true},  {132, 60, 2, 175, false},
        {486, 60, 2, 175, false}, {487, 60, 2, 177, true},  {504, 60, 2, 177, true},
        {505, 60, 2, 175, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        Enter(Section::FreeOscillations);
        Click(c.x, c.y);
        ReadCommand(25, 3, true);
        EXPECT_EQ(AppState.selectedRow, c.selected);
        EXPECT_EQ(Row(2).position, c.position);
        EXPECT_EQ(AppState.inputEvent, c.event);
        EXPECT_EQ(AppState.command, Untouched);
        if (c.selected == 2) {
            // The highlight moved from row 0 to row 2.
            EXPECT_EQ(Pixel(SliderX(175), SliderY(0)), 12);
            EXPECT_EQ(Pixel(SliderX(100), SliderY(2)), 11);
        }
    }
}

TEST_F(CommandInputTest, ClicksOnThePanelNeedEditing)
{
    Enter(Section::FreeOscillations);
    Click(490, 25 * 2 + 10);
    ReadCommand(25, 3, false);
    EXPECT_EQ(AppState.selectedRow, 0);
    EXPECT_EQ(Row(2).position, 175);
    EXPECT_FALSE(AppState.inputEvent);
}

TEST_F(CommandInputTest, ClickOnComputedRowArrowIsPutBack)
{
    Enter(Section::FreeOscillations);
    // The left arrow of row 4, whose value follows from other rows: the step is taken, then the
    // coupling installed by Enter overwrites it. The click still selects the row and counts as
    // input.
    Click(120, 25 * 4 + 10);
    ReadCommand(25, 3, true);
    EXPECT_EQ(AppState.selectedRow, 4);
    EXPECT_TRUE(AppState.inputEvent);
    // One step down from 123, and the period of mass and stiffness puts it at 125.
    EXPECT_EQ(Row(4).position, 125);
    EXPECT_EQ(Row(4).valueText, "0.537");

    Enter(Section::ForcedOscillations);
    Click(490, 25 * 4 + 10);
    ReadCommand(25, 3, true);
    EXPECT_EQ(Row(4).position, 90);
    EXPECT_EQ(Row(4).valueText, "11.704");
}

TEST_F(CommandInputTest, RowBeyondTheSelectableOnesBecomesCurrentWithoutHighlight)
{
    // The 3 passed to ReadCommand is the last row that can be highlighted. A click on row 4 moves
    // selectedRow there but redraws nothing, so row 0 keeps its highlight colour.
    Enter(Section::FreeOscillations);
    Click(300, 25 * 4 + 10);
    ReadCommand(25, 3, true);
    EXPECT_EQ(AppState.selectedRow, 4);
    EXPECT_EQ(Pixel(SliderX(175), SliderY(0)), 11);
    EXPECT_EQ(Pixel(SliderX(50), SliderY(4)), 0);  // row 4 was not drawn at all
}

TEST_F(CommandInputTest, DampingOnlyRowsBelowThreeDoNotAnswer)
{
    Enter(Section::ForcedOscillations, 3);
    AppState.dampingOnly = true;
    Click(300, 25 * 1 + 10);
    ReadCommand(25, 3, true);
    EXPECT_EQ(AppState.selectedRow, 3);
    // The same row again, now on its right arrow: the row must refuse the value step as well as
    // the selection.
    Click(490, 25 * 1 + 10);
    ReadCommand(25, 3, true);
    EXPECT_EQ(Row(1).position, 98);
}

TEST_F(CommandInputTest, UpAndDownWrap)
{
    struct Case {
        bool dampingOnly;
        int16_t start;
        uint8_t key;
        int16_t end;
    };
    // Rows 0 to 3 form the cycle. From row 4, outside it, Up goes to 3 and Down to 0. With
    // dampingOnly set, row 3 is the only choice, so both keys stay on it.
    const Case cases[] = {
        {false, 0, ScanCode::Up, 3}, {false, 3, ScanCode::Down, 0}, {false, 1, ScanCode::Down, 2},
        {false, 2, ScanCode::Up, 1}, {false, 4, ScanCode::Up, 3},   {false, 4, ScanCode::Down, 0},
        {true, 3, ScanCode::Up, 3},  {true, 3, ScanCode::Down, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key " << int(c.key));
        Enter(Section::ForcedOscillations, c.start);
        AppState.dampingOnly = c.dampingOnly;
        // Row 4 cannot be highlighted: its slider shows plain.
        if (c.start == 4) DrawSlider(Row(4).zeroPosition, Row(4).position, 4, 25, 12);
        KeyboardPushExtended(c.key);
        ReadCommand(25, 3, true);
        EXPECT_EQ(AppState.selectedRow, c.end);
        EXPECT_EQ(AppState.command, c.key);
        EXPECT_TRUE(AppState.extended);
        EXPECT_TRUE(AppState.inputEvent);
        // Samples each slider at its zero end; rows whose position equals their zero are skipped.
        // The end row is tested first because start and end coincide in the dampingOnly cases,
        // where the highlight must remain.
        for (int r = 0; r <= 4; ++r) {
            const ParameterRow& row = Row(r);
            if (row.position == row.zeroPosition) continue;
            const int colour = Pixel(SliderX(row.zeroPosition), SliderY(r));
            if (r == c.end) {
                EXPECT_EQ(colour, 11) << "row " << r;
            } else if (r == c.start) {
                EXPECT_EQ(colour, 12) << "row " << r;
            }
        }
    }
}

TEST_F(CommandInputTest, KeysByTheirCodeAlone)
{
    struct Case {
        bool extended;
        uint8_t code;
        int16_t row;       // selected afterwards
        int16_t position;  // of row 2 afterwards
    };
    // The letters share their character codes with the arrows' scan codes: M is 77 like Right, K
    // 75 like Left, H 72 like Up and P 80 like Down. Since only the code is compared, typing them
    // moves rows and values too, while extended still tells how the key arrived.
    const Case cases[] = {
        {true, ScanCode::Right, 2, 177},
        {true, ScanCode::Left, 2, 173},
        {false, 'M', 2, 177},
        {false, 'K', 2, 173},
        {false, 'H', 1, 175},
        {false, 'P', 3, 175},
        {false, EscKey, 2, 175},
        {true, ScanCode::F5, 2, 175},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        Enter(Section::FreeOscillations, 2);
        if (c.extended)
            KeyboardPushExtended(c.code);
        else
            KeyboardPushCharacter(c.code);
        ReadCommand(25, 3, true);
        EXPECT_EQ(AppState.command, c.code);
        EXPECT_EQ(AppState.extended, c.extended);
        EXPECT_TRUE(AppState.inputEvent);
        EXPECT_EQ(AppState.selectedRow, c.row);
        EXPECT_EQ(Row(2).position, c.position);
    }
}

TEST_F(CommandInputTest, KeysWithoutEditingAreOnlyRead)
{
    Enter(Section::FreeOscillations, 2);
    KeyboardPushExtended(ScanCode::Down);
    KeyboardPushExtended(ScanCode::Right);
    ReadCommand(25, 3, false);
    EXPECT_EQ(AppState.command, ScanCode::Down);
    EXPECT_TRUE(AppState.inputEvent);
    EXPECT_EQ(AppState.selectedRow, 2);
    // One key per poll: the second waits.
    EXPECT_EQ(KeyboardPending(), 2);
    ReadCommand(25, 3, false);
    EXPECT_EQ(AppState.command, ScanCode::Right);
    EXPECT_EQ(Row(2).position, 175);
}

// The step wait of a run ends on the first key, read in one poll, or on a key-bar click, and
// leaves the values alone.
TEST_F(CommandInputTest, StepWaitEndsOnAKeyOrAKeyBarClick)
{
    Enter(Section::ParallelComposition, 0);
    KeyboardPushExtended(ScanCode::Right);
    KeyboardPushExtended(ScanCode::F8);
    WaitForStep(4);
    EXPECT_EQ(AppState.command, ScanCode::Right);
    EXPECT_TRUE(AppState.inputEvent);
    EXPECT_EQ(KeyboardPending(), 2);
    // Right was reported as the command but did not step the highlighted row, which still has its
    // starting position.
    EXPECT_EQ(Row(0).position, 70);

    // The F8 left over from the first wait would end the second one too, so it is removed to leave
    // the click as the only input.
    KeyboardClear();
    Fresh();
    Click(340, 330);
    WaitForStep(4);
    EXPECT_EQ(AppState.command, ScanCode::F6);
    EXPECT_TRUE(AppState.extended);
}

TEST_F(CommandInputTest, RightAndLeftDoNothingInTheMainMenu)
{
    // Filling a demonstration first gives row 2 the position 175, which the main menu's layout
    // leaves in place; a stray step by Right or Left would show up in it.
    FillSectionLayout(Section::FreeOscillations);
    FillSectionLayout(Section::MainMenu);
    AppState.selectedRow = 2;
    for (uint8_t key : {ScanCode::Right, ScanCode::Left}) {
        KeyboardPushExtended(key);
        ReadMenuCommand(true);
        EXPECT_EQ(AppState.command, key);
        EXPECT_EQ(Row(2).position, 175);
        EXPECT_EQ(AppState.selectedRow, 2);
    }
    KeyboardPushExtended(ScanCode::Down);
    ReadMenuCommand(true);
    EXPECT_EQ(AppState.selectedRow, 3);
    KeyboardPushCharacter(EnterKey);
    ReadMenuCommand(true);
    EXPECT_EQ(AppState.command, EnterKey);
    EXPECT_FALSE(AppState.extended);
}

TEST_F(CommandInputTest, ClickDecidesOverAKeyInTheSamePoll)
{
    Enter(Section::FreeOscillations);
    KeyboardPushExtended(ScanCode::F2);
    // Column 150 lies on the F3 button while F2 waits in the buffer, so the resulting command
    // shows which of the two won.
    Click(150, 330);
    ReadCommand(25, 3, true);
    EXPECT_EQ(AppState.command, ScanCode::F3);
    EXPECT_TRUE(AppState.extended);
}

TEST_F(CommandInputTest, HelpKeys)
{
    struct Case {
        int16_t section;
        bool extended;
        uint8_t code;
        int16_t topic;  // shown
    };
    // F1 asks for topic 30 plus the section, and Ctrl+F1 for the section plus one, so section 3
    // gives 33 and 4. The characters ; and ^ have the codes 59 and 94, the scan codes of F1 and
    // Ctrl+F1, and open help in the same way.
    const Case cases[] = {
        {3, true, ScanCode::F1, 33}, {1, true, ScanCode::F1, 31}, {6, true, ScanCode::F1, 36},
        {0, true, ScanCode::F1, 30}, {3, false, ';', 33},         {3, true, ScanCode::CtrlF1, 4},
        {5, false, '^', 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " code " << int(c.code));
        HelpCalls.clear();
        FillSectionLayout(static_cast<Section>(c.section));
        // A page other than 0 shows that the window is given the active page and not a fixed one.
        AppState.activePage = 1;
        Fresh();
        if (c.extended)
            KeyboardPushExtended(c.code);
        else
            KeyboardPushCharacter(c.code);
        // Read after the layout is filled and before the poll, so it is the value that the
        // window's 77 must not replace.
        const int16_t context = AppState.helpTopic;
        // The main screen polls its menu's items, a demonstration its panel.
        const auto poll = [&] {
            if (c.section == 0)
                ReadMenuCommand(true);
            else
                ReadCommand(25, 2, true);
        };
        poll();
        // Stops the test here when no call was recorded, since the next line takes the first
        // element.
        ASSERT_EQ(HelpCalls.size(), 1u);
        const HelpCall& call = HelpCalls[0];
        EXPECT_EQ(call.topic, c.topic);
        EXPECT_EQ(call.left, 120);
        EXPECT_EQ(call.top, 70);
        EXPECT_EQ(call.width, 400);
        EXPECT_EQ(call.height, 200);
        EXPECT_EQ(call.colour, 9);
        EXPECT_EQ(call.page, 1);
        // The topic the window ended on is dropped; the context topic is kept.
        EXPECT_EQ(AppState.helpTopic, context);
        EXPECT_EQ(AppState.command, HelpShownCommand);
        EXPECT_EQ(AppState.extended, c.extended);
        // The panel (or menu) is the viewport again, in the user font.
        const ViewPortSettings v = GetViewSettings();
        EXPECT_EQ(v.x1, c.section == 0 ? 400 : 110);
        EXPECT_EQ(v.y2, c.section == 0 ? 140 : 130);
        EXPECT_EQ(GetTextSettings().font, AppState.userFont);
        EXPECT_EQ(GetTextSettings().size, 1);
        // Served once: the next poll without input shows nothing.
        poll();
        // The first poll left HelpShownCommand in place of the help key's code; a code left
        // standing would be served again, as the next test shows.
        EXPECT_EQ(HelpCalls.size(), 1u);
    }
}

TEST_F(CommandInputTest, HelpFromAnEarlierCommandIsServed)
{
    FillSectionLayout(Section::PerpendicularComposition);
    // No key is pushed and no button is held: the request comes only from the command already
    // stored, and it is served even without editing.
    AppState.command = ScanCode::F1;
    ReadCommand(25, 2, false);
    ASSERT_EQ(HelpCalls.size(), 1u);
    EXPECT_EQ(HelpCalls[0].topic, 34);
}

TEST_F(CommandInputTest, HelpTopicsOfTheScreens)
{
    // F1 opens the help on the screen: the main screen's, then each demonstration's in the
    // order of the menu; the forced oscillations keep theirs while the sweep runs.
    const int16_t topics[SectionCount] = {30, 31, 32, 33, 34, 35, 36};
    // A section added without a topic in the array would be compared with 0, because missing
    // initialisers are zero.
    for (int s = 0; s < SectionCount; ++s) {
        FillSectionLayout(static_cast<Section>(s));
        EXPECT_EQ(ScreenHelpTopic(), topics[s]) << s;
    }
    FillSectionLayout(Section::ForcedOscillations);
    AppState.sectionCode = ForcedRunningCode;
    EXPECT_EQ(ScreenHelpTopic(), 32);
}

}  // namespace
