// SPDX-License-Identifier: GPL-3.0-or-later
// Command input: keys and clicks become command codes in AppState; in the setting phase the
// arrows and the panel's buttons move the selection and step the values.
#include "input/command_input.h"

#include "input/input_state.h"

#include "core/app_state.h"
#include "core/mouse.h"
#include "help/help_dialog.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "input/slider_moves.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_options.h"

namespace {

// A range of screen x coordinates, both ends inclusive.
struct XRange {
    int16_t left;
    int16_t right;
};

// The parts of the ten key-bar buttons that answer a click. They follow the drawn buttons
// except at buttons 2, 7 and 10, whose ranges are wider or narrower by a few pixels.
constexpr XRange KeyBarButtons[10] = {
    {5, 59},    {62, 122},  {131, 185}, {194, 248}, {257, 311},
    {320, 374}, {383, 440}, {446, 500}, {509, 563}, {571, 626},
};

// The band of the key bar, exclusive bounds.
constexpr int KeyBarAbove = 320, KeyBarBelow = 342;

// The panel's rows: x between the exclusive bounds, row r's band 25 r + 3 .. 25 r + 21.
constexpr int RowLeftOutside = 102, RowRightOutside = 637;
// The minus and plus buttons of a row, inclusive.
constexpr XRange MinusArrow = {114, 131};
constexpr XRange PlusArrow = {487, 504};

// What one poll works on: the panel's rows, or a list of items that a screen handed over.
struct PollTarget {
    const ItemList* list;  // null for the panel
    int16_t rowPitch;
    int16_t highestRow;
    bool editing;
};

bool Within(int x, XRange range) { return x >= range.left && x <= range.right; }

// The key-bar button under x (1..10), or 0 between buttons.
int KeyBarButtonAt(int x)
{
    for (int i = 0; i < 10; ++i)
        if (Within(x, KeyBarButtons[i])) return i + 1;
    return 0;
}

// The command of key-bar button `button` (1..10): its function key's, except that a last
// button named ALT-X ends the program as that key does.
uint8_t KeyBarCommand(int button)
{
    if (button == 10 && EndKeyOnBar()) return ScanCode::AltX;
    return static_cast<uint8_t>(ScanCode::F1 + button - 1);
}

// A click in a list chooses the item under it.
void ClickItem(const ItemList& list, int16_t highestItem, int x, int y)
{
    if (!(x > list.clickLeft && x < list.clickRight)) return;
    for (int16_t item = 0; item <= highestItem; ++item) {
        const int top = list.firstTop + list.pitch * item;
        if (y >= top && y <= top + list.itemHeight) {
            AppState.selectedRow = item;
            AppState.command = EnterKey;
            return;
        }
    }
}

// A click in the panel selects the row under it and steps its value on an arrow; a press on
// its track may begin a drag.
void ClickPanel(int16_t x, int16_t y, int16_t rowPitch, int16_t highestRow)
{
    for (int16_t r = FirstSelectableRow(); r <= AppState.lastRow; ++r) {
        if (!(x > RowLeftOutside && x < RowRightOutside && y > 25 * r + 2 && y < 25 * r + 22))
            continue;
        if (r != AppState.selectedRow && r <= highestRow)
            MoveHighlight(AppState.selectedRow, r, rowPitch);
        // A row below the selectable ones becomes current without a highlight.
        AppState.selectedRow = r;
        if (Within(x, MinusArrow)) {
            ChangeParameter(-2, r);
            AppState.inputEvent = true;
        } else if (Within(x, PlusArrow)) {
            ChangeParameter(2, r);
            AppState.inputEvent = true;
        }
        PressedOnRow(r, x);
    }
}

// Home and End in the panel take the selected row to its ends.
void MoveToEnd(uint8_t code)
{
    if (ClassicMode() || !AppState.extended) return;
    if (code == ScanCode::Home) StepRowToEnd(AppState.selectedRow, false);
    if (code == ScanCode::End) StepRowToEnd(AppState.selectedRow, true);
}

// The viewport that the rows (or the list's items) are drawn in.
void UseTargetViewPort(const PollTarget& target)
{
    if (target.list)
        SetViewPort(target.list->left, target.list->top, target.list->right, target.list->bottom,
                    true);
    else
        SetViewPort(110, 0, 638, 130, true);
}

// Opens the help window at `topic`, then puts back the viewport and the text style that the
// rows are drawn in: the window leaves its own behind, and a screen may draw a row right
// after the poll.
void ShowHelpOver(const PollTarget& target, int16_t topic)
{
    ShowHelp(topic);
    UseTargetViewPort(target);
    SetTextStyle(AppState.userFont, 0, 1);
}

// Up and Down move `row` with wrap-around between firstRow and highestRow, the highlight
// moved by `move`.
void MoveSelection(uint8_t code, int16_t firstRow, int16_t highestRow, int16_t& row,
                   const auto& move)
{
    if (code == ScanCode::Up) {
        const int16_t next = row > firstRow ? static_cast<int16_t>(row - 1) : highestRow;
        move(row, next);
        row = next;
    } else if (code == ScanCode::Down) {
        const int16_t next = row < highestRow ? static_cast<int16_t>(row + 1) : firstRow;
        move(row, next);
        row = next;
    }
}

// One poll of the keyboard and of the mouse for `target`.
void Poll(const PollTarget& target)
{
    UseTargetViewPort(target);
    const PollObserver& observer = InputState.pollObserver;
    uint8_t taken = 0;
    bool takenExtended = false;

    if (observer.beforePoll) observer.beforePoll();
    if (KeyPressed()) {
        const uint8_t code = ReadKey();
        if (code == 0) {
            AppState.command = ReadKey();
            AppState.extended = true;
        } else {
            AppState.command = code;
            AppState.extended = false;
        }
        taken = AppState.command;
        takenExtended = AppState.extended;
        if (target.editing && target.list) {
            MoveSelection(AppState.command, 0, target.highestRow, AppState.selectedRow,
                          target.list->moveHighlight);
        } else if (target.editing) {
            NavigateRows(AppState.command, target.rowPitch, target.highestRow,
                         AppState.selectedRow);
            MoveToEnd(AppState.command);
        }
        AppState.inputEvent = true;
    }

    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouseRead(x, y, buttons);
    if (observer.pointer && observer.pointer(x, y, buttons)) {
        // The press is the instruments' (it began on a graph): no click of the screen's.
    } else if (FollowSliderDrag(x, y, buttons, target.editing && !target.list)) {
        // The held button drags a slider: it is no click.
    } else if (buttons == MouseLeftButton) {
        // Spaces the repetitions while the button is held.
        Delay(100);
        if (target.editing && target.list)
            ClickItem(*target.list, target.highestRow, x, y);
        else if (target.editing)
            ClickPanel(x, y, target.rowPitch, target.highestRow);
        if (y > KeyBarAbove && y < KeyBarBelow) {
            const int button = KeyBarButtonAt(x);
            if (button != 0) {
                AppState.command = KeyBarCommand(button);
                taken = AppState.command;
                takenExtended = true;
            }
            AppState.extended = true;
            AppState.inputEvent = true;
        }
    }

    if (AppState.command == ScanCode::CtrlF1) {
        ShowHelpOver(target, AppState.helpTopic);
    } else if (AppState.command == ScanCode::F1) {
        const int16_t context = AppState.helpTopic;
        AppState.helpTopic = ScreenHelpTopic();
        ShowHelpOver(target, AppState.helpTopic);
        AppState.helpTopic = context;
    }
    if (observer.afterPoll) observer.afterPoll(taken, takenExtended, target.editing);
}

}  // namespace

void SetPollObserver(PollObserver observer) { InputState.pollObserver = observer; }

int16_t FirstSelectableRow() { return AppState.dampingOnly ? 3 : 0; }

void ReadCommand(int16_t rowPitch, int16_t highestRow, bool editing)
{
    Poll({nullptr, rowPitch, highestRow, editing});
}

void ReadItemCommand(const ItemList& list, int16_t highestItem, bool editing)
{
    Poll({&list, 0, highestItem, editing});
}

// Every poll counts from a cleared input event, so the first key or key-bar click ends it.
void WaitForStep(int16_t highestRow)
{
    AppState.inputEvent = false;
    do ReadCommand(PanelRowPitch, highestRow, false);
    while (!AppState.inputEvent);
}

// Up and Down move the selection with wrap-around; Right and Left step the value.
void NavigateRows(uint8_t code, int16_t rowPitch, int16_t highestRow, int16_t& row)
{
    MoveSelection(code, FirstSelectableRow(), highestRow, row,
                  [rowPitch](int16_t from, int16_t to) { MoveHighlight(from, to, rowPitch); });
    if (code == ScanCode::Right) ChangeParameter(2, row);
    if (code == ScanCode::Left) ChangeParameter(-2, row);
}

// Opens the help window on the page being drawn; the topic it ends on is not kept.
void ShowHelp(int16_t topic)
{
    int16_t shown = topic;
    ShowHelpDialog(120, 70, 400, 200, 9, AppState.activePage, shown);
    AppState.command = HelpShownCommand;
}
